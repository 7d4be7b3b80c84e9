#include "ui/sharing/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include "core/file_names.h"

namespace amorine {
namespace {

QString StartFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// Qt's own dialog reads a typed name that holds a double quote as a list of names, each between a
// pair of quotes, and keeps the first: `say "hi" x.png` would save hi.png, and ask about hi.png if
// that exists. A save takes one name, and Linux allows the quote in it, so such a name is taken
// whole, as typed, and the question is about that name. A dialog of the desktop's own takes no
// lists and has no such name box; it is left alone. There is no Q_OBJECT here: Qt offers the
// desktop's dialog only to QFileDialog itself, and to a subclass that keeps its class name.
class WholeNameDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // The path of a name with a quote, as typed; empty when Qt's own reading stands.
  const QString& TypedPath() const { return typedPath_; }

  void accept() override {
    auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (nameBox == nullptr || !nameBox->text().contains(QLatin1Char('"'))) {
      QFileDialog::accept();
      return;
    }
    QString name = nameBox->text();
    // What Qt does with a name it reads whole: the home folder for "~", the default suffix where
    // the name has no dot, a folder opened rather than chosen.
    if (name.startsWith(QLatin1String("~/"))) name = QDir::homePath() + name.mid(1);
    if (!defaultSuffix().isEmpty() && !QFileInfo(name).fileName().contains(QLatin1Char('.'))) {
      name += QLatin1Char('.') + defaultSuffix();
    }
    const QFileInfo chosen(directory().absoluteFilePath(name));
    if (chosen.isDir()) {
      setDirectory(chosen.absoluteFilePath());
      nameBox->clear();
      return;
    }
    if (chosen.exists() && !testOption(DontConfirmOverwrite)) {
      // Qt's own question, in Qt's own words (translated with Qt's texts).
      const QMessageBox::StandardButton answer = QMessageBox::warning(
          this, windowTitle(),
          tr("%1 already exists.\nDo you want to replace it?").arg(chosen.fileName()),
          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
      if (answer != QMessageBox::Yes) return;
    }
    typedPath_ = chosen.absoluteFilePath();
    QDialog::accept();
  }

 private:
  QString typedPath_;
};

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
  WholeNameDialog dialog(parent, question.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(question.filter);
  dialog.setDefaultSuffix(question.suffix);
  dialog.setDirectory(QFileInfo(question.suggestedPath).absolutePath());
  dialog.selectFile(QFileInfo(question.suggestedPath).fileName());
  if (dialog.exec() != QDialog::Accepted) return QString();
  if (!dialog.TypedPath().isEmpty()) return dialog.TypedPath();
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace amorine
