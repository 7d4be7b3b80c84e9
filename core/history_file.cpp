#include "core/history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/program_texts.h"
#include "core/western_codec.h"

namespace amorine {
namespace {

const QString kFileName = QStringLiteral("riwayat.json");
const QString kFormat = QStringLiteral("kalandra-amorine-riwayat");
// Long enough for another copy to finish its write, short enough not to be noticed.
constexpr int kLockWaitMs = 2000;
// When the program ends with something unwritten: the last chance to write it.
constexpr int kLastLockWaitMs = 10000;

QString DateText(const QDate& date) {
  return date.toString(Qt::ISODate);
}

QJsonObject PersonObject(const HistoryPerson& person) {
  return QJsonObject{
      {QStringLiteral("fullName"), person.fullName},
      {QStringLiteral("nickName"), person.nickName},
      {QStringLiteral("birthDate"), DateText(person.birthDate)},
      {QStringLiteral("sign"), person.signCaption},
  };
}

// The run's date and time as its clock showed them, with that clock's offset from UTC
// ("2026-12-31T23:59:59.500+07:00"): a run under another time zone, or after the clocks changed,
// still sorts by the moment it happened. Files of before had no offset; they read as local time.
QString WhenText(const QDateTime& when) {
  const int offset = when.offsetFromUtc();
  const int minutes = std::abs(offset) / 60;
  return when.date().toString(Qt::ISODate) + QLatin1Char('T') +
         when.time().toString(Qt::ISODateWithMs) +
         (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
         QStringLiteral("%1:%2")
             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QJsonObject EntryObject(const HistoryEntry& entry) {
  QJsonObject object{
      {QStringLiteral("id"), entry.id},
      {QStringLiteral("when"), WhenText(entry.when)},
  };
  if (const MatchRun* match = entry.Match()) {
    QJsonArray aspects;
    for (const std::int64_t aspect : match->aspects) aspects.append(static_cast<qint64>(aspect));
    object.insert(QStringLiteral("kind"), QStringLiteral("match"));
    object.insert(QStringLiteral("man"), PersonObject(match->man));
    object.insert(QStringLiteral("woman"), PersonObject(match->woman));
    object.insert(QStringLiteral("percent"), match->percent);
    object.insert(QStringLiteral("aspects"), aspects);
  } else {
    const ReportRun& report = *entry.Report();
    object.insert(QStringLiteral("kind"), QStringLiteral("report"));
    object.insert(QStringLiteral("person"), PersonObject(report.person));
    object.insert(QStringLiteral("boy"), report.isBoy);
  }
  return object;
}

// The entry as the writer wrote it, or nothing where a value is not of the kind written there;
// what the values may be is IsSoundEntry's, the same rule the history records by.
std::optional<QString> StringOf(const QJsonValue& value) {
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

std::optional<HistoryPerson> PersonOf(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const auto fullName = StringOf(object.value(QStringLiteral("fullName")));
  const auto nickName = StringOf(object.value(QStringLiteral("nickName")));
  const auto birthDate = StringOf(object.value(QStringLiteral("birthDate")));
  const auto sign = StringOf(object.value(QStringLiteral("sign")));
  if (!fullName || !nickName || !birthDate || !sign) return std::nullopt;
  return HistoryPerson{*fullName, *nickName, QDate::fromString(*birthDate, Qt::ISODate), *sign};
}

// A whole number as JSON writes one (a double), or nothing.
std::optional<std::int64_t> WholeNumberOf(const QJsonValue& value) {
  // Beyond 2^53 a double holds no longer every whole number; far beyond any aspect.
  constexpr double kMost = 9007199254740992.0;
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (!(number >= -kMost && number <= kMost) || number != std::trunc(number)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::optional<HistoryEntry> ParsedEntry(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const auto id = StringOf(object.value(QStringLiteral("id")));
  const auto when = StringOf(object.value(QStringLiteral("when")));
  if (!id || !when) return std::nullopt;
  HistoryEntry entry;
  entry.id = *id;
  entry.when = QDateTime::fromString(*when, Qt::ISODate);

  const QString kind = object.value(QStringLiteral("kind")).toString();
  if (kind == QLatin1String("match")) {
    MatchRun match;
    const auto man = PersonOf(object.value(QStringLiteral("man")));
    const auto woman = PersonOf(object.value(QStringLiteral("woman")));
    const auto percent = StringOf(object.value(QStringLiteral("percent")));
    const QJsonArray aspects = object.value(QStringLiteral("aspects")).toArray();
    if (!man || !woman || !percent ||
        aspects.size() != static_cast<qsizetype>(match.aspects.size())) {
      return std::nullopt;
    }
    for (std::size_t n = 0; n < match.aspects.size(); ++n) {
      const auto aspect = WholeNumberOf(aspects.at(static_cast<qsizetype>(n)));
      if (!aspect) return std::nullopt;
      match.aspects[n] = *aspect;
    }
    match.man = *man;
    match.woman = *woman;
    match.percent = *percent;
    entry.run = std::move(match);
    return entry;
  }
  if (kind == QLatin1String("report")) {
    const auto person = PersonOf(object.value(QStringLiteral("person")));
    const QJsonValue boy = object.value(QStringLiteral("boy"));
    if (!person || !boy.isBool()) return std::nullopt;
    entry.run = ReportRun{*person, boy.toBool()};
    return entry;
  }
  return std::nullopt;
}

std::optional<HistoryEntry> EntryOf(const QJsonValue& value) {
  std::optional<HistoryEntry> entry = ParsedEntry(value);
  if (!entry || !IsSoundEntry(*entry)) return std::nullopt;
  return entry;
}

// What is at a path. Anything but a regular file is never opened: opening a fifo waits for a
// writer that never comes, and a device may do anything. Nor is a link followed, dangling or
// not: this program makes none, and another user's link in a shared folder would have the
// history written over, or in place of, a file of the user's.
enum class Kind { Nothing, File, Link, Other };

Kind KindAt(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return Kind::Link;
  if (!info.exists()) return Kind::Nothing;
  return info.isFile() ? Kind::File : Kind::Other;
}

// Why a folder that is there may not hold the history: where another user owns it or may write
// into it, they could put a link or a file of theirs in the history's place, or read what is
// kept. Empty for a folder that is the user's alone, or none.
QString UnsafeFolderReason(const QString& folder) {
#if defined(Q_OS_UNIX)
  const QByteArray name = QFile::encodeName(folder);
  const uid_t user = ::geteuid();
  struct stat link {};
  if (::lstat(name.constData(), &link) != 0) return QString();
  if (S_ISLNK(link.st_mode) && link.st_uid != user) {
    return QStringLiteral("foldernya adalah tautan simbolik milik pengguna lain");
  }
  struct stat info {};
  if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return QString();
  if (info.st_uid != user) return QStringLiteral("foldernya milik pengguna lain");
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return QStringLiteral("foldernya dapat diubah oleh pengguna lain (izinnya %1)")
        .arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
  }
#else
  static_cast<void>(folder);
#endif
  return QString();
}

}  // namespace

QString HistoryFailureReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return QStringLiteral("izin untuk membaca atau menulisnya tidak ada");
    case ENOSPC:
#ifdef EDQUOT  // a quota, where the system has them
    case EDQUOT:
#endif
      return QStringLiteral("disk sudah penuh");
    case EROFS:
      return QStringLiteral("disknya hanya dapat dibaca");
    case EFBIG:
      // A limit on the size of the files this program may write (ulimit -f), refused as a full
      // disk is, once the program no longer dies of it.
      return QStringLiteral(
          "berkasnya melebihi batas ukuran berkas yang diizinkan untuk program ini");
    case EEXIST:
    case ENOTDIR:
      return QStringLiteral("di tempatnya sudah ada sebuah berkas");
    default:
      return QStringLiteral("sistem menolaknya (%1)").arg(qt_error_string(error));
  }
}

QString HistoryLockFailureReason(QLockFile::LockError lockError, int error) {
  switch (lockError) {
    case QLockFile::LockFailedError:
      return QStringLiteral("salinan lain program ini sedang memakainya");
    case QLockFile::PermissionError:
      // QLockFile says so for a read-only disk too.
      return HistoryFailureReason(error == EROFS ? EROFS : EACCES);
    default:
      return HistoryFailureReason(error);
  }
}

namespace {

// For what is at a place of the history's own (the file, its lock, its note) when it is not a
// regular file; `which` names the place ("berkas itu", "berkas kuncinya (riwayat.json.lock)").
QString NotAFileReason(Kind kind, const QString& which) {
  if (kind == Kind::Link) {
    return QStringLiteral(
               "di tempat %1 ada tautan simbolik, bukan berkas biasa, dan riwayat tidak mengikuti "
               "tautan yang tidak dibuatnya")
        .arg(which);
  }
  return QStringLiteral(
             "di tempat %1 ada sesuatu yang bukan berkas biasa, misalnya folder, pipa atau "
             "perangkat")
      .arg(which);
}

const QString kTheFile = QStringLiteral("berkas itu");

// The new file is written beside the old one and then renamed over it. On Linux and the other
// POSIX systems it is written under one name kept for it, the note's ("riwayat.json.menulis"),
// so whatever a copy killed while writing leaves is the note itself, which the next copy removes.
// Elsewhere (Windows) QSaveFile writes it, under a name of its own after the old one with a dot
// and six letters or digits. Such a name proves nothing (the user may name a copy
// "riwayat.json.backup"): that writer notes the name it got in the note, under the lock, before it
// writes, and removes the note when done; only the name a note holds is ever removed. Copies of
// before wrote such notes on Linux too, so they are still read there.
bool IsTemporaryNameOf(const QString& name, const QString& fileName) {
  if (name.size() != fileName.size() + 7 || !name.startsWith(fileName + QLatin1Char('.'))) {
    return false;
  }
  for (const QChar c : QStringView(name).mid(fileName.size() + 1)) {
    const bool letterOrDigit =
        (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    if (!letterOrDigit) return false;
  }
  return true;
}

#if !defined(Q_OS_UNIX)
// Every name in the file's folder that a temporary file of QSaveFile could have.
QStringList TemporaryNames(const QString& path) {
  const QFileInfo info(path);
  QStringList found = info.dir().entryList({info.fileName() + QStringLiteral(".??????")},
                                           QDir::AllEntries | QDir::Hidden | QDir::System);
  found.removeIf(
      [&info](const QString& name) { return !IsTemporaryNameOf(name, info.fileName()); });
  return found;
}
#endif

QString NotePath(const QString& path) {
  return path + QStringLiteral(".menulis");
}

// A note holds one name; anything longer is not ours.
constexpr qint64 kMostNoteBytes = 255;

QString Text(TextId id) {
  return FromWestern(ProgramText(id));
}

// The sentences of a message, one blank between them.
QString Sentences(const QString& first, const QString& second) {
  return first + QLatin1Char(' ') + second;
}

QString AsideSentence(const QString& asideName) {
  if (asideName.isEmpty()) {
    return QStringLiteral(
        "Berkas aslinya tidak dapat dipindahkan, jadi dibiarkan apa adanya, dan riwayat hanya "
        "disimpan selama program berjalan.");
  }
  return Text(TextId::kHistoryAside).arg(asideName);
}

}  // namespace

QString HistoryFilePath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#if !defined(Q_OS_WIN) && !defined(Q_OS_DARWIN)
  // Qt takes a relative XDG_DATA_HOME as it is, under whatever folder the program started in,
  // and a missing HOME as "/"; the base-directory rules ignore the first, and the second leaves
  // no folder that is the user's.
  if (!QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"))) {
    const QString home = qEnvironmentVariable("HOME");
    if (!QDir::isAbsolutePath(home)) return QString();
    // The program's folders after the data home, as Qt names them.
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    folder = QDir::cleanPath(home + QStringLiteral("/.local/share")) + folder.mid(generic.size());
  }
#endif
  return folder + QLatin1Char('/') + kFileName;
}

QByteArray HistoryFileBytes(const std::vector<HistoryEntry>& entries, const QString& fileId) {
  QJsonArray list;
  for (const HistoryEntry& entry : entries) list.append(EntryObject(entry));
  const QJsonObject root{
      {QStringLiteral("format"), kFormat},
      {QStringLiteral("version"), kHistoryFileVersion},
      {QStringLiteral("file"), fileId},
      {QStringLiteral("entries"), list},
  };
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

HistoryFileContent ReadHistoryBytes(const QByteArray& bytes) {
  using enum HistoryFileContent::Problem;
  HistoryFileContent content;
  if (bytes.size() > kHistoryFileMostBytes) {
    content.problem = TooLarge;
    content.dropped = -1;
    return content;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    content.problem = NotJson;
    content.dropped = -1;
    return content;
  }
  const QJsonObject root = document.object();
  const QJsonValue version = root.value(QStringLiteral("version"));
  const QJsonValue entries = root.value(QStringLiteral("entries"));
  if (!document.isObject() || root.value(QStringLiteral("format")).toString() != kFormat ||
      !version.isDouble() || version.toDouble() < 1 || !entries.isArray()) {
    content.problem = NotHistory;
    content.dropped = -1;
    return content;
  }
  content.version = version.toInt();
  content.fileId = root.value(QStringLiteral("file")).toString();

  // First without the limit, so that entries beyond it are told apart from impossible ones.
  History sound(std::numeric_limits<std::size_t>::max());
  const QJsonArray list = entries.toArray();
  for (const QJsonValue& value : list) {
    if (std::optional<HistoryEntry> entry = EntryOf(value)) sound.Add(std::move(*entry));
  }
  History kept;
  for (const HistoryEntry& entry : sound.Entries()) kept.Add(entry);
  // Whatever Add left out (a repeated id, the same run twice a day, more than the limit) counts
  // as dropped too: this program never writes such a file.
  content.entries = kept.Entries();
  content.dropped = static_cast<int>(list.size()) - static_cast<int>(content.entries.size());
  content.overLimit = static_cast<int>(sound.Size() - kept.Size());
  if (version.toDouble() > kHistoryFileVersion) {
    content.problem = Newer;
  } else if (content.dropped > content.overLimit) {
    content.problem = BadEntries;
  } else if (content.overLimit > 0) {
    content.problem = TooMany;
  }
  return content;
}

QString HistoryProblemMessage(const HistoryFileContent& content, const QString& asideName) {
  using enum HistoryFileContent::Problem;
  const QString aside = AsideSentence(asideName);
  const int kept = static_cast<int>(content.entries.size());
  switch (content.problem) {
    case None:
      return QString();
    case TooLarge:
      return Sentences(Text(TextId::kHistoryTooLarge), aside);
    case NotJson:
      return Sentences(Text(TextId::kHistoryNotJson), aside);
    case NotHistory:
      return Sentences(Text(TextId::kHistoryNotHistory), aside);
    case Newer:
      return Sentences(Text(TextId::kHistoryNewer).arg(kept).arg(content.dropped), aside);
    case BadEntries: {
      const QString bad = Text(TextId::kHistoryBadEntries).arg(content.dropped - content.overLimit);
      if (content.overLimit == 0) {
        return Sentences(Sentences(bad, Text(TextId::kHistoryBadEntriesKept).arg(kept)), aside);
      }
      return Sentences(Sentences(bad, Text(TextId::kHistoryBadEntriesOver)
                                          .arg(kept + content.overLimit)
                                          .arg(History::kLimit)
                                          .arg(content.overLimit)
                                          .arg(kept)),
                       aside);
    }
    case TooMany:
      return Sentences(Text(TextId::kHistoryTooMany)
                           .arg(kept + content.overLimit)
                           .arg(History::kLimit)
                           .arg(content.overLimit)
                           .arg(kept),
                       aside);
  }
  return QString();
}

QString HistoryFolderMessage(const QString& path, const QString& reason) {
  return QStringLiteral(
             "Riwayat tidak dapat dibaca atau disimpan di \"%1\": %2. Riwayat tetap ada selama "
             "program berjalan, tetapi tidak tersimpan di komputer ini.")
      .arg(QDir::toNativeSeparators(path), reason);
}

QString HistoryNoFolderMessage(const QString& home) {
  const QString why =
      home.isEmpty()
          ? QStringLiteral("XDG_DATA_HOME tidak berisi path mutlak dan HOME tidak ditetapkan")
          : QStringLiteral("XDG_DATA_HOME dan HOME tidak berisi path mutlak");
  return QStringLiteral(
             "Riwayat tidak dapat disimpan karena folder datanya tidak diketahui: %1. Riwayat "
             "tetap ada selama program berjalan, tetapi tidak tersimpan di komputer ini.")
      .arg(why);
}

HistoryStore::HistoryStore(QString path) : path_(std::move(path)), lockWaitMs_(kLockWaitMs) {}

HistoryStore::~HistoryStore() {
  if (!unwritten_) return;
  // Nobody is left to read a message now, and the window that shortened paths may be gone.
  ShowMessage = nullptr;
  ShowPath = nullptr;
  lockWaitMs_ = kLastLockWaitMs;
  SyncUnderLock(false);
}

bool HistoryStore::Keeping() const {
  return !blocked_ && !path_.isEmpty() && KindAt(path_) == Kind::File;
}

void HistoryStore::Load() {
  Sync(false);
}

QString HistoryStore::Record(const MatchRun& match, const QDateTime& when) {
  QString id = history_.Record(match, when);
  Recorded(id, when);
  return id;
}

QString HistoryStore::Record(const ReportRun& report, const QDateTime& when) {
  QString id = history_.Record(report, when);
  Recorded(id, when);
  return id;
}

// A run the history refused (one the file could not hold) leaves the file alone.
void HistoryStore::Recorded(const QString& id, const QDateTime& when) {
  if (id.isEmpty()) {
    if (ShowMessage) ShowMessage(NotRecordedMessage(when));
    return;
  }
  Sync(false);
}

void HistoryStore::Remove(const QString& id) {
  if (history_.Remove(id)) Sync(false);
}

void HistoryStore::Clear() {
  history_.Clear();
  Sync(false);
}

bool HistoryStore::SetKeeping(bool on) {
  bool done = true;
  if (on) {
    // Asked again: another attempt, whatever failed before.
    blocked_ = false;
    done = SyncUnderLock(true);
  } else if (!path_.isEmpty() && (KindAt(path_) == Kind::File || HasNote())) {
    // Under the lock, so that a write of another copy cannot bring the file back just after.
    QLockFile lock(path_ + QStringLiteral(".lock"));
    QString lockProblem;
    const bool locked = Lock(lock, lockProblem);
    errno = 0;
    if (KindAt(path_) == Kind::File && !QFile::remove(path_)) {
      const QString why = HistoryFailureReason(errno);
      done = false;
      pending_.append(
          QStringLiteral("Berkas riwayat \"%1\" tidak dapat dihapus: %2.").arg(PathShown(), why));
    }
    if (locked) RemoveLeftovers();
    if (done) {
      Forget();
      blocked_ = false;
    }
  }
  TellPending();
  return done;
}

bool HistoryStore::Sync(bool creating) {
  const bool done = SyncUnderLock(creating);
  TellPending();
  return done;
}

// Reads the file, merges it with the history and writes the result back where they differ.
// Without `creating`, nothing at all happens while there is no file: keeping is off.
bool HistoryStore::SyncUnderLock(bool creating) {
  if (blocked_) return false;
  if (path_.isEmpty()) {
    if (!creating) return false;
    blocked_ = true;
    pending_.append(HistoryNoFolderMessage(qEnvironmentVariable("HOME")));
    return false;
  }
  // Another user's folder, or one others may write into, is never used; nor is it told while
  // there is nothing of a history in it.
  const QString unsafe = UnsafeFolderReason(QFileInfo(path_).absolutePath());
  if (!unsafe.isEmpty()) {
    if (creating || KindAt(path_) != Kind::Nothing) return Fail(unsafe);
    Forget();
    return false;
  }
  if (const Kind found = KindAt(path_); found == Kind::Other || found == Kind::Link) {
    return Fail(NotAFileReason(found, kTheFile));
  }
  if (!creating && KindAt(path_) == Kind::Nothing) {
    Forget();
    // A copy killed while writing the first file leaves its new file and its note behind.
    if (HasNote()) {
      QLockFile lock(path_ + QStringLiteral(".lock"));
      QString lockProblem;
      if (Lock(lock, lockProblem)) RemoveLeftovers();
    }
    return false;
  }
  if (!PrepareFolder()) return false;
  QLockFile lock(path_ + QStringLiteral(".lock"));
  // Without the lock (a folder that cannot be written) the file can still be read.
  QString lockProblem;
  const bool locked = Lock(lock, lockProblem);
  if (!locked && creating) return Fail(lockProblem);
  // Nobody writes while this copy holds the lock: whatever a write left now is a leftover.
  if (locked) RemoveLeftovers();
  // Again under the lock: another copy may have switched keeping off meanwhile.
  const Kind kind = KindAt(path_);
  if (kind == Kind::Other || kind == Kind::Link) return Fail(NotAFileReason(kind, kTheFile));
  if (!creating && kind == Kind::Nothing) {
    Forget();
    return false;
  }

  bool write = creating;
  if (kind == Kind::File) {
    QFile file(path_);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) return Fail(HistoryFailureReason(errno));
    HistoryFileContent content = ReadHistoryBytes(file.read(kHistoryFileMostBytes + 1));
    file.close();
    if (content.problem != HistoryFileContent::Problem::None) {
      const QString aside = locked ? SetAside() : QString();
      pending_.append(HistoryProblemMessage(content, aside));
      if (aside.isEmpty()) {
        blocked_ = true;
        return false;
      }
      content.fileId.clear();  // a new file takes its place
      write = true;
    }
    if (content.fileId.isEmpty() || content.fileId != fileId_) {
      // Not the file this copy last saw: none of its absences is a removal here.
      synced_.clear();
      fileId_ = content.fileId;
    }
    history_.MergeFile(content.entries, synced_);
    QStringList onFile;
    synced_.clear();
    for (const HistoryEntry& entry : content.entries) {
      onFile.append(entry.id);
      synced_.insert(entry.id);
    }
    QStringList merged;
    for (const HistoryEntry& entry : history_.Entries()) merged.append(entry.id);
    write = write || fileId_.isEmpty() || onFile != merged;
  }
  if (!write) {
    unwritten_ = false;
    return true;
  }
  if (fileId_.isEmpty()) fileId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!locked) {
    // Another copy holds the file for longer than the wait (a slow disk, a copy stopped in a
    // debugger): keeping stays on, and what this copy has goes to the file at its next change,
    // or when the program ends.
    if (lock.error() == QLockFile::LockFailedError) {
      unwritten_ = true;
      return true;
    }
    return Fail(lockProblem);
  }
  QString writeProblem;
  if (!Write(writeProblem)) return Fail(writeProblem);
  unwritten_ = false;
  synced_.clear();
  for (const HistoryEntry& entry : history_.Entries()) synced_.insert(entry.id);
  return true;
}

void HistoryStore::Forget() {
  synced_.clear();
  fileId_.clear();
  unwritten_ = false;
}

bool HistoryStore::PrepareFolder() {
  const QString folder = QFileInfo(path_).absolutePath();
#if defined(Q_OS_UNIX)
  // The user's alone from the start, whatever the umask: never open to others for a moment.
  if (!QFileInfo::exists(folder) && !QFileInfo(folder).isSymLink() &&
      QDir().mkpath(QFileInfo(folder).absolutePath())) {
    ::mkdir(QFile::encodeName(folder).constData(), S_IRWXU);
  }
#endif
  errno = 0;
  if (!QDir().mkpath(folder)) {
    const int error = errno;
    return Fail(QStringLiteral("foldernya tidak dapat dibuat, karena ") +
                (QFileInfo::exists(folder) ? QStringLiteral("di tempatnya sudah ada sebuah berkas")
                                           : HistoryFailureReason(error)));
  }
  const QString unsafe = UnsafeFolderReason(folder);
  if (!unsafe.isEmpty()) return Fail(unsafe);
  // Only the user may list what is kept there.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return true;
}

// Takes the lock beside the file, or says in `problem` why not.
bool HistoryStore::Lock(QLockFile& lock, QString& problem) const {
  // QLockFile opens a lock it finds to see whose it is; a fifo there would never answer.
  if (const Kind kind = KindAt(lock.fileName()); kind == Kind::Other || kind == Kind::Link) {
    problem = NotAFileReason(
        kind, QStringLiteral("berkas kuncinya (%1)").arg(QFileInfo(lock.fileName()).fileName()));
    return false;
  }
  errno = 0;
  if (lock.tryLock(lockWaitMs_)) return true;
  const int error = errno;
  problem = HistoryLockFailureReason(lock.error(), error);
  return false;
}

bool HistoryStore::HasNote() const {
  const QFileInfo note(NotePath(path_));
  return note.isFile() && !note.isSymLink();
}

// Under the lock: whatever a write cut short left: the note, which is the new file itself where
// this program writes it under the note's name, and what an older note names. Only a regular
// file by a temporary name of QSaveFile's, of a size this program writes, is removed: a note that
// names anything else was not written by this program.
void HistoryStore::RemoveLeftovers() const {
  if (!HasNote()) return;
  QFile note(NotePath(path_));
  if (note.open(QIODevice::ReadOnly)) {
    const QString name = QString::fromUtf8(note.read(kMostNoteBytes + 1));
    const QFileInfo info(path_);
    const QFileInfo leftover(info.dir().filePath(name));
    if (IsTemporaryNameOf(name, info.fileName()) && leftover.isFile() && !leftover.isSymLink() &&
        leftover.size() <= kHistoryFileMostBytes) {
      QFile::remove(leftover.filePath());
    }
    note.close();
  }
  QFile::remove(note.fileName());
}

#if !defined(Q_OS_UNIX)
// Notes the name of the temporary file the writer has just opened, if it has one: the one name
// of its kind that was not there `before`.
void HistoryStore::NoteTemporaryName(const QStringList& before) const {
  QStringList added = TemporaryNames(path_);
  added.removeIf([&before](const QString& name) { return before.contains(name); });
  if (added.size() != 1) return;
  QFile note(NotePath(path_));
  // Never through a link or into something already there.
  if (!note.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
  note.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  note.write(added.first().toUtf8());
}
#endif

// Moves the file out of the way under a name not taken yet; empty when that fails.
QString HistoryStore::SetAside() {
  const QFileInfo info(path_);
  const QString stem = info.completeBaseName() + QStringLiteral("-disisihkan-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int n = 1; n < 1000; ++n) {
    const QString name =
        stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".json");
    const QString target = info.dir().filePath(name);
    if (QFileInfo::exists(target)) continue;
    // rename() never replaces an existing file.
    if (QFile::rename(path_, target)) return name;
    if (!QFileInfo::exists(target)) return QString();
  }
  return QString();
}

#if defined(Q_OS_UNIX)
// Under the lock, after RemoveLeftovers. Not QSaveFile: on a file system with unnamed files it
// gives its new file a random name just before renaming it, and a copy killed between the two
// leaves a whole copy of the history under a name nobody noted. This keeps what QSaveFile gave
// (the old file whole until the new one is complete on the disk, mode 0600, no file of another
// kind or a link written through) under the one name the next copy removes: created only where
// nothing is (never through a link), written, flushed to the disk, then renamed over the file.
bool HistoryStore::Write(QString& problem) {
  const QByteArray bytes = HistoryFileBytes(history_.Entries(), fileId_);
  // RemoveLeftovers removed a regular file there; anything else stays, and is never opened.
  if (const Kind kind = KindAt(NotePath(path_)); kind == Kind::Link || kind == Kind::Other) {
    problem = NotAFileReason(
        kind, QStringLiteral("berkas catatannya (%1)").arg(QFileInfo(NotePath(path_)).fileName()));
    return false;
  }
  const QByteArray temporary = QFile::encodeName(NotePath(path_));
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0) {
    problem = HistoryFailureReason(errno);
    return false;
  }
  int error = 0;
  // Whatever the umask took away.
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) error = errno;
  for (qsizetype done = 0; error == 0 && done < bytes.size();) {
    const ssize_t written =
        ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (written > 0) {
      done += written;
    } else if (written == 0) {
      error = EIO;
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(path_).constData()) != 0) {
    error = errno;
  }
  if (error == 0) return true;
  ::unlink(temporary.constData());
  problem = HistoryFailureReason(error);
  return false;
}
#else
bool HistoryStore::Write(QString& problem) {
  bool done = false;
  {
    const QStringList before = TemporaryNames(path_);
    QSaveFile file(path_);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
      problem = HistoryFailureReason(errno);
      return false;
    }
    NoteTemporaryName(before);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = HistoryFileBytes(history_.Entries(), fileId_);
    // Qt 6.4's commit() ignores a failure of its own last flush and renames a cut-short file
    // over the old one: flushing first makes a full disk an error here.
    done = file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!done) {
      problem = HistoryFailureReason(errno);
      file.cancelWriting();
    }
  }
  // The temporary file has its place or is gone by now.
  QFile::remove(NotePath(path_));
  return done;
}
#endif

// This copy stops keeping until the user switches keeping on again, and says why once.
bool HistoryStore::Fail(const QString& reason) {
  blocked_ = true;
  pending_.append(HistoryFolderMessage(PathShown(), reason));
  return false;
}

QString HistoryStore::PathShown() const {
  return ShowPath ? ShowPath(path_) : QDir::toNativeSeparators(path_);
}

// After the lock is released: a message box waits for the user, another copy should not.
void HistoryStore::TellPending() {
  const QStringList messages = std::exchange(pending_, {});
  if (!ShowMessage) return;
  for (const QString& text : messages) ShowMessage(text);
}

}  // namespace amorine
