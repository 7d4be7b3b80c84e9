// What the Match Indicator and the Personality Analyzer share.
#include "ui/screens/input_screens.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolTip>

#include "core/program_texts.h"
#include "core/texts.h"
#include "ui/screens/window_services.h"
#include "ui/widgets/control_binding.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/western_text.h"

namespace amorine {
namespace {

const QPoint kClearPressedOffset(2, 2);

const QString kShortNameMessage = FromWesternBytes(ProgramText(TextId::kShortNameMessage));

// Told at a name box when typing or pasting brought characters the Western set cannot hold.
const QString kReplacedNotice = FromWesternBytes(ProgramText(TextId::kReplacedNotice));
const QString kRefusedNotice = FromWesternBytes(ProgramText(TextId::kRefusedNotice));

}  // namespace

// setText, unlike clear(), also drops the box's undo history, which would otherwise grow with
// every name entered for as long as the program runs.
void EmptyNameBox(QLineEdit* box) {
  box->setText(QString());
}

void FocusWatcher::Watch(QObject* object) {
  object->installEventFilter(this);
  for (QLineEdit* inner : object->findChildren<QLineEdit*>()) inner->installEventFilter(this);
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::WindowActivate) {
    changed_();
  }
  return QObject::eventFilter(watched, event);
}

InputScreens::InputScreens(QWidget& window, const WindowServices& services)
    : window_(window),
      services_(services),
      ui_{AMORINE_BIND(window, QPushButton, btnCadangan),
          AMORINE_BIND(window, TextLabel, lblClear),
          AMORINE_BIND(window, Bevel, bvlClear),
          AMORINE_BIND(window, PictureBox, imgHeart1),
          AMORINE_BIND(window, PictureBox, imgHeart2),
          AMORINE_BIND(window, TextLabel, lblKhusus)},
      lblClearRest_(ui_.lblClear->pos()) {
  ui_.lblKhusus->setText(FromWesternBytes(EditionLine()));
  MouseHandlers& clear = ui_.lblClear->Handlers();
  clear.down = [this](const MouseArgs& args) { lblClearMouseDown(args); };
  clear.up = [this](const MouseArgs& args) { lblClearMouseUp(args); };
  clear.click = [this] { lblClearClick(); };
}

void InputScreens::OnClearAll(std::function<void()> clear) {
  clearAll_.push_back(std::move(clear));
}

bool InputScreens::PressClearAll() {
  return services_.pressAsClick(*ui_.lblClear);
}

void InputScreens::ShowHeartPressed(PictureBox* heart) const {
  PictureButtonMouseDown(heart, ui_.imgHeart2);
}

void InputScreens::ShowHeartReleased(PictureBox* heart) const {
  PictureButtonMouseUp(heart, ui_.imgHeart1);
}

void InputScreens::WatchWesternText(QLineEdit* box) {
  const auto* validator = qobject_cast<const WesternNameValidator*>(box->validator());
  if (validator == nullptr) validator = FilterWesternNames(box);
  const auto notify = [box](const QString& notice) {
    if (!box->isVisible()) return;
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), notice, box);
  };
  QObject::connect(validator, &WesternNameValidator::charactersReplaced, box,
                   [notify] { notify(kReplacedNotice); });
  QObject::connect(validator, &WesternNameValidator::charactersRefused, box,
                   [notify] { notify(kRefusedNotice); });
}

bool InputScreens::NamesLongEnough(std::initializer_list<const std::string*> names) {
  // One byte is one character in the Western set, so the bytes the engine sees are what counts.
  for (const std::string* name : names) {
    if (name->size() < static_cast<std::size_t>(kLeastNameLength)) {
      services_.showMessage(ProgramName(), kShortNameMessage);
      return false;
    }
  }
  return true;
}

void InputScreens::StartRun() {
  // The focus leaves the inputs before the window is disabled, so their captions lose the focus
  // colour and no keystroke reaches a box while the run animates.
  ui_.btnCadangan->setFocus();
  window_.setEnabled(false);
}

void InputScreens::EndRun() {
  window_.setEnabled(true);
}

void InputScreens::SetPickerDate(DatePicker* picker, const QDate& date) {
  const QScopedValueRollback guard(settingDates_, true);
  picker->setDate(date);
}

// "Clear All" serves both input screens; only one of them is ever on display.
void InputScreens::lblClearClick() {
  for (const std::function<void()>& clear : clearAll_) clear();
}

// The label goes back to its resting place on release rather than moving back, so no sequence
// of presses and releases of several buttons can leave it astray.
void InputScreens::lblClearMouseDown(const MouseArgs&) {
  ui_.lblClear->move(lblClearRest_ + kClearPressedOffset);
  ui_.bvlClear->SetStyle(BevelStyle::Lowered);
}

void InputScreens::lblClearMouseUp(const MouseArgs&) {
  ui_.lblClear->move(lblClearRest_);
  ui_.bvlClear->SetStyle(BevelStyle::Raised);
}

}  // namespace amorine
