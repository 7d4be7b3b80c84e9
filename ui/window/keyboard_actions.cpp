#include "ui/window/keyboard_actions.h"

#include <QShortcut>
#include <algorithm>
#include <utility>

#include "core/texts.h"
#include "ui/screens/window_services.h"
#include "ui/widgets/widgets.h"

namespace amorine {
namespace {

MouseHandlers* HandlersOf(QWidget* control) {
  if (auto* picture = qobject_cast<PictureBox*>(control)) return &picture->Handlers();
  if (auto* label = qobject_cast<TextLabel*>(control)) return &label->Handlers();
  return nullptr;
}

MouseArgs CentreArgs(const QWidget& control, Qt::MouseButtons held) {
  const QPoint centre = control.rect().center();
  return MouseArgs{Qt::LeftButton, held, centre.x(), centre.y()};
}

}  // namespace

KeyboardActions::KeyboardActions(QWidget* window, const WindowServices& services,
                                 std::function<bool()> runActive,
                                 std::span<const KeyAction> actions)
    : QObject(window), window_(window), services_(services), runActive_(std::move(runActive)) {
  setObjectName(QStringLiteral("keyboardActions"));
  clock_.start();
  releaseTimer_.setSingleShot(true);
  connect(&releaseTimer_, &QTimer::timeout, this, &KeyboardActions::ReleaseDue);

  const auto add = [this](const QKeySequence& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, window_);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, std::move(action));
  };
  for (const KeyAction& key : actions) add(key.keys, key.action);
  add(QKeySequence(Qt::Key_F1), [this] {
    if (!services_.busy()) services_.showMessage(ProgramName(), ShortcutList());
  });
}

bool KeyboardActions::Press(QWidget& pressed) {
  QPointer<QWidget> control = &pressed;
  if (!CanBeClicked(*control) || runActive_()) return false;
  MouseHandlers* handlers = HandlersOf(control);
  if (handlers == nullptr) return false;

  const qint64 pressedAt = clock_.elapsed();
  if (handlers->down) handlers->down(CentreArgs(*control, Qt::LeftButton));
  // The click may open a message box; the control stays pressed while it is open, as under the
  // mouse.
  if (handlers->click) handlers->click();
  if (control == nullptr || !handlers->up) return true;
  held_.push_back({control, pressedAt + kPressedLookMs});
  ReleaseDue();
  return true;
}

void KeyboardActions::ReleaseDue() {
  const qint64 now = clock_.elapsed();
  std::vector<Held> due;
  auto notDue = std::stable_partition(held_.begin(), held_.end(),
                                      [now](const Held& h) { return h.dueMs <= now; });
  due.assign(held_.begin(), notDue);
  held_.erase(held_.begin(), notDue);
  for (const Held& h : due) {
    if (h.control == nullptr) continue;
    MouseHandlers* handlers = HandlersOf(h.control);
    if (handlers != nullptr && handlers->up) handlers->up(CentreArgs(*h.control, Qt::NoButton));
  }
  if (held_.empty()) {
    releaseTimer_.stop();
    return;
  }
  qint64 next = held_.front().dueMs;
  for (const Held& h : held_) next = std::min(next, h.dueMs);
  releaseTimer_.start(static_cast<int>(std::max<qint64>(0, next - now)));
}

void KeyboardActions::ReleaseHeld() {
  for (Held& h : held_) h.dueMs = 0;
  ReleaseDue();
}

QString KeyboardActions::ShortcutList() {
  return QStringLiteral(
      "Tombol pintas:\r\n"
      "\r\n"
      "Alt+1\tPersonality Analyzer\r\n"
      "Alt+2\tMatch Indicator\r\n"
      "Alt+3\tCouple Game\r\n"
      "Alt+4\tWise Words\r\n"
      "Alt+5\tAbout Kalandra Amorine 2.5\r\n"
      "Ctrl+Enter\tTombol hati layar ini\r\n"
      "Ctrl+B\tPilih cowok\r\n"
      "Ctrl+G\tPilih cewek\r\n"
      "Ctrl+L\tClear All\r\n"
      "Ctrl+C\tSalin hasil atau laporan\r\n"
      "Ctrl+S\tSimpan hasil atau laporan\r\n"
      "Ctrl+H\tRiwayat\r\n"
      "Ctrl+M\tPerkecil jendela\r\n"
      "Ctrl+Q\tKeluar\r\n"
      "F1\tDaftar ini");
}

}  // namespace amorine
