#include "core/history_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/history_test_runs.h"

namespace amorine {
namespace {

const QDateTime kRunTime(QDate(2024, 2, 29), QTime(20, 15, 42));

const HistoryPerson kRudi =
    Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17), QStringLiteral("Leo Boy"));
const HistoryPerson kSinta =
    Person("Sinta", "Sinta Dewi", QDate(1992, 5, 3), QStringLiteral("Taurus Girl"));

// A data folder of its own for every test: XDG_DATA_HOME in a temporary folder.
class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.IsValid());
    QCoreApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  }

  // A store as one running copy of the program holds it; its messages are collected.
  std::unique_ptr<HistoryStore> Copy() {
    auto store = std::make_unique<HistoryStore>();
    store->ShowMessage = [this](const QString& text) { messages.append(text); };
    return store;
  }

  QString Folder() const { return home.Path() + QStringLiteral("/kalandra-amorine"); }
  QString FilePath() const { return Folder() + QStringLiteral("/riwayat.json"); }

  // Every file and folder under the data home, relative to it.
  QStringList Everything() const {
    QStringList found;
    QDirIterator it(home.Path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(QDir(home.Path()).relativeFilePath(it.next()));
    found.sort();
    return found;
  }

  // The files set aside in the data folder.
  QStringList Aside() const {
    return QDir(Folder()).entryList({QStringLiteral("riwayat-disisihkan-*.json")}, QDir::Files,
                                    QDir::Name);
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void WriteFile(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static unsigned Mode(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777u;
  }

  PrivateDataHome home;
  QStringList messages;
};

TEST_F(HistoryFileTest, LivesInTheProgramsDataFolderUnderXdgDataHome) {
  EXPECT_EQ(HistoryFilePath(), FilePath());
  EXPECT_EQ(HistoryStore().Path(), FilePath());
}

void ExpectSamePerson(const HistoryPerson& read, const HistoryPerson& written) {
  EXPECT_EQ(read.fullName, written.fullName);
  EXPECT_EQ(read.nickName, written.nickName);
  EXPECT_EQ(read.birthDate, written.birthDate);
  EXPECT_EQ(read.signCaption, written.signCaption);
}

TEST_F(HistoryFileTest, RoundTripKeepsEverythingOfEachEntry) {
  const MatchRun match{
      Person("Émil", "Émil Varo", QDate(100, 1, 1), QStringLiteral("Capricorn Boy")),
      Person("Anna", "Anna Maria", QDate(9999, 12, 31), QStringLiteral("Capricorn Girl")),
      QStringLiteral("107.4"),
      {1000, 949, 944, 0, 952, 832, 960, 930, 1}};
  const ReportRun report{
      Person("Sinta", "Sinta Dewi Kusumawardhani", QDate(1992, 5, 3), "Taurus Girl"), false};
  auto first = Copy();
  ASSERT_TRUE(first->SetKeeping(true));
  first->Record(match, kRunTime);
  first->Record(report, kRunTime.addSecs(61));

  auto next = Copy();
  EXPECT_TRUE(next->Keeping());
  next->Load();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  ASSERT_EQ(Ids(next->Content()), Ids(first->Content()));
  const HistoryEntry& readReport = next->Content().Entries()[0];
  const HistoryEntry& readMatch = next->Content().Entries()[1];
  EXPECT_EQ(readReport.when, kRunTime.addSecs(61));
  ASSERT_NE(readReport.Report(), nullptr);
  ExpectSamePerson(readReport.Report()->person, report.person);
  EXPECT_FALSE(readReport.Report()->isBoy);
  EXPECT_EQ(readMatch.when, kRunTime);
  ASSERT_NE(readMatch.Match(), nullptr);
  ExpectSamePerson(readMatch.Match()->man, match.man);
  ExpectSamePerson(readMatch.Match()->woman, match.woman);
  EXPECT_EQ(readMatch.Match()->percent, "107.4");
  EXPECT_EQ(readMatch.Match()->aspects, match.aspects);

  const QJsonObject root = QJsonDocument::fromJson(Read(FilePath())).object();
  EXPECT_EQ(root.value("format").toString(), "kalandra-amorine-riwayat");
  EXPECT_EQ(root.value("version").toInt(), kHistoryFileVersion);
}

TEST_F(HistoryFileTest, FileIs0600AndFolder0700WhateverTheUmask) {
  const mode_t savedMask = ::umask(0);
  ASSERT_TRUE(QDir().mkpath(Folder()));
  ASSERT_TRUE(QFile::setPermissions(
      Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  auto store = Copy();
  ASSERT_TRUE(store->SetKeeping(true));
  EXPECT_EQ(Mode(FilePath()), 0600u);
  EXPECT_EQ(Mode(Folder()), 0700u);
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);  // a later write, in a new file
  EXPECT_EQ(Mode(FilePath()), 0600u);
  ::umask(savedMask);
}

TEST_F(HistoryFileTest, NothingIsWrittenAnywhereWhileKeepingIsOff) {
  auto store = Copy();
  store->Load();
  const QString id = store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  store->Record(ReportRun{kRudi, true}, kRunTime);
  store->Remove(id);
  EXPECT_TRUE(store->SetKeeping(false));
  store->Clear();
  EXPECT_FALSE(store->Keeping());
  EXPECT_EQ(Everything(), QStringList{});
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryFileTest, SwitchingOffDeletesTheFileAtOnceAndLeavesTheFolderEmpty) {
  auto store = Copy();
  ASSERT_TRUE(store->SetKeeping(true));
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  ASSERT_TRUE(QFileInfo::exists(FilePath()));
  EXPECT_TRUE(store->SetKeeping(false));
  EXPECT_FALSE(store->Keeping());
  EXPECT_EQ(Everything(), QStringList{"kalandra-amorine"});
  // What was recorded stays for the rest of the run, in memory only.
  EXPECT_EQ(store->Content().Size(), 1u);
  store->Record(ReportRun{kRudi, true}, kRunTime);
  EXPECT_EQ(Everything(), QStringList{"kalandra-amorine"});
  EXPECT_FALSE(Copy()->Keeping());
}

TEST_F(HistoryFileTest, KeepingIsWhatTheNextStartFinds) {
  auto store = Copy();
  EXPECT_FALSE(store->Keeping());
  ASSERT_TRUE(store->SetKeeping(true));
  EXPECT_TRUE(store->Keeping());
  EXPECT_TRUE(Copy()->Keeping());  // an empty history is kept too
  auto next = Copy();
  next->Load();
  EXPECT_TRUE(next->Content().IsEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

// ---- Bad files ----------------------------------------------------------------------------------

QJsonObject PersonJson(const QString& nickName, const QString& fullName = "Rudi Hartono",
                       const QString& birthDate = "1990-08-17") {
  return {{"fullName", fullName},
          {"nickName", nickName},
          {"birthDate", birthDate},
          {"sign", "Leo Boy"}};
}

QJsonObject MatchJson(const QString& id, const QString& when = "2024-02-29T20:15:42") {
  return {{"id", id},
          {"when", when},
          {"kind", "match"},
          {"man", PersonJson("Rudi")},
          {"woman", PersonJson("Sinta", "Sinta Dewi", "1992-05-03")},
          {"percent", "59.4"},
          {"aspects", QJsonArray{500, 510, 520, 530, 540, 550, 560, 570, 580}}};
}

QJsonObject ReportJson(const QString& id) {
  return {{"id", id},
          {"when", "2024-02-28T10:00:00"},
          {"kind", "report"},
          {"person", PersonJson("Rudi")},
          {"boy", true}};
}

QJsonObject With(QJsonObject object, const QString& key, const QJsonValue& value) {
  object.insert(key, value);
  return object;
}

// The entries "keep1" and "keep2" around the ones a row puts in between.
QByteArray FileWith(const QJsonArray& between, int version = 1) {
  QJsonArray entries{MatchJson("keep1")};
  for (const QJsonValue& entry : between) entries.append(entry);
  entries.append(ReportJson("keep2"));
  return QJsonDocument(QJsonObject{{"format", "kalandra-amorine-riwayat"},
                                   {"version", version},
                                   {"file", "f1"},
                                   {"entries", entries}})
      .toJson();
}

QByteArray FileWithBadMan(const QJsonObject& man) {
  return FileWith({With(MatchJson("bad"), "man", man)});
}

struct BadFileRow {
  const char* name;
  std::function<QByteArray()> bytes;
  QString message;  // "%ASIDE%" stands for the new name of the original
  QStringList kept;
};

void PrintTo(const BadFileRow& row, std::ostream* out) {
  *out << row.name;
}

class BadFile : public HistoryFileTest, public ::testing::WithParamInterface<BadFileRow> {};

TEST_P(BadFile, KeepsWhatCanBeReadSaysSoOnceAndKeepsTheOriginalAside) {
  const BadFileRow& row = GetParam();
  const QByteArray original = row.bytes();
  WriteFile(original);

  auto store = Copy();
  store->Load();
  EXPECT_EQ(Ids(store->Content()), row.kept);
  const QStringList aside = Aside();
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(Read(Folder() + '/' + aside[0]), original);
  EXPECT_EQ(messages, QStringList{QString(row.message).replace("%ASIDE%", aside[0])});

  // Keeping stays on, with a sound file in place: the next start reads it without a word.
  EXPECT_TRUE(store->Keeping());
  messages.clear();
  auto next = Copy();
  next->Load();
  EXPECT_EQ(Ids(next->Content()), row.kept);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(Aside().size(), 1);
}

const QString kAllDropped =
    "Semua entrinya dibuang. Berkas aslinya disimpan sebagai \"%ASIDE%\" "
    "di folder yang sama.";
const QString kOneBad =
    "Berkas riwayat berisi 1 entri yang tidak sah (misalnya tanggal di luar jangkauan, nama "
    "terlalu panjang atau karakter kendali). Entri itu dibuang; 2 entri lainnya tetap ada. Berkas "
    "aslinya disimpan sebagai \"%ASIDE%\" di folder yang sama.";
const QStringList kBothKept{"keep1", "keep2"};

INSTANTIATE_TEST_SUITE_P(
    HistoryFile, BadFile,
    ::testing::Values(
        BadFileRow{"NotJson",
                   [] { return QByteArray("{\"format\": riwayat"); },
                   "Berkas riwayat rusak: isinya bukan JSON. " + kAllDropped,
                   {}},
        BadFileRow{"Empty",
                   [] { return QByteArray(); },
                   "Berkas riwayat rusak: isinya bukan JSON. " + kAllDropped,
                   {}},
        BadFileRow{"JsonButNoHistory",
                   [] { return QByteArray(R"({"entries": []})"); },
                   "Berkas riwayat rusak: isinya bukan riwayat Kalandra Amorine. " + kAllDropped,
                   {}},
        BadFileRow{"ListAtTheTop",
                   [] { return QByteArray("[1, 2, 3]"); },
                   "Berkas riwayat rusak: isinya bukan riwayat Kalandra Amorine. " + kAllDropped,
                   {}},
        BadFileRow{"TooLarge",
                   [] {
                     QByteArray bytes = FileWith({});
                     bytes.insert(1, QByteArray(kHistoryFileMostBytes, ' '));
                     return bytes;
                   },
                   "Berkas riwayat lebih besar dari 1 MiB, jadi tidak dibaca. " + kAllDropped,
                   {}},
        BadFileRow{"NewerVersion",
                   [] {
                     return FileWith({QJsonObject{{"id", "dream"}, {"kind", "dream"}}}, 2);
                   },
                   "Berkas riwayat dibuat oleh versi program yang lebih baru. 2 entri dapat "
                   "dibaca dan tetap ada; 1 entri dibuang. Berkas aslinya disimpan sebagai "
                   "\"%ASIDE%\" di folder yang sama.",
                   kBothKept},
        BadFileRow{"BirthDateBeforeThePicker",
                   [] { return FileWithBadMan(PersonJson("Rudi", "Rudi Hartono", "0099-12-31")); },
                   kOneBad, kBothKept},
        BadFileRow{"BirthDateNoCalendarDay",
                   [] { return FileWithBadMan(PersonJson("Rudi", "Rudi Hartono", "2023-02-29")); },
                   kOneBad, kBothKept},
        BadFileRow{"RunDateBeforeThePicker",
                   [] { return FileWith({MatchJson("bad", "0099-06-01T10:00:00")}); }, kOneBad,
                   kBothKept},
        BadFileRow{"FullNameLongerThanItsBox",
                   [] { return FileWithBadMan(PersonJson("Rudi", QString(41, 'R'))); }, kOneBad,
                   kBothKept},
        BadFileRow{"MatchNickNameLongerThanItsBox",
                   [] { return FileWithBadMan(PersonJson(QString(16, 'R'))); }, kOneBad, kBothKept},
        BadFileRow{"ReportNickNameLongerThanItsBox",
                   [] {
                     return FileWith(
                         {With(ReportJson("bad"), "person", PersonJson(QString(41, 'R')))});
                   },
                   kOneBad, kBothKept},
        BadFileRow{"NameShorterThanARunTakes", [] { return FileWithBadMan(PersonJson("Ru")); },
                   kOneBad, kBothKept},
        BadFileRow{"ControlCharacter", [] { return FileWithBadMan(PersonJson("Ru\adi")); }, kOneBad,
                   kBothKept},
        BadFileRow{"LineBreakInName",
                   [] { return FileWithBadMan(PersonJson("Rudi", "Rudi\nHartono")); }, kOneBad,
                   kBothKept},
        BadFileRow{"CharacterNoNameBoxTakes",
                   [] { return FileWithBadMan(PersonJson(QString::fromUtf8("Rudi \U0001F496"))); },
                   kOneBad, kBothKept},
        BadFileRow{"AspectAboveAHundredPercent",
                   [] {
                     return FileWith(
                         {With(MatchJson("bad"), "aspects",
                               QJsonArray{500, 510, 520, 530, 1001, 550, 560, 570, 580})});
                   },
                   kOneBad, kBothKept},
        BadFileRow{"AspectNotWhole",
                   [] {
                     return FileWith(
                         {With(MatchJson("bad"), "aspects",
                               QJsonArray{500, 510, 520, 530, 540.5, 550, 560, 570, 580})});
                   },
                   kOneBad, kBothKept},
        BadFileRow{"EightAspects",
                   [] {
                     return FileWith({With(MatchJson("bad"), "aspects",
                                           QJsonArray{500, 510, 520, 530, 540, 550, 560, 570})});
                   },
                   kOneBad, kBothKept},
        BadFileRow{"PercentNoFigure",
                   [] { return FileWith({With(MatchJson("bad"), "percent", "59,4")}); }, kOneBad,
                   kBothKept},
        BadFileRow{"UnknownKind",
                   [] { return FileWith({With(MatchJson("bad"), "kind", "dream")}); }, kOneBad,
                   kBothKept},
        BadFileRow{"RepeatedId", [] { return FileWith({MatchJson("keep1")}); }, kOneBad, kBothKept},
        BadFileRow{"SeveralBad",
                   [] {
                     return FileWith({With(MatchJson("bad1"), "percent", "lots"),
                                      With(ReportJson("bad2"), "boy", "yes"), QJsonValue(7)});
                   },
                   "Berkas riwayat berisi 3 entri yang tidak sah (misalnya tanggal di luar "
                   "jangkauan, nama terlalu panjang atau karakter kendali). Entri itu dibuang; 2 "
                   "entri lainnya tetap ada. Berkas aslinya disimpan sebagai \"%ASIDE%\" di folder "
                   "yang sama.",
                   kBothKept}),
    RowName<BadFileRow>);

TEST_F(HistoryFileTest, EntriesAtTheLimitsOfTheBoxesAndPickersAreRead) {
  WriteFile(FileWith(
      {With(MatchJson("longest names"), "man", PersonJson(QString(15, 'R'), QString(40, 'H'))),
       With(ReportJson("last day"), "person", PersonJson(QString(40, 'R'), "Rudi", "9999-12-31")),
       With(MatchJson("first day"), "woman", PersonJson("Ani", "Ani Lestari", "0100-01-01")),
       With(MatchJson("western letters"), "man", PersonJson("Zoë", "Zoë Ñúñez")),
       With(MatchJson("above 100 %", "2024-02-27T10:00:00"), "percent", "1074.0")}));
  auto store = Copy();
  store->Load();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(store->Content().Size(), 7u);
  EXPECT_TRUE(Aside().isEmpty());
}

TEST_F(HistoryFileTest, AFileSetAsideIsNeverOverwritten) {
  const QByteArray first("first damaged file");
  const QByteArray second("second damaged file");
  WriteFile(first);
  Copy()->Load();
  WriteFile(second);
  Copy()->Load();
  const QStringList aside = Aside();
  ASSERT_EQ(aside.size(), 2);
  QList<QByteArray> contents{Read(Folder() + '/' + aside[0]), Read(Folder() + '/' + aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (QList<QByteArray>{first, second}));
  EXPECT_EQ(messages.size(), 2);
}

// ---- Folders that cannot be used ----------------------------------------------------------------

TEST_F(HistoryFileTest, EveryAttemptOnAFolderThatCannotBeMadeSaysWhy) {
  // A file where the data folder should be: no user, root included, can make the folder there.
  QFile blocker(Folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  auto store = Copy();
  EXPECT_FALSE(store->SetKeeping(true));
  EXPECT_FALSE(store->Keeping());
  EXPECT_FALSE(store->SetKeeping(true));
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
  for (const QString& message : messages) {
    EXPECT_TRUE(message.contains("foldernya tidak dapat dibuat")) << message.toStdString();
  }
  EXPECT_EQ(store->Content().Size(), 1u);
  EXPECT_EQ(Everything(), QStringList{"kalandra-amorine"});
}

TEST_F(HistoryFileTest, AFolderInTheFilesPlaceIsNotKeptAndIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(FilePath()));
  auto store = Copy();
  EXPECT_FALSE(store->Keeping());
  store->Load();
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  store->Record(ReportRun{kRudi, true}, kRunTime);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("bukan berkas biasa")) << messages[0].toStdString();
  EXPECT_FALSE(store->Keeping());
  // Ticking the box again is another attempt, and says why it fails again.
  EXPECT_FALSE(store->SetKeeping(true));
  EXPECT_FALSE(store->Keeping());
  EXPECT_EQ(messages.size(), 2);
  EXPECT_EQ(store->Content().Size(), 2u);
  EXPECT_TRUE(QFileInfo(FilePath()).isDir());
  EXPECT_TRUE(Aside().isEmpty());
}

TEST_F(HistoryFileTest, AFileThatCannotBeReadIsNotKeptAndSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "the administrator reads any file";
  auto first = Copy();
  ASSERT_TRUE(first->SetKeeping(true));
  ASSERT_TRUE(QFile::setPermissions(FilePath(), {}));
  auto store = Copy();
  store->Load();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("izin")) << messages[0].toStdString();
  EXPECT_FALSE(store->Keeping());
  EXPECT_FALSE(store->SetKeeping(true));
  EXPECT_EQ(messages.size(), 2);
  EXPECT_TRUE(Aside().isEmpty());
}

// Each failure of the system in words a user can act on; the lock's own errors first say
// whether another copy holds it.
TEST(HistoryFailureReasons, SayWhatTheSystemSaid) {
  const QString permission = "izin untuk membaca atau menulisnya tidak ada";
  const QString readOnly = "disknya hanya dapat dibaca";
  const QString full = "disk sudah penuh";
  const QString fileThere = "di tempatnya sudah ada sebuah berkas";
  struct Row {
    const char* name;
    int error;
    QString reason;
  };
  const Row rows[] = {
      {"NoPermission", EACCES, permission},
      {"NotPermitted", EPERM, permission},
      {"ReadOnlyDisk", EROFS, readOnly},
      {"DiskFull", ENOSPC, full},
      {"OverQuota", EDQUOT, full},
      {"FileInThePlace", EEXIST, fileThere},
      {"FileAsAFolder", ENOTDIR, fileThere},
      {"OverTheSizeLimit", EFBIG,
       "berkasnya melebihi batas ukuran berkas yang diizinkan untuk program ini"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(HistoryFailureReason(row.error), row.reason) << row.name;
  }
  EXPECT_TRUE(HistoryFailureReason(EIO).startsWith("sistem menolaknya ("))
      << HistoryFailureReason(EIO).toStdString();

  struct LockRow {
    const char* name;
    QLockFile::LockError lockError;
    int error;  // errno as the failed attempt left it
    QString reason;
  };
  const LockRow lockRows[] = {
      {"HeldByAnotherCopy", QLockFile::LockFailedError, EEXIST,
       "salinan lain program ini sedang memakainya"},
      {"NoPermission", QLockFile::PermissionError, EACCES, permission},
      {"ReadOnlyDisk", QLockFile::PermissionError, EROFS, readOnly},
      {"NoPermissionErrorLost", QLockFile::PermissionError, 0, permission},
      {"DiskFull", QLockFile::UnknownError, ENOSPC, full},
  };
  for (const LockRow& row : lockRows) {
    EXPECT_EQ(HistoryLockFailureReason(row.lockError, row.error), row.reason) << row.name;
  }
}

// Under a limit on the size of files (ulimit -f), with SIGXFSZ ignored as the program ignores it,
// a write of the history that goes over the limit is refused as a full disk is: one message that
// says why, the old file whole, no new file left, and the run kept in memory.
TEST_F(HistoryFileTest, AWriteOverTheFileSizeLimitIsRefusedWithTheOldFileWhole) {
  auto first = Copy();
  ASSERT_TRUE(first->SetKeeping(true));
  first->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  const QByteArray before = Read(FilePath());
  ASSERT_GT(before.size(), 300);

  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = 300;  // room for the lock, not for the history
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(77);
    HistoryStore store;
    QByteArray said;
    store.ShowMessage = [&said](const QString& text) { said += text.toUtf8() + '\n'; };
    store.Load();
    store.Record(ReportRun{kRudi, true}, kRunTime.addSecs(60));
    said += store.Keeping() ? "keeping\n" : "not keeping\n";
    said += QByteArray::number(static_cast<qulonglong>(store.Content().Size())) + '\n';
    const bool sent = ::write(pipe[1], said.constData(), static_cast<std::size_t>(said.size())) ==
                      static_cast<ssize_t>(said.size());
    ::_exit(sent ? 0 : 1);
  }
  ASSERT_GT(child, 0);
  ::close(pipe[1]);
  QByteArray heard;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, got);
  ::close(pipe[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  EXPECT_EQ(QString::fromUtf8(heard),
            "Riwayat tidak dapat dibaca atau disimpan di \"" + FilePath() +
                "\": berkasnya melebihi batas ukuran berkas yang diizinkan untuk program ini. "
                "Riwayat tetap ada selama program berjalan, tetapi tidak tersimpan di komputer "
                "ini.\nnot keeping\n2\n");
  EXPECT_EQ(Read(FilePath()), before);
  EXPECT_EQ(Everything(), (QStringList{"kalandra-amorine", "kalandra-amorine/riwayat.json"}));
}

// Runs `work` on a thread of its own. When it is still running after a few seconds it waits in
// the open of a fifo: each fifo in `folder` is then opened for writing until the work ends, so
// that the test fails instead of hanging.
bool FinishesWithoutWaiting(const QString& folder, const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  const bool inTime = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    for (const QFileInfo& entry :
         QDir(folder).entryInfoList(QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
      const int fd = ::open(QFile::encodeName(entry.filePath()).constData(),
                            O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) ::close(fd);
    }
  }
  runner.join();
  return inTime;
}

struct FifoRow {
  const char* name;
  const char* fifo;  // made in the data folder
  const char* link;  // when set, the history's file is a link to the fifo by this name
};

void PrintTo(const FifoRow& row, std::ostream* out) {
  *out << row.name;
}

class FifoInPlace : public HistoryFileTest, public ::testing::WithParamInterface<FifoRow> {};

TEST_P(FifoInPlace, IsNeverOpenedAndTheHistoryStaysInMemory) {
  const FifoRow& row = GetParam();
  ASSERT_TRUE(QDir().mkpath(Folder()));
  const QString fifo = Folder() + '/' + row.fifo;
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  if (row.link != nullptr) {
    ASSERT_TRUE(QFile::link(fifo, FilePath()));
  }

  auto store = Copy();
  EXPECT_TRUE(FinishesWithoutWaiting(Folder(), [&] {
    store->Load();
    store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
    store->SetKeeping(true);
  }));
  ASSERT_EQ(messages.size(), 2) << messages.join('\n').toStdString();
  EXPECT_TRUE(messages[0].contains("bukan berkas biasa")) << messages[0].toStdString();
  EXPECT_FALSE(store->Keeping());
  EXPECT_EQ(store->Content().Size(), 1u);
  EXPECT_TRUE(Aside().isEmpty());
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

INSTANTIATE_TEST_SUITE_P(HistoryFile, FifoInPlace,
                         ::testing::Values(FifoRow{"FifoAsTheFile", "riwayat.json", nullptr},
                                           FifoRow{"LinkToAFifo", "pipa", "riwayat.json"}),
                         RowName<FifoRow>);

TEST_F(HistoryFileTest, AFifoInTheLocksPlaceIsNeverOpened) {
  auto first = Copy();
  ASSERT_TRUE(first->SetKeeping(true));
  first->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  const QString lock = FilePath() + ".lock";
  ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);

  auto store = Copy();
  EXPECT_TRUE(FinishesWithoutWaiting(Folder(), [&] {
    store->Load();  // read without the lock
    store->Record(ReportRun{kRudi, true}, kRunTime);
  }));
  EXPECT_EQ(store->Content().Size(), 2u);
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_TRUE(messages[0].contains("bukan berkas biasa")) << messages[0].toStdString();
  EXPECT_FALSE(store->Keeping());
  EXPECT_TRUE(Aside().isEmpty());
}

// ---- Another user's folder and links -----------------------------------------------------------

// In a shared data folder another user may make the program's folder, or a link where the
// history, its lock or its note goes, to a file of the user's that does not exist yet (such as
// ~/.bash_profile). Ticking the box then says why the history is not kept there, once; nothing
// is written through a link, no file of the user's is made, and what another user made is left
// as it was. (Run as the administrator, "another user" is the owner nobody.)
TEST_F(HistoryFileTest, AnotherUsersFolderOrALinkIsNeverUsed) {
  constexpr uid_t kNobody = 65534;
  const bool administrator = ::geteuid() == 0;
  struct Row {
    const char* name;
    bool otherOwner;    // the folder is another user's (only the administrator can make one)
    mode_t mode;        // of the folder
    const char* link;   // a link in the folder by this name to the user's missing file
    bool linkAsFolder;  // the folder itself is another user's link to a folder of the user's
    const char* reason;
  };
  const Row rows[] = {
      {"AnotherUsersOpenFolderWithALink", true, 0777, "riwayat.json", false,
       "foldernya milik pengguna lain"},
      {"AnotherUsersFolder", true, 0755, nullptr, false, "foldernya milik pengguna lain"},
      {"AFolderEveryoneCanWriteInto", false, 0777, nullptr, false,
       "foldernya dapat diubah oleh pengguna lain (izinnya 0777)"},
      {"AFolderTheGroupCanWriteInto", false, 0770, nullptr, false,
       "foldernya dapat diubah oleh pengguna lain (izinnya 0770)"},
      {"ADanglingLinkAsTheFile", false, 0700, "riwayat.json", false,
       "di tempat berkas itu ada tautan simbolik, bukan berkas biasa, dan riwayat tidak mengikuti "
       "tautan yang tidak dibuatnya"},
      {"ALinkAsTheLock", false, 0700, "riwayat.json.lock", false,
       "di tempat berkas kuncinya (riwayat.json.lock) ada tautan simbolik, bukan berkas biasa, dan "
       "riwayat tidak mengikuti tautan yang tidak dibuatnya"},
      {"ALinkAsTheNote", false, 0700, "riwayat.json.menulis", false,
       "di tempat berkas catatannya (riwayat.json.menulis) ada tautan simbolik, bukan berkas "
       "biasa, dan riwayat tidak mengikuti tautan yang tidak dibuatnya"},
      {"AnotherUsersLinkAsTheFolder", true, 0700, nullptr, true,
       "foldernya adalah tautan simbolik milik pengguna lain"},
  };
  const QString usersFile = home.Path() + "/.bash_profile";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.otherOwner && !administrator) continue;
    QDir(home.Path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home.Path()));
    messages.clear();
    const QString made = row.linkAsFolder ? home.Path() + "/elsewhere" : Folder();
    ASSERT_TRUE(QDir().mkpath(made));
    ASSERT_EQ(::chmod(QFile::encodeName(made).constData(), row.mode), 0);
    if (row.linkAsFolder) {
      ASSERT_TRUE(QFile::link(made, Folder()));
      ASSERT_EQ(::lchown(QFile::encodeName(Folder()).constData(), kNobody, kNobody), 0);
    }
    if (row.link != nullptr) {
      ASSERT_TRUE(QFile::link(usersFile, Folder() + '/' + row.link));
    }
    if (row.otherOwner && !row.linkAsFolder) {
      ASSERT_EQ(::lchown(QFile::encodeName(Folder()).constData(), kNobody, kNobody), 0);
    }
    const QStringList before = Everything();

    auto store = Copy();
    store->Load();
    EXPECT_FALSE(store->SetKeeping(true));
    EXPECT_FALSE(store->Keeping());
    store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
    EXPECT_EQ(store->Content().Size(), 1u);
    // Said once for the tick, and for the file that was there at the start.
    ASSERT_FALSE(messages.isEmpty());
    for (const QString& message : messages) {
      EXPECT_EQ(message, "Riwayat tidak dapat dibaca atau disimpan di \"" + FilePath() +
                             "\": " + row.reason +
                             ". Riwayat tetap ada selama program berjalan, tetapi tidak tersimpan "
                             "di komputer ini.");
    }
    EXPECT_EQ(messages.size(), row.link != nullptr && QString(row.link) == "riwayat.json" ? 2 : 1);
    EXPECT_FALSE(QFileInfo::exists(usersFile));
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Mode(made), static_cast<unsigned>(row.mode));
    // Ticked again: another attempt, which says why again.
    messages.clear();
    EXPECT_FALSE(store->SetKeeping(true));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(usersFile));
  }
}

// ---- Where the data folder is -------------------------------------------------------------------

// An environment variable set, or unset, for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name), saved_(qgetenv(name)) {
    if (value == nullptr) {
      qunsetenv(name);
    } else {
      qputenv(name, value);
    }
  }
  ~ScopedVariable() {
    if (saved_.isNull()) {
      qunsetenv(name_);
    } else {
      qputenv(name_, saved_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  QByteArray saved_;
};

struct PlaceRow {
  const char* name;
  const char* dataHome;  // "HOME" stands for the home folder; null for unset
  const char* home;      // "HOME" stands for a temporary folder; null for unset
  const char* expected;  // under the home folder; null for no place at all
};

void PrintTo(const PlaceRow& row, std::ostream* out) {
  *out << row.name;
}

class DataFolder : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(DataFolder, IsAnAbsolutePathOrNone) {
  const PlaceRow& row = GetParam();
  QCoreApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const auto place = [&home](const char* value) -> QByteArray {
    if (value == nullptr) return QByteArray();
    return QByteArray(value).replace("HOME", QFile::encodeName(home.path()));
  };
  const QByteArray homeValue = place(row.home);
  const QByteArray dataHomeValue = place(row.dataHome);
  ScopedVariable homeVariable("HOME", row.home ? homeValue.constData() : nullptr);
  ScopedVariable dataHome("XDG_DATA_HOME", row.dataHome ? dataHomeValue.constData() : nullptr);
  const QString expected = row.expected ? home.path() + QLatin1String(row.expected) : QString();
  EXPECT_EQ(HistoryFilePath().toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    HistoryFile, DataFolder,
    ::testing::Values(
        PlaceRow{"AbsoluteDataHome", "HOME/data", "HOME", "/data/kalandra-amorine/riwayat.json"},
        PlaceRow{"NoDataHome", nullptr, "HOME", "/.local/share/kalandra-amorine/riwayat.json"},
        PlaceRow{"EmptyDataHome", "", "HOME", "/.local/share/kalandra-amorine/riwayat.json"},
        PlaceRow{"RelativeDataHome", "rel/data", "HOME",
                 "/.local/share/kalandra-amorine/riwayat.json"},
        PlaceRow{"RelativeDataHomeWithoutHome", "rel/data", nullptr, nullptr},
        PlaceRow{"NeitherDataHomeNorHome", nullptr, nullptr, nullptr},
        PlaceRow{"RelativeHome", nullptr, "rel", nullptr},
        PlaceRow{"AbsoluteDataHomeWithoutHome", "HOME/data", nullptr,
                 "/data/kalandra-amorine/riwayat.json"}),
    RowName<PlaceRow>);

TEST(HistoryFileWithoutAFolder, KeepsNothingAndSaysWhy) {
  QCoreApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  QTemporaryDir current;
  ASSERT_TRUE(current.isValid());
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(current.path()));
  struct Row {
    const char* name;
    const char* home;  // null for unset
    QString why;
  };
  const Row rows[] = {
      {"NoHome", nullptr, "XDG_DATA_HOME tidak berisi path mutlak dan HOME tidak ditetapkan."},
      {"EmptyHome", "", "XDG_DATA_HOME tidak berisi path mutlak dan HOME tidak ditetapkan."},
      {"RelativeHome", "home", "XDG_DATA_HOME dan HOME tidak berisi path mutlak."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScopedVariable home("HOME", row.home);
    ScopedVariable dataHome("XDG_DATA_HOME", "rel/data");
    HistoryStore store;
    QStringList messages;
    store.ShowMessage = [&messages](const QString& text) { messages.append(text); };
    store.Load();
    EXPECT_FALSE(store.SetKeeping(true));
    EXPECT_FALSE(store.Keeping());
    store.Record(ReportRun{kRudi, true}, kRunTime);
    EXPECT_EQ(store.Content().Size(), 1u);
    EXPECT_EQ(messages,
              QStringList{
                  "Riwayat tidak dapat disimpan karena folder datanya tidak diketahui: " + row.why +
                  " Riwayat tetap ada selama program berjalan, tetapi tidak tersimpan di "
                  "komputer ini."});
    EXPECT_TRUE(QDir(current.path()).isEmpty());
  }
  QDir::setCurrent(saved);
}

// ---- What a write cut short leaves --------------------------------------------------------------

// A lock left by a copy of the program that was killed: its process is gone.
void WriteStaleLock(const QString& path) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  QFile lock(path);
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(child) + "\nkalandra-amorine\n" +
             QSysInfo::machineHostName().toUtf8() + '\n');
}

// Installs `rules` as this process's filter of system calls, behind a test that lets calls made
// for another architecture through untouched. False where no such filter can be set.
bool FilterSystemCalls(std::initializer_list<sock_filter> rules) {
#if defined(__x86_64__)
  constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#else
  return false;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
  std::vector<sock_filter> filter{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  filter.insert(filter.end(), rules);
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#endif
}

// The kernel refuses unnamed files to this process from now on, as file systems without them do
// (some network and FUSE file systems): QSaveFile then writes its new file under a name of its
// own from the start, and a write cut short leaves that file behind. False where no such filter
// can be set.
bool RefuseUnnamedFiles() {
  // openat(…, flags with O_TMPFILE, …) fails with EOPNOTSUPP; everything else is allowed. The
  // flag's own bit, without O_DIRECTORY, which listing a folder sets too.
  constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
  return FilterSystemCalls({
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamed, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  });
}

// Runs `write` in a child process that the kernel kills in the middle of writing the history
// (by the size limit of a file: SIGXFSZ), on a file system without unnamed files, and so leaves
// what a copy of the program killed while writing leaves. False where that cannot be arranged.
bool KillWhileWriting(const std::function<void(HistoryStore& store)>& write) {
  constexpr int kCannot = 77;
  const pid_t child = ::fork();
  if (child == 0) {
    if (!RefuseUnnamedFiles()) ::_exit(kCannot);
    // Room for the lock and little else; no core dump.
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = 300;
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0 || ::setrlimit(RLIMIT_CORE, &noCore) != 0) {
      ::_exit(kCannot);
    }
    HistoryStore store;
    write(store);
    ::_exit(0);  // not killed: the write was not cut short
  }
  EXPECT_GT(child, 0);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return false;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  return true;
}

struct LeftoverRow {
  const char* name;
  bool keeping;    // a history file is there too
  bool switchOff;  // keeping is switched off, rather than the history read at a start
};

void PrintTo(const LeftoverRow& row, std::ostream* out) {
  *out << row.name;
}

class Leftovers : public HistoryFileTest, public ::testing::WithParamInterface<LeftoverRow> {};

TEST_P(Leftovers, OfAWriteCutShortGoAndNoFileOfTheUsers) {
  const LeftoverRow& row = GetParam();
  if (row.keeping) {
    auto first = Copy();
    ASSERT_TRUE(first->SetKeeping(true));
    first->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  }
  ASSERT_TRUE(QDir().mkpath(Folder()));
  // The user's own files beside the history, some named as a temporary file of QSaveFile is.
  const QStringList users{"riwayat.json.backup",  "riwayat.json.abc123",
                          "riwayat.json.Ab3xYz",  "riwayat.json.bak",
                          "riwayat.json.Ab3xYz7", "riwayat.jsonAb3xYz",
                          "catatan.json.Ab3xYz",  "riwayat-disisihkan-20240229-201542.json"};
  for (const QString& name : users) {
    QFile file(Folder() + '/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Read(FilePath()).isEmpty() ? QByteArray("Rudi Hartono 1990-08-17")
                                          : Read(FilePath()));
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  }
  ASSERT_TRUE(QDir().mkpath(Folder() + "/riwayat.json.Folder"));
  QStringList expected;
  for (const QString& name : users) expected.append("kalandra-amorine/" + name);
  expected.append("kalandra-amorine/riwayat.json.Folder");
  if (row.keeping && !row.switchOff) expected.append("kalandra-amorine/riwayat.json");
  expected.append("kalandra-amorine");
  expected.sort();

  // A copy of the program killed in the middle of a write: a later one, or its first.
  const bool killed = KillWhileWriting([&row](HistoryStore& store) {
    store.Load();
    store.Record(MatchRunOf(kRudi, Person("Ani", "Ani Lestari", QDate(1993, 1, 9)), "48.0"),
                 kRunTime.addSecs(60));
    if (!row.keeping) store.SetKeeping(true);
  });
  if (killed) {
    // What it left: its lock, and its new file, cut short, beside what was there, under the
    // note's name.
    QStringList left = Everything();
    for (const QString& name : expected) left.removeOne(name);
    left.removeOne("kalandra-amorine/riwayat.json");
    left.removeOne("kalandra-amorine/riwayat.json.lock");
    const QString cutShort = "kalandra-amorine/riwayat.json.menulis";
    ASSERT_EQ(left, QStringList{cutShort}) << Everything().join(' ').toStdString();
    EXPECT_LT(QFileInfo(home.Path() + '/' + cutShort).size(), 300 + 1);
  } else {
    ASSERT_NO_FATAL_FAILURE(WriteStaleLock(FilePath() + ".lock"));
  }

  auto store = Copy();
  if (row.switchOff) {
    EXPECT_TRUE(store->SetKeeping(false));
  } else {
    store->Load();
  }
  EXPECT_EQ(Everything(), expected);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  if (!killed) GTEST_SKIP() << "no filter for unnamed files here: no write was cut short";
}

INSTANTIATE_TEST_SUITE_P(HistoryFile, Leftovers,
                         ::testing::Values(LeftoverRow{"ReadAtAStart", true, false},
                                           LeftoverRow{"KilledWritingTheFirstFile", false, false},
                                           LeftoverRow{"KeepingSwitchedOff", true, true}),
                         RowName<LeftoverRow>);

// The kernel kills this process when it renames anything from now on: the moment between a
// writer's new file being complete under a name of its own and its taking the history's place.
// False where no such filter can be set.
bool KillAtRename() {
#ifdef SECCOMP_RET_KILL_PROCESS
  constexpr std::uint32_t kKill = SECCOMP_RET_KILL_PROCESS;
#else
  constexpr std::uint32_t kKill = SECCOMP_RET_KILL;
#endif
#ifdef __NR_rename
  constexpr std::uint32_t kRename = __NR_rename;
#else
  constexpr std::uint32_t kRename = __NR_renameat;
#endif
  return FilterSystemCalls({
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kRename, 3, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, kKill),
  });
}

// A copy killed after its new file was whole and before it took the history's place (a kill -9
// then, say) leaves no copy of the history that outlives the next start or switching keeping
// off: whatever it wrote had a name that the next copy knows.
TEST_F(HistoryFileTest, AWriteKilledBeforeItsRenameLeavesNoCopy) {
  struct Row {
    const char* name;
    bool keeping;    // a history file is there before
    bool switchOff;  // keeping is switched off, rather than the history read at a start
  };
  const Row rows[] = {{"TheFirstFile", false, false},
                      {"ALaterFile", true, false},
                      {"ALaterFileThenSwitchedOff", true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QDir(home.Path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home.Path()));
    if (row.keeping) {
      auto first = Copy();
      ASSERT_TRUE(first->SetKeeping(true));
      first->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
    }
    const QByteArray before = Read(FilePath());

    constexpr int kCannot = 77;
    const pid_t child = ::fork();
    if (child == 0) {
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (!KillAtRename()) ::_exit(kCannot);
      HistoryStore store;
      store.Load();
      store.Record(MatchRunOf(kRudi, Person("Ani", "Ani Lestari", QDate(1993, 1, 9)), "48.0"),
                   kRunTime.addSecs(60));
      if (!row.keeping) store.SetKeeping(true);
      ::_exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) GTEST_SKIP() << "no filter here";
    // A writer that needs no rename (one that links its first file into place) has no such
    // moment to be killed in.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) << "status " << status;
    // The old file, if any, is whole.
    EXPECT_EQ(Read(FilePath()), before);

    auto next = Copy();
    if (row.switchOff) {
      EXPECT_TRUE(next->SetKeeping(false));
    } else {
      next->Load();
    }
    QStringList expected{"kalandra-amorine"};
    if (row.keeping && !row.switchOff) expected.append("kalandra-amorine/riwayat.json");
    EXPECT_EQ(Everything(), expected);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A note that names anything this program's writes cannot have left is not this program's: what
// it names stays, whatever it is.
TEST_F(HistoryFileTest, ANoteNamingWhatNoWriteLeavesRemovesNothing) {
  struct Row {
    const char* name;
    const char* noted;
    std::function<void(const QString& named)> make;  // at the noted place
  };
  const auto file = [](qint64 size) {
    return [size](const QString& named) {
      QFile made(named);
      ASSERT_TRUE(made.open(QIODevice::WriteOnly));
      ASSERT_TRUE(made.resize(size));
    };
  };
  const std::vector<Row> rows{
      {"ALinkToTheUsersFile", "riwayat.json.Ab3xYz",
       [this](const QString& named) {
         ASSERT_TRUE(QFile::link(home.Path() + "/catatan.txt", named));
       }},
      {"AFolder", "riwayat.json.Ab3xYz",
       [](const QString& named) { ASSERT_TRUE(QDir().mkpath(named)); }},
      {"AFileLargerThanAHistory", "riwayat.json.Ab3xYz", file(kHistoryFileMostBytes + 1)},
      {"AFileOutsideTheFolder", "../catatan.txt", [](const QString&) {}},
      {"TheHistoryItself", "riwayat.json", [](const QString&) {}},
      {"AFileByAnotherName", "riwayat.json.cadangan", file(10)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QDir(home.Path()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home.Path()));
    {
      QFile users(home.Path() + "/catatan.txt");
      ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    }
    auto first = Copy();
    ASSERT_TRUE(first->SetKeeping(true));
    ASSERT_NO_FATAL_FAILURE(row.make(Folder() + '/' + row.noted));
    QFile note(FilePath() + ".menulis");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(row.noted);
    note.close();
    QStringList expected = Everything();
    expected.removeOne("kalandra-amorine/riwayat.json.menulis");

    auto next = Copy();
    next->Load();
    EXPECT_EQ(Everything(), expected);
    EXPECT_TRUE(next->Keeping());
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// ---- More entries than are kept -----------------------------------------------------------------

QByteArray FileOfMatches(int valid, int invalid) {
  QJsonArray entries;
  for (int n = 0; n < valid; ++n) {
    // Each with another partner, one minute older than the last.
    QJsonObject entry = MatchJson(
        QStringLiteral("m%1").arg(n),
        QDateTime(QDate(2024, 2, 29), QTime(20, 0)).addSecs(-60 * n).toString(Qt::ISODate));
    entry.insert("woman", PersonJson(QStringLiteral("Ani%1").arg(n), "Ani Lestari", "1993-01-09"));
    entries.append(entry);
  }
  for (int n = 0; n < invalid; ++n) {
    entries.append(With(MatchJson(QStringLiteral("bad%1").arg(n)), "percent", "lots"));
  }
  return QJsonDocument(QJsonObject{{"format", "kalandra-amorine-riwayat"},
                                   {"version", 1},
                                   {"file", "f1"},
                                   {"entries", entries}})
      .toJson(QJsonDocument::Compact);
}

TEST_F(HistoryFileTest, EntriesOverTheLimitAreCalledSoNotInvalid) {
  struct Row {
    const char* name;
    int valid;
    int invalid;
    QString message;
  };
  const Row rows[] = {
      {"OverTheLimit", 230, 0,
       "Berkas riwayat berisi 230 entri, lebih dari batas 200 entri. 30 entri terlama dibuang; "
       "200 entri terbaru tetap ada. Berkas aslinya disimpan sebagai \"%ASIDE%\" di folder yang "
       "sama."},
      {"InvalidAndOverTheLimit", 230, 3,
       "Berkas riwayat berisi 3 entri yang tidak sah (misalnya tanggal di luar jangkauan, nama "
       "terlalu panjang atau karakter kendali). Entri itu dibuang. Sisanya 230 entri, lebih dari "
       "batas 200 entri: 30 entri terlama dibuang; 200 entri terbaru tetap ada. Berkas aslinya "
       "disimpan sebagai \"%ASIDE%\" di folder yang sama."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QDir(Folder()).removeRecursively();
    messages.clear();
    WriteFile(FileOfMatches(row.valid, row.invalid));
    auto store = Copy();
    store->Load();
    ASSERT_EQ(store->Content().Size(), History::kLimit);
    EXPECT_EQ(store->Content().Entries().back().id, "m199");
    const QStringList aside = Aside();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(messages, QStringList{QString(row.message).replace("%ASIDE%", aside[0])});
  }
}

// ---- Two copies of the program at once ----------------------------------------------------------

HistoryPerson Partner(const char* nickName) {
  return Person(nickName, QString::fromLatin1(nickName) + " Putri", QDate(1995, 1, 1),
                "Capricorn Girl");
}

QStringList IdsOnFile() {
  auto reader = std::make_unique<HistoryStore>();
  reader->Load();
  return Ids(reader->Content());
}

TEST_F(HistoryFileTest, TwoCopiesLoseNoEntry) {
  auto one = Copy();
  auto two = Copy();
  ASSERT_TRUE(one->SetKeeping(true));
  two->Load();
  const QString a1 = one->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"), kRunTime);
  const QString b1 = two->Record(MatchRunOf(kRudi, Partner("Bela"), "60.0"), kRunTime.addSecs(1));
  const QString a2 = one->Record(MatchRunOf(kRudi, Partner("Cici"), "70.0"), kRunTime.addSecs(2));
  EXPECT_EQ(IdsOnFile(), (QStringList{a2, b1, a1}));
  EXPECT_EQ(Ids(one->Content()), (QStringList{a2, b1, a1}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryFileTest, WhatOneCopyRemovesTheOtherDoesNotBringBack) {
  auto one = Copy();
  auto two = Copy();
  ASSERT_TRUE(one->SetKeeping(true));
  const QString a1 = one->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"), kRunTime);
  const QString a2 = one->Record(MatchRunOf(kRudi, Partner("Bela"), "60.0"), kRunTime.addSecs(1));
  two->Load();
  two->Remove(a1);
  const QString a3 = one->Record(MatchRunOf(kRudi, Partner("Cici"), "70.0"), kRunTime.addSecs(2));
  EXPECT_EQ(IdsOnFile(), (QStringList{a3, a2}));
  EXPECT_EQ(Ids(one->Content()), (QStringList{a3, a2}));

  // "Hapus semua" in one copy takes what it had seen; what it never saw stays.
  two->Clear();
  EXPECT_EQ(IdsOnFile(), QStringList{a3});
  const QString a4 = one->Record(MatchRunOf(kRudi, Partner("Dita"), "80.0"), kRunTime.addSecs(3));
  EXPECT_EQ(IdsOnFile(), (QStringList{a4, a3}));
}

TEST_F(HistoryFileTest, KeepingSwitchedOffInOneCopyIsOffInTheOther) {
  auto one = Copy();
  auto two = Copy();
  ASSERT_TRUE(one->SetKeeping(true));
  two->Load();
  one->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"), kRunTime);
  ASSERT_TRUE(two->SetKeeping(false));
  one->Record(MatchRunOf(kRudi, Partner("Bela"), "60.0"), kRunTime.addSecs(1));
  EXPECT_FALSE(one->Keeping());
  EXPECT_EQ(Everything(), QStringList{"kalandra-amorine"});
  EXPECT_EQ(one->Content().Size(), 2u);
  EXPECT_TRUE(messages.isEmpty());
}

// The ids in the file as it is now, read without taking the lock.
QStringList IdsInFile() {
  QFile file(HistoryFilePath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList ids;
  for (const HistoryEntry& entry : ReadHistoryBytes(file.readAll()).entries) ids.append(entry.id);
  return ids;
}

// Another copy holding the lock for longer than the wait stops nothing: keeping stays on without
// a word, and the runs recorded meanwhile are written at the next change, or when the program
// ends.
TEST_F(HistoryFileTest, RunsRecordedWhileAnotherCopyHoldsTheLockAreWrittenLater) {
  auto one = Copy();
  ASSERT_TRUE(one->SetKeeping(true));
  const QString a1 = one->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"), kRunTime);
  QString a2;
  {
    QLockFile held(FilePath() + ".lock");
    ASSERT_TRUE(held.tryLock(0));
    a2 = one->Record(MatchRunOf(kRudi, Partner("Bela"), "60.0"), kRunTime.addSecs(1));
    EXPECT_TRUE(one->Keeping());
    EXPECT_EQ(IdsInFile(), QStringList{a1});
  }
  const QString a3 = one->Record(MatchRunOf(kRudi, Partner("Cici"), "70.0"), kRunTime.addSecs(2));
  EXPECT_EQ(IdsInFile(), (QStringList{a3, a2, a1}));

  QLockFile held(FilePath() + ".lock");
  ASSERT_TRUE(held.tryLock(0));
  const QString a4 = one->Record(MatchRunOf(kRudi, Partner("Dita"), "80.0"), kRunTime.addSecs(3));
  EXPECT_TRUE(one->Keeping());
  held.unlock();
  one.reset();  // the program ends
  EXPECT_EQ(IdsInFile(), (QStringList{a4, a3, a2, a1}));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(HistoryFileTest, AFileMadeAnewInAnotherCopyRemovesNothingHere) {
  auto one = Copy();
  auto two = Copy();
  ASSERT_TRUE(one->SetKeeping(true));
  two->Load();
  const QString a1 = one->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"), kRunTime);
  // Off and on again there, before this copy writes again: a new file without a1, which is
  // no removal of a1.
  ASSERT_TRUE(two->SetKeeping(false));
  ASSERT_TRUE(two->SetKeeping(true));
  const QString a2 = one->Record(MatchRunOf(kRudi, Partner("Bela"), "60.0"), kRunTime.addSecs(1));
  EXPECT_EQ(IdsOnFile(), (QStringList{a2, a1}));
  EXPECT_TRUE(messages.isEmpty());
}

// ---- Time zones ---------------------------------------------------------------------------------

// The local time zone, for as long as it lives.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : variable_("TZ", zone) { ::tzset(); }
  ~ScopedTimeZone() { ::tzset(); }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  ScopedVariable variable_;
};

QStringList WhenOnFile() {
  QStringList when;
  QFile file(HistoryFilePath());
  if (!file.open(QIODevice::ReadOnly)) return when;
  const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
  for (const QJsonValue& entry : root.value("entries").toArray()) {
    when.append(entry.toObject().value("when").toString());
  }
  return when;
}

// Runs of one history made under two time zones (a laptop that travelled, or two users' clocks)
// list by the moment each happened, and the same pair later on the same day replaces the older.
TEST_F(HistoryFileTest, RunsUnderTwoTimeZonesGoByTheirMoment) {
  QString sintaInJakarta;
  QString aniInJakarta;
  {
    ScopedTimeZone zone("Asia/Jakarta");
    auto jakarta = Copy();
    ASSERT_TRUE(jakarta->SetKeeping(true));
    // 13:00 and 13:30 UTC.
    sintaInJakarta = jakarta->Record(MatchRunOf(kRudi, kSinta, "59.4"),
                                     QDateTime(QDate(2026, 12, 18), QTime(20, 0)));
    aniInJakarta = jakarta->Record(MatchRunOf(kRudi, Partner("Ani"), "50.0"),
                                   QDateTime(QDate(2026, 12, 18), QTime(20, 30, 0, 250)));
    EXPECT_EQ(WhenOnFile(),
              (QStringList{"2026-12-18T20:30:00.250+07:00", "2026-12-18T20:00:00.000+07:00"}));
  }
  QString report;
  QString sintaInNewYork;
  {
    ScopedTimeZone zone("America/New_York");
    auto newYork = Copy();
    newYork->Load();
    // 14:00 and 14:15 UTC: later than both, though their clock says morning.
    report = newYork->Record(ReportRun{kRudi, true}, QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    sintaInNewYork = newYork->Record(MatchRunOf(kRudi, kSinta, "59.4"),
                                     QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
    EXPECT_EQ(Ids(newYork->Content()), (QStringList{sintaInNewYork, report, aniInJakarta}));
    EXPECT_EQ(WhenOnFile(),
              (QStringList{"2026-12-18T09:15:00.000-05:00", "2026-12-18T09:00:00.000-05:00",
                           "2026-12-18T20:30:00.250+07:00"}));
  }
  // Read anywhere, each keeps its own clock's day and time.
  ScopedTimeZone zone("Asia/Kolkata");
  auto next = Copy();
  next->Load();
  EXPECT_EQ(Ids(next->Content()), (QStringList{sintaInNewYork, report, aniInJakarta}));
  const HistoryEntry& ani = next->Content().Entries()[2];
  EXPECT_EQ(ani.when.date(), QDate(2026, 12, 18));
  EXPECT_EQ(ani.when.time(), QTime(20, 30, 0, 250));
  EXPECT_EQ(ani.when.toUTC(), QDateTime(QDate(2026, 12, 18), QTime(13, 30, 0, 250), Qt::UTC));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Files written before the offset was: their times are the local time of the reader.
TEST_F(HistoryFileTest, TimesWithoutAnOffsetReadAsLocalTime) {
  ScopedTimeZone zone("America/New_York");
  WriteFile(FileWith({With(MatchJson("old", "2024-02-29T23:30:00"), "woman",
                           PersonJson("Ani", "Ani Lestari", "1993-01-09")),
                      With(MatchJson("new", "2024-03-01T09:00:00.500+07:00"), "woman",
                           PersonJson("Bela", "Bela Putri", "1995-01-01"))}));
  auto store = Copy();
  store->Load();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  const HistoryEntry* old = store->Content().Find("old");
  const HistoryEntry* added = store->Content().Find("new");
  ASSERT_NE(old, nullptr);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(old->when, QDateTime(QDate(2024, 2, 29), QTime(23, 30)));
  EXPECT_EQ(old->when.offsetFromUtc(), -5 * 3600);
  EXPECT_EQ(added->when.offsetFromUtc(), 7 * 3600);
  // 02:00 UTC on 1 March, before the old one's 04:30.
  EXPECT_EQ(Ids(store->Content()).mid(0, 2), (QStringList{"old", "new"}));
}

}  // namespace
}  // namespace amorine
