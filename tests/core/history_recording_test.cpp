// What the history records: only what its file can hold, so that whatever the writer writes the
// reader reads back. A run it cannot hold is refused with one message rather than written in a
// form the next start calls damaged.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "core/history.h"
#include "core/history_file.h"
#include "tests/core/history_test_runs.h"

namespace amorine {
namespace {

const HistoryPerson kRudi = Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17));
const HistoryPerson kSinta = Person("Sinta", "Sinta Dewi", QDate(1992, 5, 3), "Taurus Girl");
const MatchRun kMatch = MatchRunOf(kRudi, kSinta, QStringLiteral("59.4"));
const ReportRun kReport{kSinta, false};
const QTime kNoon(12, 0);

QString YearMessage(int year) {
  return QStringLiteral(
             "Hasil ini tidak dicatat dalam riwayat karena tanggal komputer menunjukkan tahun %1, "
             "sedangkan riwayat hanya dapat mencatat tanggal dari tahun 100 sampai 9999. "
             "Periksalah tanggal dan jam komputer ini.")
      .arg(year);
}

const QString kContentMessage =
    QStringLiteral("Hasil ini tidak dicatat dalam riwayat karena isinya tidak dapat disimpan.");

TEST(History, RecordsRunsOnTheFirstAndLastDayItHoldsAndNoneBeyond) {
  History history;
  EXPECT_FALSE(history.Record(kMatch, QDateTime(kFirstHistoryDate, QTime(0, 0))).isEmpty());
  EXPECT_FALSE(
      history.Record(kReport, QDateTime(kLastHistoryDate, QTime(23, 59, 59, 999))).isEmpty());
  for (const QDateTime& when :
       {QDateTime(QDate(10003, 5, 1), kNoon), QDateTime(kLastHistoryDate.addDays(1), QTime(0, 0)),
        QDateTime(kFirstHistoryDate.addDays(-1), QTime(23, 59)), QDateTime()}) {
    SCOPED_TRACE(when.toString().toStdString());
    EXPECT_TRUE(history.Record(kMatch, when).isEmpty());
    EXPECT_TRUE(history.Record(kReport, when).isEmpty());
  }
  EXPECT_EQ(history.Size(), 2u);
}

// Keeping on, a file in place: a run it cannot hold leaves the history and the file as they were,
// says why once, and the next start reads the file without a word.
TEST(HistoryStoreRecording, ARunTheFileCannotHoldIsRefusedWithOneMessage) {
  struct Row {
    const char* name;
    std::function<QString(HistoryStore&)> record;
    QString message;
  };
  const Row rows[] = {
      {"a clock in the year 10003",
       [](HistoryStore& store) {
         return store.Record(kMatch, QDateTime(QDate(10003, 5, 1), kNoon));
       },
       YearMessage(10003)},
      {"a report in the year 10000",
       [](HistoryStore& store) {
         return store.Record(kReport, QDateTime(QDate(10000, 1, 1), kNoon));
       },
       YearMessage(10000)},
      {"a clock before the year 100",
       [](HistoryStore& store) {
         return store.Record(kReport, QDateTime(QDate(99, 12, 31), kNoon));
       },
       YearMessage(99)},
      {"no date at all", [](HistoryStore& store) { return store.Record(kMatch, QDateTime()); },
       kContentMessage},
      {"a character no name box holds",
       [](HistoryStore& store) {
         return store.Record(MatchRunOf(Person(QString::fromUtf8("Budi\xF0\x9F\x98\x80"),
                                               "Budi Santoso", QDate(1990, 1, 1)),
                                        kSinta, QStringLiteral("59.4")),
                             QDateTime(QDate(2024, 2, 29), kNoon));
       },
       kContentMessage},
      {"a name longer than its box",
       [](HistoryStore& store) {
         return store.Record(ReportRun{Person("Budi", QString(41, 'B'), QDate(1990, 1, 1)), true},
                             QDateTime(QDate(2024, 2, 29), kNoon));
       },
       kContentMessage},
  };

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("riwayat.json"));
  QStringList messages;
  HistoryStore store(path);
  store.ShowMessage = [&messages](const QString& text) { messages.append(text); };
  ASSERT_TRUE(store.SetKeeping(true));
  ASSERT_FALSE(store.Record(kMatch, QDateTime(QDate(2024, 2, 29), kNoon)).isEmpty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray kept = file.readAll();
  file.close();

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    EXPECT_TRUE(row.record(store).isEmpty());
    EXPECT_EQ(messages, QStringList{row.message});
    EXPECT_EQ(store.Content().Size(), 1u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kept);
    file.close();
  }

  messages.clear();
  HistoryStore next(path);
  next.ShowMessage = [&messages](const QString& text) { messages.append(text); };
  next.Load();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_EQ(next.Content().Size(), 1u);
}

}  // namespace
}  // namespace amorine
