#include "ui/window/keyboard_actions.h"

#include <QShortcut>
#include <algorithm>
#include <utility>

#include "core/program_texts.h"
#include "core/texts.h"
#include "core/western_codec.h"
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

constexpr QKeySequence::StandardKey kOwn = QKeySequence::UnknownKey;
constexpr QKeyCombination kNone{};

// clang-format off
constexpr KeyRow kKeyTable[] = {
  // duty                         standard               keys                                              shown         text
  {KeyDuty::PersonalityAnalyzer,  kOwn,                  {Qt::ALT | Qt::Key_1, kNone},                     "Alt+1",      ProgramText(TextId::kKeyPersonalityAnalyzer)},
  {KeyDuty::MatchIndicator,       kOwn,                  {Qt::ALT | Qt::Key_2, kNone},                     "Alt+2",      ProgramText(TextId::kKeyMatchIndicator)},
  {KeyDuty::CoupleGame,           kOwn,                  {Qt::ALT | Qt::Key_3, kNone},                     "Alt+3",      ProgramText(TextId::kKeyCoupleGame)},
  {KeyDuty::WiseWords,            kOwn,                  {Qt::ALT | Qt::Key_4, kNone},                     "Alt+4",      ProgramText(TextId::kKeyWiseWords)},
  {KeyDuty::About,                kOwn,                  {Qt::ALT | Qt::Key_5, kNone},                     "Alt+5",      ProgramText(TextId::kAboutTitle)},
  {KeyDuty::Heart,                kOwn,                  {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}, "Ctrl+Enter", ProgramText(TextId::kKeyHeart)},
  {KeyDuty::ChooseBoy,            kOwn,                  {Qt::CTRL | Qt::Key_B, kNone},                    "Ctrl+B",     ProgramText(TextId::kKeyChooseBoy)},
  {KeyDuty::ChooseGirl,           kOwn,                  {Qt::CTRL | Qt::Key_G, kNone},                    "Ctrl+G",     ProgramText(TextId::kKeyChooseGirl)},
  {KeyDuty::ClearAll,             kOwn,                  {Qt::CTRL | Qt::Key_L, kNone},                    "Ctrl+L",     ProgramText(TextId::kClearAll)},
  {KeyDuty::Copy,                 QKeySequence::Copy,    {kNone, kNone},                                   "Ctrl+C",     ProgramText(TextId::kKeyCopy)},
  {KeyDuty::Save,                 QKeySequence::Save,    {kNone, kNone},                                   "Ctrl+S",     ProgramText(TextId::kKeySave)},
  {KeyDuty::History,              kOwn,                  {Qt::CTRL | Qt::Key_H, kNone},                    "Ctrl+H",     ProgramText(TextId::kKeyHistory)},
  {KeyDuty::Minimise,             kOwn,                  {Qt::CTRL | Qt::Key_M, kNone},                    "Ctrl+M",     ProgramText(TextId::kKeyMinimise)},
  {KeyDuty::Exit,                 kOwn,                  {Qt::CTRL | Qt::Key_Q, kNone},                    "Ctrl+Q",     ProgramText(TextId::kKeyExit)},
  {KeyDuty::ListKeys,             kOwn,                  {QKeyCombination(Qt::Key_F1), kNone},             "F1",         ProgramText(TextId::kKeyList)},
};
// clang-format on

}  // namespace

std::span<const KeyRow> KeyTable() {
  return kKeyTable;
}

QList<QKeySequence> SequencesOf(const KeyRow& row) {
  if (row.standard != kOwn) return QKeySequence::keyBindings(row.standard);
  QList<QKeySequence> sequences;
  for (const QKeyCombination keys : row.keys) {
    if (keys != kNone) sequences.append(QKeySequence(keys));
  }
  return sequences;
}

KeyboardActions::KeyboardActions(QWidget* window, const WindowServices& services,
                                 std::function<bool()> runActive,
                                 std::function<void(KeyDuty duty)> act)
    : QObject(window), window_(window), services_(services), runActive_(std::move(runActive)) {
  setObjectName(QStringLiteral("keyboardActions"));
  clock_.start();
  releaseTimer_.setSingleShot(true);
  connect(&releaseTimer_, &QTimer::timeout, this, &KeyboardActions::ReleaseDue);

  for (const KeyRow& row : KeyTable()) {
    auto* shortcut = new QShortcut(window_);
    shortcut->setKeys(SequencesOf(row));
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [act, duty = row.duty] { act(duty); });
  }
}

void KeyboardActions::ListKeys() {
  if (!services_.busy()) services_.showRichMessage(ProgramName(), ShortcutList());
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
  // The key column keeps a gap before the texts, as the tab stop did.
  QString list = QStringLiteral("<p>") + FromWestern(ProgramText(TextId::kKeysHeading)) +
                 QStringLiteral("</p><table cellspacing=\"0\" cellpadding=\"0\">");
  for (const KeyRow& row : KeyTable()) {
    list += QStringLiteral("<tr><td style=\"padding-right: 16px\">%1</td><td>%2</td></tr>")
                .arg(QString::fromLatin1(row.shown).toHtmlEscaped(),
                     FromWestern(row.text).toHtmlEscaped());
  }
  return list + QStringLiteral("</table>");
}

}  // namespace amorine
