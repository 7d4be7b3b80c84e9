#include "ui/sharing/save_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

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
#ifdef Q_OS_UNIX
  // Past the system's limit on a whole path every look at the folder fails as if it were missing;
  // the new content is first written under the name with a dot and six letters after it.
  constexpr qsizetype kTemporaryNameEnding = 7;
  if (QFile::encodeName(info.absoluteFilePath()).size() + kTemporaryNameEnding >= PATH_MAX) {
    return QStringLiteral("Jalur berkas itu (folder dan namanya) terlalu panjang.");
  }
#endif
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

// Why the new content, written whole beside `target`, could not take its place.
QString ReplaceRefused(const QFileInfo& target) {
#ifdef Q_OS_UNIX
  // In a folder marked sticky, as /tmp and other shared folders are, only the owner of a file or
  // of the folder may replace the file, whatever the file's own permissions allow.
  struct stat folder {};
  const uid_t user = geteuid();
  if (stat(QFile::encodeName(target.absolutePath()).constData(), &folder) == 0 &&
      (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user && target.ownerId() != user) {
    return QStringLiteral(
        "Berkas lama milik pengguna lain, dan di folder bersama ini hanya pemiliknya yang boleh "
        "menggantinya.");
  }
#endif
  // Otherwise the usual cause is Windows, which refuses to replace a file that another program
  // holds open.
  return QStringLiteral(
      "Berkas lama tidak dapat diganti; mungkin sedang dibuka oleh program lain.");
}

// Why the system stopped the writing after `written` bytes (as the writer gave them).
QString WriteRefused(qint64 written) {
#ifdef Q_OS_UNIX
  // A limit on the size of the files this program may write (ulimit -f) stops the write where the
  // file reaches it; the program ignores the signal that would otherwise end it there. Qt words
  // the error as unknown when part of a write went through, so the limit itself is looked at.
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(std::max<qint64>(written, 0)) >= limit.rlim_cur) {
    return QStringLiteral(
        "Berkas tidak dapat ditulis sampai selesai; ukurannya melewati batas ukuran berkas yang "
        "ditetapkan untuk program ini.");
  }
#else
  Q_UNUSED(written);
#endif
  return QStringLiteral("Berkas tidak dapat ditulis sampai selesai; mungkin disk sudah penuh.");
}

}  // namespace

QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
  if (QString unusable = UnusablePath(path); !unusable.isEmpty()) return unusable;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Berkas tidak dapat dibuat di folder itu.");
  }
  // Flushed before the commit: Qt 6.4's commit puts the new file in place even when writing out
  // what it still held fails (a full disk, a file-size limit), leaving the old file cut short.
  if (!write(file) || !file.flush() || !file.commit()) {
    // The new content went whole to a file beside it but could not take the old one's place: the
    // old file stays as it was.
    if (file.error() == QFileDevice::RenameError) return ReplaceRefused(SaveTarget(path));
    const QString refused = WriteRefused(file.pos());
    file.cancelWriting();
    return refused;
  }
  return QString();
}

}  // namespace amorine
