#include "ui/sharing/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "core/file_names.h"

namespace amorine {
namespace {

// Where a save really writes: a symbolic link is followed to the file it names, as the save does.
QFileInfo SaveTarget(const QString& path) {
  QFileInfo target(path);
  for (int depth = 0; depth < 128 && target.isSymLink(); ++depth) {
    target.setFile(target.symLinkTarget());
  }
  return target;
}

// Whether the user may change `entry`. The administrator may change anything, so the entry's own
// marks count as well: what is read-only for everybody stays as it is.
bool MayChange(const QFileInfo& entry) {
  const QFileDevice::Permissions anyWrite =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return entry.isWritable() && entry.permissions().testAnyFlags(anyWrite);
}

// Why a path cannot be written before trying, or an empty text.
QString UnusablePath(const QString& path) {
  const QFileInfo info(path);
  if (QString problem = FileNameProblem(info.fileName(), kLocalFileNameRules); !problem.isEmpty()) {
    return problem;
  }
  if (info.isDir()) return QStringLiteral("Sudah ada folder dengan nama itu.");
  const QFileInfo folder(info.absolutePath());
  if (!folder.exists()) return QStringLiteral("Foldernya tidak ada.");
  if (!folder.isDir()) return QStringLiteral("Tempat penyimpanan itu bukan sebuah folder.");
  const QFileInfo target = SaveTarget(path);
  // A fifo, a device or a socket would be replaced by a plain file, not written to.
  if (target.exists() && !target.isFile()) {
    return QStringLiteral("Nama itu sudah dipakai oleh sesuatu yang bukan berkas biasa.");
  }
  if (target.exists() && !MayChange(target)) {
    return QStringLiteral("Berkas itu tidak boleh ditimpa.");
  }
  // The new content is written beside the file it replaces, then takes its place.
  if (!MayChange(QFileInfo(target.absolutePath()))) {
    return QStringLiteral("Folder itu tidak boleh ditulisi.");
  }
  return QString();
}

}  // namespace

QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
  if (QString unusable = UnusablePath(path); !unusable.isEmpty()) return unusable;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Berkas tidak dapat dibuat di folder itu.");
  }
  if (!write(file) || !file.commit()) {
    // The new content went whole to a file beside it but could not take the old one's place, as
    // on Windows while another program holds the old file open: the old file stays as it was.
    if (file.error() == QFileDevice::RenameError) {
      return QStringLiteral(
          "Berkas lama tidak dapat diganti; mungkin sedang dibuka oleh program lain.");
    }
    file.cancelWriting();
    return QStringLiteral("Berkas tidak dapat ditulis sampai selesai; mungkin disk sudah penuh.");
  }
  return QString();
}

}  // namespace amorine
