#include "keyboard_actions.h"

#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <array>
#include <utility>

#include "texts.h"
#include "widgets.h"
#include "window_services.h"

namespace amorine {
namespace {

struct Binding {
  QKeySequence keys;
  const char* control;
};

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
                                 std::function<bool()> runActive)
    : QObject(window), window_(window), services_(services), runActive_(std::move(runActive)) {
  setObjectName(QStringLiteral("keyboardActions"));
  clock_.start();
  releaseTimer_.setSingleShot(true);
  connect(&releaseTimer_, &QTimer::timeout, this, &KeyboardActions::ReleaseDue);

  const std::array<Binding, 10> bindings{{
      {QKeySequence(Qt::ALT | Qt::Key_1), "imgTombol1"},
      {QKeySequence(Qt::ALT | Qt::Key_2), "imgTombol2"},
      {QKeySequence(Qt::ALT | Qt::Key_3), "imgTombol3"},
      {QKeySequence(Qt::ALT | Qt::Key_4), "imgTombol4"},
      {QKeySequence(Qt::ALT | Qt::Key_5), "imgTombol5"},
      {QKeySequence(Qt::CTRL | Qt::Key_B), "imgCowok"},
      {QKeySequence(Qt::CTRL | Qt::Key_G), "imgCewek"},
      {QKeySequence(Qt::CTRL | Qt::Key_L), "lblClear"},
      {QKeySequence(Qt::CTRL | Qt::Key_M), "lblMin"},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), "lblExit"},
  }};
  const auto add = [this](const QKeySequence& keys, auto action) {
    auto* shortcut = new QShortcut(keys, window_);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  for (const Binding& b : bindings) {
    const QString name = QLatin1String(b.control);
    add(b.keys, [this, name] { Press(name); });
  }
  // Return and the keypad's Enter are one key to a user.
  add(QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { PressHeart(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { PressHeart(); });
  add(QKeySequence(Qt::Key_F1), [this] {
    if (window_->isEnabled()) services_.showMessage(ProgramName(), ShortcutList());
  });
}

void KeyboardActions::PressHeart() {
  // Only the heart of the screen on display is shown, so at most one of these is pressed.
  if (!Press(QStringLiteral("imgHeart"))) Press(QStringLiteral("imgTunggal"));
}

bool KeyboardActions::Press(const QString& name) {
  QPointer<QWidget> control = window_->findChild<QWidget*>(name);
  if (control == nullptr) return false;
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
