#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "ui/screens/screen_mode.h"

class QWidget;

namespace amorine {

// What the parts of the window need from the window itself, built once by the window and handed
// to each part, so that no part reaches back into the window. Tests answer these through the
// window's own seams.
struct WindowServices {
  std::function<QDate()> today;  // today's date, for the pickers
  // The clock, read once when a run is asked for: its date and time are that one moment's, so a
  // run that ends after midnight is not recorded with one day's date and the next day's time.
  std::function<QDateTime()> now;
  // A modal message with a caption and a text.
  std::function<void(const QString& caption, const QString& text)> showMessage;
  // The same with a text the program laid out in rich text (F1's table of keys); never with what
  // the user typed.
  std::function<void(const QString& caption, const QString& text)> showRichMessage;
  std::function<void()> quit;           // the exit label's click
  std::function<void()> minimise;       // the minimise label's click
  std::function<bool()> revealCredits;  // opens the credits dialog; false when there is none
  // Whether the window is busy: a run animates or the credits dialog holds it. Sharing, the
  // history and F1 wait meanwhile.
  std::function<bool()> busy;
  // Builds the controls of a screen and its part, the first time the screen is entered.
  std::function<void(ScreenMode mode)> buildScreen;
  // Presses a control as a left click does, its pressed look held for a moment, for the keys;
  // false where a click could not reach it, while a run animates, or before the keys are made.
  std::function<bool(QWidget& control)> pressAsClick;
};

}  // namespace amorine
