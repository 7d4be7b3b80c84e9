#include "ui/sharing/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

#include "core/file_names.h"

namespace amorine {
namespace {

QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

}  // namespace

SaveQuestion CardSaveQuestion(const MatchCard& card) {
  return {QStringLiteral("Simpan hasil sebagai gambar\u2026"),
          QDir(StartFolder(QStandardPaths::PicturesLocation)).filePath(SuggestedCardName(card)),
          QStringLiteral("Gambar PNG (*.png)"), QStringLiteral("png")};
}

SaveQuestion ReportSaveQuestion(const ReportCopy& report) {
  return {
      QStringLiteral("Simpan laporan\u2026"),
      QDir(StartFolder(QStandardPaths::DocumentsLocation)).filePath(SuggestedReportName(report)),
      QStringLiteral("Teks (*.txt)"), QStringLiteral("txt")};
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

}  // namespace amorine
