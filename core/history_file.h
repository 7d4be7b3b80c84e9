#pragma once

// The history kept on disk, only while the user asks for it: versioned JSON in the program's
// data folder (QStandardPaths::AppDataLocation, under XDG_DATA_HOME), the file mode 0600 and its
// folder 0700.
//
// Whether the history is kept is the file's existence, nothing else: switching keeping on
// writes the file, switching it off deletes it, and a program that starts finds the setting
// where it finds the history. So there is no second file to write, nothing of the history but
// the damaged files set aside (which the user may still want) is left when keeping is off, and
// two copies of the program running at once agree on it without talking: when one switches
// keeping off, the other sees the file gone and writes nothing either.

#include <QByteArray>
#include <QDate>
#include <QLockFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/history.h"

namespace amorine {

// riwayat.json in the program's data folder; empty where there is none: the base-directory
// rules ignore an XDG_DATA_HOME that is not an absolute path, and without it the folder lies
// under HOME, which must be one too.
QString HistoryFilePath();

// The file's bytes for these entries. `fileId` tells one file from a later one written in its
// place (after keeping was switched off and on again, say).
QByteArray HistoryFileBytes(const std::vector<HistoryEntry>& entries, const QString& fileId);

// What reading a file's bytes found.
struct HistoryFileContent {
  enum class Problem {
    None,
    TooLarge,    // more than kHistoryFileMostBytes: not read at all
    NotJson,     // not JSON at all
    NotHistory,  // JSON, but not a history file
    Newer,       // written by a newer version; the entries this version understands are read
    BadEntries,  // some entries hold impossible values (and there may be too many besides)
    TooMany,     // more sound entries than History::kLimit: the newest are read
  };
  Problem problem = Problem::None;
  std::vector<HistoryEntry> entries;  // the readable ones, newest first
  int dropped = 0;                    // entries left out; -1 when the whole file is
  int overLimit = 0;                  // of those, sound ones older than the newest kLimit
  int version = 0;
  QString fileId;
};

HistoryFileContent ReadHistoryBytes(const QByteArray& bytes);

// The one message for a file with a problem: what happened, how many entries were dropped, and
// where the original was put (`asideName`), or, with no name, that it could not be moved and is
// left as it is. Empty for a file without a problem.
QString HistoryProblemMessage(const HistoryFileContent& content, const QString& asideName);

// Why the history's file or folder cannot be used, from the system's error number, in words a
// user can act on.
QString HistoryFailureReason(int error);

// Why the lock beside the history's file cannot be taken, from QLockFile's error and the
// system's error number the failed attempt left.
QString HistoryLockFailureReason(QLockFile::LockError lockError, int error);

// The message for a data folder or file that cannot be read or written, and why.
QString HistoryFolderMessage(const QString& path, const QString& reason);

// The message for a history that cannot be kept because there is no data folder to keep it in,
// with what HOME holds: nothing, or a path that is not absolute.
QString HistoryNoFolderMessage(const QString& home);

// The history with its file: every change goes to the file at once while keeping is on. Reading
// and writing merge with what another copy of the program may have written meanwhile (see
// History::MergeFile), under a lock file beside the history. Problems are told through
// ShowMessage: a bad file once when it is found (and set aside under a new name, never
// overwritten or deleted); a file or folder that cannot be read or written once, with why, after
// which this copy stops keeping until keeping is switched on again, which is another attempt and
// says why it fails again. Anything at the file's place that is not a regular file (a folder, a
// fifo, a device, a link) is never opened, and neither is such a thing at the lock's place; a
// data folder that another user owns or others may write into is not used. A lock that another
// copy holds for longer than the wait stops nothing: what is kept is written at the next change,
// or when the store ends. The history stays in memory whatever the disk does.
class HistoryStore {
 public:
  explicit HistoryStore(QString path = HistoryFilePath());
  // Writes what another copy's lock kept unwritten, if anything, waiting longer for it.
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // Receives every message, in Indonesian; nothing is shown while it is empty.
  std::function<void(const QString& text)> ShowMessage;

  // How the messages show the file's path; while it is empty, whole, with the system's
  // separators. The window shortens a long one to fit its message box.
  std::function<QString(const QString& path)> ShowPath;

  const History& Content() const { return history_; }
  const QString& Path() const { return path_; }

  // Whether the history is kept on disk: whether its file exists as a regular file that this
  // copy has not failed to read or write.
  bool Keeping() const;

  // Reads the file, if there is one, into the history, with what another copy added or removed
  // meanwhile. Cheap (at most 1 MiB of JSON), but it touches the disk: call it once the window
  // has been painted, and again where the user is about to see or remove what is kept.
  void Load();

  // Each of these changes the history and, while keeping is on, the file. A run the history does
  // not record (History::Record) is told through ShowMessage, and its id is empty.
  QString Record(const MatchRun& match, const QDateTime& when);
  QString Record(const ReportRun& report, const QDateTime& when);
  void Remove(const QString& id);
  void Clear();

  // Switching on writes the file (merged with one another copy may have written); switching
  // off deletes it at once, with what a write cut short left of it. Copies set aside stay.
  // Returns whether keeping is now as asked.
  bool SetKeeping(bool on);

 private:
  void Recorded(const QString& id, const QDateTime& when);
  bool Sync(bool creating);
  bool SyncUnderLock(bool creating);
  void Forget();
  bool PrepareFolder();
  bool Lock(QLockFile& lock, QString& problem) const;
  bool HasNote() const;
  void RemoveLeftovers() const;
  void NoteTemporaryName(const QStringList& before) const;  // where QSaveFile writes
  QString SetAside();
  bool Write(QString& problem);
  bool Fail(const QString& reason);
  QString PathShown() const;
  void TellPending();

  QString path_;
  History history_;
  QSet<QString> synced_;  // ids the file held when this copy last read or wrote it
  QString fileId_;        // the file those ids belong to
  bool blocked_ = false;  // a file that could not be read, written or set aside is left alone
  // Kept, but not written yet: another copy held the lock for longer than the wait.
  bool unwritten_ = false;
  int lockWaitMs_;
  QStringList pending_;   // messages to tell once the lock is released
};

}  // namespace amorine
