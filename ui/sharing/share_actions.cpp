#include "ui/sharing/share_actions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "core/texts.h"
#include "ui/screens/screen_part.h"
#include "ui/screens/window_services.h"
#include "ui/sharing/save_dialog.h"
#include "ui/sharing/save_file.h"
#include "ui/widgets/message_path.h"

namespace amorine {
namespace {

const QString kCopyCard = QStringLiteral("Salin hasil sebagai gambar");
const QString kSaveCard = QStringLiteral("Simpan hasil sebagai gambar\u2026");
const QString kCopyReport = QStringLiteral("Salin laporan");
const QString kSaveReport = QStringLiteral("Simpan laporan\u2026");

// The menu in the window's pinks rather than the desktop's grey.
constexpr const char* kMenuStyle = R"(
QMenu { background: #fdace4; border: 1px solid #7a0f58; padding: 2px; }
QMenu::item { color: black; padding: 4px 18px 4px 12px; }
QMenu::item:selected { background: #fe81e8; color: black; }
)";

// Only a control on display counts: one hidden with the focus may still hold a selection.
bool HasSelection(QWidget* widget) {
  if (!widget->isVisible()) return false;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->hasSelectedText();
  if (auto* pane = qobject_cast<QPlainTextEdit*>(widget)) return pane->textCursor().hasSelection();
  if (auto* picker = qobject_cast<QAbstractSpinBox*>(widget)) {
    const auto* inner = picker->findChild<QLineEdit*>();
    return inner != nullptr && inner->hasSelectedText();
  }
  return false;
}

}  // namespace

ShareActions::ShareActions(QWidget* window, const WindowServices& services,
                           std::vector<const ScreenPart*> screens)
    : QObject(window), window_(window), services_(services), screens_(std::move(screens)) {
  setObjectName(QStringLiteral("shareActions"));
  AskFileName = [this](const SaveQuestion& question) {
    return AskWithFileDialog(window_, question);
  };
  ShowMenu = [](QMenu& menu, const QPoint& globalPos) { return menu.exec(globalPos); };

  // Seen before the control they go to: Ctrl+C in a box without a selection, right clicks on a
  // result, and the moment a result appears. Controls may be made after this object, so it
  // watches the application rather than each control.
  qApp->installEventFilter(this);
}

// A result is shared only while the window is not busy: not while a run holds it, nor behind
// the credits dialog.
bool ShareActions::MatchShown() const {
  return !services_.busy() && std::any_of(screens_.cbegin(), screens_.cend(), [](auto* screen) {
    return std::holds_alternative<MatchCard>(screen->Shared());
  });
}

bool ShareActions::ReportShown() const {
  return !services_.busy() && std::any_of(screens_.cbegin(), screens_.cend(), [](auto* screen) {
    return std::holds_alternative<ReportCopy>(screen->Shared());
  });
}

qreal ShareActions::CardScale() const {
  return std::ceil(2 * std::max<qreal>(1, window_->devicePixelRatioF()));
}

void ShareActions::Copy() {
  if (services_.busy()) return;
  for (const ScreenPart* screen : screens_) {
    const SharedResult shared = screen->Shared();
    if (const auto* card = std::get_if<MatchCard>(&shared)) CopyMatchCard(*card);
    if (const auto* report = std::get_if<ReportCopy>(&shared)) CopyReport(*report);
  }
}

void ShareActions::Save() {
  if (services_.busy()) return;
  for (const ScreenPart* screen : screens_) {
    const SharedResult shared = screen->Shared();
    if (const auto* card = std::get_if<MatchCard>(&shared)) SaveMatchCard(*card);
    if (const auto* report = std::get_if<ReportCopy>(&shared)) SaveReport(*report);
  }
}

void ShareActions::CopyMatchCard(const MatchCard& card) {
  auto* data = new QMimeData;
  data->setImageData(DrawMatchCard(card, CardScale()));
  data->setText(MatchCardText(card));
  QGuiApplication::clipboard()->setMimeData(data);
}

// Encoded in memory first: the PNG encoder, when its file fails under it (a full disk), leaks
// what it was encoding.
QByteArray ShareActions::CardPng(const MatchCard& card) const {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !DrawMatchCard(card, CardScale()).save(&buffer, "PNG")) {
    png.clear();
  }
  return png;
}

void ShareActions::SaveMatchCard(const MatchCard& card) {
  SaveTo(CardSaveQuestion(card), CardPng(card));
}

void ShareActions::CopyReport(const ReportCopy& report) {
  QGuiApplication::clipboard()->setText(PersonalityReportText(report));
}

void ShareActions::SaveReport(const ReportCopy& report) {
  SaveTo(ReportSaveQuestion(report), PersonalityReportText(report).toUtf8());
}

void ShareActions::SaveTo(const SaveQuestion& question, const QByteArray& bytes) {
  const QString path = AskFileName(question);
  if (path.isEmpty()) return;
  const QString reason = SaveWhole(path, [&bytes](QIODevice& file) {
    return !bytes.isEmpty() && file.write(bytes) == bytes.size();
  });
  if (reason.isEmpty()) return;
  services_.showMessage(ProgramName(), QStringLiteral("Berkas ini tidak dapat disimpan:\r\n") +
                                           PathForMessage(path, window_->screen()) +
                                           QStringLiteral("\r\n") + reason);
}

const ScreenPart* ShareActions::AreaOf(const QWidget* widget) const {
  for (const ScreenPart* screen : screens_) {
    if (screen->InResultArea(widget)) return screen;
  }
  return nullptr;
}

bool ShareActions::ShowAreaMenu(const ScreenPart& area, const QPoint& globalPos) {
  if (services_.busy()) return false;
  const SharedResult shared = area.Shared();
  std::optional<MatchCard> card;
  std::optional<ReportCopy> report;
  if (const auto* shown = std::get_if<MatchCard>(&shared)) card = *shown;
  if (const auto* shown = std::get_if<ReportCopy>(&shared)) report = *shown;
  if (!card && !report) return false;
  // What was on display when the menu opened is what the user chose to share: each item acts on
  // that copy.
  auto* menu = new QMenu(window_);
  menu->setObjectName(QStringLiteral("shareMenu"));
  menu->setStyleSheet(QLatin1String(kMenuStyle));
  std::vector<std::pair<QAction*, std::function<void()>>> items;
  const auto addItem = [menu, &items](const QString& text, std::function<void()> act) {
    items.emplace_back(menu->addAction(text), std::move(act));
  };
  addItem(card ? kCopyCard : kCopyReport, [this, card, report] {
    if (card) CopyMatchCard(*card);
    if (report) CopyReport(*report);
  });
  addItem(card ? kSaveCard : kSaveReport, [this, card, report] {
    if (card) SaveMatchCard(*card);
    if (report) SaveReport(*report);
  });
  menu->addSeparator();
  addItem(QStringLiteral("Riwayat\u2026"), [this] { emit HistoryAsked(); });
  const std::unique_ptr<QMenu> owned(menu);
  const QAction* chosen = ShowMenu(*menu, globalPos);
  for (const auto& [action, act] : items) {
    if (chosen != nullptr && action == chosen) act();
  }
  return true;
}

bool ShareActions::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::ContextMenu) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;

  if (type == QEvent::ShortcutOverride) {
    // A selection keeps Ctrl+C for itself; without one the key copies the result, if any.
    // (A read-only pane copies on the key press but does not claim the key here, so it is claimed
    // for it.)
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy)) return false;
    if (HasSelection(widget)) {
      key->accept();
      return true;
    }
    if (!MatchShown() && !ReportShown()) return false;
    key->ignore();
    return true;
  }
  const ScreenPart* area = AreaOf(widget);
  if (area == nullptr) return false;
  return ShowAreaMenu(*area, static_cast<QContextMenuEvent*>(event)->globalPos());
}

}  // namespace amorine
