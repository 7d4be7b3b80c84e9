// The history on Windows: where it is kept, and that it is written, read back and removed there,
// with Windows' own locking and replacing of files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "core/history_file.h"
#include "tests/core/history_test_runs.h"

namespace amorine {
namespace {

const QDateTime kRunTime(QDate(2024, 2, 29), QTime(20, 15, 42));
const HistoryPerson kRudi = Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17));
const HistoryPerson kSinta =
    Person("Sinta", "Sinta Dewi", QDate(1992, 5, 3), QStringLiteral("Taurus Girl"));

// %APPDATA% is the user's roaming application data, in the user's own profile.
TEST(HistoryOnWindows, IsKeptInTheUsersApplicationDataFolder) {
  QCoreApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
  ASSERT_FALSE(appData.isEmpty());
  EXPECT_EQ(HistoryFilePath().toLower(),
            (appData + QStringLiteral("/kalandra-amorine/riwayat.json")).toLower());
  EXPECT_TRUE(HistoryFilePath().startsWith(QDir::homePath(), Qt::CaseInsensitive))
      << HistoryFilePath().toStdString();
}

TEST(HistoryOnWindows, IsWrittenReadBackAndRemovedWhenSwitchedOff) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QString path = home.filePath(QStringLiteral("kalandra-amorine/riwayat.json"));
  QStringList messages;
  const auto copy = [&] {
    auto store = std::make_unique<HistoryStore>(path);
    store->ShowMessage = [&](const QString& text) { messages.append(text); };
    return store;
  };

  auto first = copy();
  ASSERT_TRUE(first->SetKeeping(true));
  first->Record(MatchRunOf(kRudi, kSinta, "59.4"), kRunTime);
  // A second write replaces the file that the first one made.
  first->Record(ReportRun{kSinta, false}, kRunTime.addSecs(61));

  auto next = copy();
  EXPECT_TRUE(next->Keeping());
  next->Load();
  ASSERT_EQ(next->Content().Entries().size(), 2u);
  ASSERT_NE(next->Content().Entries()[1].Match(), nullptr);
  EXPECT_EQ(next->Content().Entries()[1].Match()->percent, "59.4");
  ASSERT_NE(next->Content().Entries()[0].Report(), nullptr);
  EXPECT_EQ(next->Content().Entries()[0].Report()->person.fullName, "Sinta Dewi");

  EXPECT_TRUE(next->SetKeeping(false));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{});
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

}  // namespace
}  // namespace amorine
