#pragma once

#include <QDate>
#include <QObject>
#include <QPoint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/program_texts.h"
#include "ui/widgets/control_row.h"
#include "ui/widgets/widgets.h"

class DatePicker;
class QLineEdit;
class QPushButton;
class QWidget;

namespace amorine {

struct WindowServices;

// Where an input screen's date pickers stand after its inputs are reset.
inline const QDate kResetDate{kResetDay.year, kResetDay.month, kResetDay.day};

// Empties a name box as a reset does.
void EmptyNameBox(QLineEdit* box);

// Calls back whenever the field with the focus may have changed: on the focus events of the
// watched inputs (a date box keeps the focus in its inner text field) and when the window becomes
// active, since focus set while it was inactive is announced only to the field that regains it.
class FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}

  void Watch(QObject* object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> changed_;
};

// What both input screens share: "Clear All", the looks of their hearts, the edition note, the
// check of the names, the hand-over of the window while a run animates, the notice when a name box
// had to change what was typed to fit the Western character set, and date pickers set by the
// program. It knows neither screen: each tells it what "Clear All" does there.
class InputScreens {
 public:
  InputScreens(QWidget& window, const WindowServices& services);

  // The controls both input screens share, built with the first of them to be entered.
  static std::span<const ControlRow> Rows();

  // Adds what a click on "Clear All" does; each screen clears its own inputs, and only while it is
  // on display.
  void OnClearAll(std::function<void()> clear);

  // Presses "Clear All" as a left click does, for its key.
  bool PressClearAll();

  // A screen's heart shows the pressed look while a mouse button holds it, the released one after.
  void ShowHeartPressed(PictureBox* heart) const;
  void ShowHeartReleased(PictureBox* heart) const;

  // Whether every name has at least 3 characters; if not, the user is told so.
  bool NamesLongEnough(std::initializer_list<const std::string*> names);
  // The run lock: the focus leaves the inputs and the window is disabled while a run animates,
  // and enabled again when it ends.
  void StartRun();
  void EndRun();
  void WatchWesternText(QLineEdit* box);

  // Date pickers changed by the program rather than by the user do not count as input changes.
  void SetPickerDate(DatePicker* picker, const QDate& date);
  bool SettingDates() const { return settingDates_; }

 private:
  void lblClearClick();
  void lblClearMouseDown(const MouseArgs& args);
  void lblClearMouseUp(const MouseArgs& args);

  QWidget& window_;
  const WindowServices& services_;
  std::vector<std::function<void()>> clearAll_;
  struct {
    QPushButton* btnCadangan;  // takes the focus while a run animates
    TextLabel* lblClear;
    Bevel* bvlClear;
    PictureBox* imgHeart1;  // the hearts' released and pressed looks
    PictureBox* imgHeart2;
    TextLabel* lblKhusus;  // the edition note
  } ui_;
  // Where "Clear All" rests; it moves while pressed.
  QPoint lblClearRest_;
  bool settingDates_ = false;
};

}  // namespace amorine
