#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "ui/screens/screen_mode.h"

class QWidget;

namespace amorine {

// A web page's own ways of doing what a desktop does with windows and files, for a window that
// lives in a page; each is empty on the desktop, where the window system and the save dialog do it.
struct PageServices {
  // Hands a file to the browser: a download.
  using HandOver =
      std::function<bool(const QString& fileName, const QString& mimeType, const QByteArray& bytes)>;
  HandOver download;
  HandOver share;  // the browser's share sheet; empty where it cannot share files
  std::function<void()> minimise;  // a page has no task bar to minimise to
  std::function<void()> quit;      // and a program that ends must not leave a broken page
  // Nothing in a page may wait for an answer in a loop of its own: a question the user must
  // answer before anything goes on is the browser's own.
  std::function<bool(const QString& caption, const QString& question)> confirm;
};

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
  // Whether dragging the background moves the window: not in a web page, which keeps the heart
  // where the page laid it out.
  bool windowMoves = true;
  // Whether a dialog, a message or a menu may hold its caller until it is answered: not in a web
  // page, where nothing can wait; there they are shown and answered later.
  bool dialogsWait = true;
  // In a web page, how files reach the user (see PageServices); empty on the desktop.
  PageServices::HandOver download;
  PageServices::HandOver share;
};

}  // namespace amorine
