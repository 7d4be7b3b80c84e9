#include "share_actions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "main_window.h"
#include "save_file.h"

namespace amorine {
namespace {

const QString kMessageCaption = QStringLiteral("Kalandra Amorine 2.5");
const QString kCopyCard = QStringLiteral("Salin hasil sebagai gambar");
const QString kSaveCard = QStringLiteral("Simpan hasil sebagai gambar\u2026");
const QString kCopyReport = QStringLiteral("Salin laporan");
const QString kSaveReport = QStringLiteral("Simpan laporan\u2026");

// The controls of each result, with their children: a right click on any of them is a right click
// on the result.
constexpr std::array<const char*, 5> kMatchArea{"shpTampilan", "lblHasil", "lblPersen", "lblBoy",
                                                "lblGirl"};
constexpr std::array<const char*, 2> kReportArea{"blkPersonal", "lblZodiak"};

// The menu in the window's pinks rather than the desktop's grey.
constexpr const char* kMenuStyle = R"(
QMenu { background: #fdace4; border: 1px solid #7a0f58; padding: 2px; }
QMenu::item { color: black; padding: 4px 18px 4px 12px; }
QMenu::item:selected { background: #fe81e8; color: black; }
)";

// Where a save starts: the user's folder of that kind if there is one, else the home folder.
// Nothing is created on the way.
QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString JoinNameParts(const QStringList& parts) {
  QStringList kept;
  for (const QString& part : parts) {
    const QString safe = FileNamePart(part);
    if (!safe.isEmpty()) kept << safe;
  }
  return kept.join(QLatin1Char('-'));
}

QString AskWithFileDialog(QWidget* parent, const SaveQuestion& question) {
  // Qt's own dialog keeps its history in a settings file when it closes; this program writes
  // nothing the user did not save, so those settings go nowhere.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
  QFileDialog dialog(parent, question.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(question.filter);
  dialog.setDefaultSuffix(question.suffix);
  dialog.setDirectory(QFileInfo(question.suggestedPath).absolutePath());
  dialog.selectFile(QFileInfo(question.suggestedPath).fileName());
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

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

ShareActions::ShareActions(TUtama* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("shareActions"));
  AskFileName = [this](const SaveQuestion& question) {
    return AskWithFileDialog(window_, question);
  };
  ShowMenu = [](QMenu& menu, const QPoint& globalPos) { return menu.exec(globalPos); };

  for (const auto& [keys, action] : {std::pair{QKeySequence::Copy, &ShareActions::Copy},
                                     std::pair{QKeySequence::Save, &ShareActions::Save}}) {
    auto* shortcut = new QShortcut(keys, window_);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, action);
  }
  // Seen before the control they go to: Ctrl+C in a box without a selection, right clicks on a
  // result, and the moment a result appears. Controls may be made after this object, so it
  // watches the application rather than each control.
  qApp->installEventFilter(this);
}

bool ShareActions::MatchShown() const {
  const auto* chart = window_->findChild<QWidget*>(QStringLiteral("shpTampilan"));
  return chart != nullptr && window_->isEnabled() && chart->isVisibleTo(window_) &&
         !window_->State().MatchAnimating;
}

bool ShareActions::ReportShown() const {
  const auto* report = window_->findChild<QWidget*>(QStringLiteral("blkPersonal"));
  return report != nullptr && window_->isEnabled() && report->isVisibleTo(window_) &&
         !window_->State().ReportAnimating;
}

QString ShareActions::Text(const char* name) const {
  const QObject* control = window_->findChild<QObject*>(QLatin1String(name));
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* pane = qobject_cast<const QPlainTextEdit*>(control)) return pane->toPlainText();
  return QString();
}

QDate ShareActions::RunDate(const QDate& recorded) const {
  return recorded.isValid() ? recorded : window_->Today();
}

MatchCard ShareActions::CurrentMatchCard() const {
  MatchCard card;
  card.man = {Text("txtNama1a"), Text("txtNama1b"), Text("lblBoy")};
  card.woman = {Text("txtNama2a"), Text("txtNama2b"), Text("lblGirl")};
  card.percent = Text("lblHasil");
  const auto& scores = window_->State().AspectScores;
  std::copy(scores.begin(), scores.end(), card.aspects.begin());
  card.date = RunDate(matchDate_);
  return card;
}

ReportCopy ShareActions::CurrentReport() const {
  ReportCopy report;
  report.fullName = Text("txtFullName");
  report.nickName = Text("txtNickName");
  report.signCaption = Text("lblZodiak");
  report.personalityHeader = Text("lblKepribadian");
  report.personality = Text("txtZod");
  report.todayHeader = Text("lblHariIni");
  report.today = Text("txtHariIni");
  report.date = RunDate(reportDate_);
  return report;
}

qreal ShareActions::CardScale() const {
  return std::ceil(2 * std::max<qreal>(1, window_->devicePixelRatioF()));
}

void ShareActions::Copy() {
  if (MatchShown()) CopyMatchCard();
  if (ReportShown()) CopyReport();
}

void ShareActions::Save() {
  if (MatchShown()) SaveMatchCard();
  if (ReportShown()) SaveReport();
}

void ShareActions::CopyMatchCard() {
  const MatchCard card = CurrentMatchCard();
  auto* data = new QMimeData;
  data->setImageData(DrawMatchCard(card, CardScale()));
  data->setText(MatchCardText(card));
  QGuiApplication::clipboard()->setMimeData(data);
}

void ShareActions::SaveMatchCard() {
  const MatchCard card = CurrentMatchCard();
  const QString name =
      JoinNameParts({card.man.nickName, card.woman.nickName, card.date.toString(Qt::ISODate)});
  const SaveQuestion question{
      kSaveCard, QDir(StartFolder(QStandardPaths::PicturesLocation)).filePath(name + ".png"),
      QStringLiteral("Gambar PNG (*.png)"), QStringLiteral("png")};
  // Encoded in memory first: the PNG encoder, when its file fails under it (a full disk), leaks
  // what it was encoding.
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !DrawMatchCard(card, CardScale()).save(&buffer, "PNG")) {
    png.clear();
  }
  SaveTo(question,
         [&png](QIODevice& file) { return !png.isEmpty() && file.write(png) == png.size(); });
}

void ShareActions::CopyReport() {
  QGuiApplication::clipboard()->setText(PersonalityReportText(CurrentReport()));
}

void ShareActions::SaveReport() {
  const ReportCopy report = CurrentReport();
  const QString name = JoinNameParts(
      {QStringLiteral("Kepribadian"), report.nickName, report.date.toString(Qt::ISODate)});
  const SaveQuestion question{
      kSaveReport, QDir(StartFolder(QStandardPaths::DocumentsLocation)).filePath(name + ".txt"),
      QStringLiteral("Teks (*.txt)"), QStringLiteral("txt")};
  const QByteArray bytes = PersonalityReportText(report).toUtf8();
  SaveTo(question, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

void ShareActions::SaveTo(const SaveQuestion& question,
                          const std::function<bool(QIODevice&)>& write) {
  const QString path = AskFileName(question);
  if (path.isEmpty()) return;
  const QString reason = SaveWhole(path, write);
  if (reason.isEmpty()) return;
  window_->ShowMessage(kMessageCaption, QStringLiteral("Berkas ini tidak dapat disimpan:\r\n") +
                                            PathForMessage(path, window_->screen()) +
                                            QStringLiteral("\r\n") + reason);
}

ShareActions::Area ShareActions::AreaOf(const QWidget* widget) const {
  for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
    const QString name = widget->objectName();
    for (const char* part : kMatchArea) {
      if (name == QLatin1String(part)) return Area::Match;
    }
    for (const char* part : kReportArea) {
      if (name == QLatin1String(part)) return Area::Report;
    }
  }
  return Area::None;
}

bool ShareActions::ShowAreaMenu(Area area, const QPoint& globalPos) {
  const bool match = area == Area::Match && MatchShown();
  const bool report = area == Area::Report && ReportShown();
  if (!match && !report) return false;
  QMenu menu(window_);
  menu.setObjectName(QStringLiteral("shareMenu"));
  menu.setStyleSheet(QLatin1String(kMenuStyle));
  QAction* copy = menu.addAction(match ? kCopyCard : kCopyReport);
  QAction* save = menu.addAction(match ? kSaveCard : kSaveReport);
  const QAction* chosen = ShowMenu(menu, globalPos);
  if (chosen == copy) {
    if (match && MatchShown()) CopyMatchCard();
    if (report && ReportShown()) CopyReport();
  } else if (chosen == save) {
    if (match && MatchShown()) SaveMatchCard();
    if (report && ReportShown()) SaveReport();
  }
  return true;
}

bool ShareActions::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::ContextMenu && type != QEvent::Show) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != window_) return false;

  if (type == QEvent::Show) {
    // The day a result appears is the day of its run.
    if (event->spontaneous()) return false;
    if (widget->objectName() == QLatin1String("shpTampilan")) matchDate_ = window_->Today();
    if (widget->objectName() == QLatin1String("blkPersonal")) reportDate_ = window_->Today();
    return false;
  }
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
  const Area area = AreaOf(widget);
  if (area == Area::None) return false;
  return ShowAreaMenu(area, static_cast<QContextMenuEvent*>(event)->globalPos());
}

}  // namespace amorine
