// Whatever the window can record, a later start reads back: every character a name box holds, at
// the shortest and the longest name, whatever way it came in, both people of a match and both
// kinds of report, birth dates at the pickers' first and last day and runs on the first and last
// day the history holds, written by the history's writer and read by its reader. A run on a day
// the file cannot hold is not recorded, with one message, so the next start finds nothing amiss.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/count_up.h"
#include "core/history_file.h"
#include "core/texts.h"
#include "engine/match.h"
#include "tests/support/private_data_home.h"
#include "tests/ui/support/main_window_fixture.h"
#include "tests/ui/support/name_box_ways.h"
#include "ui/history/history_actions.h"
#include "ui/widgets/western_text.h"

namespace {

using amorine::HistoryEntry;
using amorine::HistoryPerson;
using amorine::HistoryStore;

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// `length` characters of `from`, starting at `start` and going round.
QString Cycle(const QString& from, qsizetype start, qsizetype length) {
  QString text;
  for (qsizetype i = 0; i < length; ++i) text += from[(start + i) % from.size()];
  return text;
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size();
}

void ExpectSamePerson(const HistoryPerson& read, const HistoryPerson& written) {
  EXPECT_EQ(read.fullName, written.fullName);
  EXPECT_EQ(read.nickName, written.nickName);
  EXPECT_EQ(read.birthDate, written.birthDate);
  EXPECT_EQ(read.signCaption, written.signCaption);
}

// Every field of every entry, in order.
void ExpectSameEntries(const std::vector<HistoryEntry>& read,
                       const std::vector<HistoryEntry>& written) {
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t n = 0; n < read.size(); ++n) {
    SCOPED_TRACE("entry " + std::to_string(n) + " " + written[n].id.toStdString());
    EXPECT_EQ(read[n].id, written[n].id);
    EXPECT_EQ(read[n].when, written[n].when);
    if (const amorine::MatchRun* match = written[n].Match()) {
      ASSERT_NE(read[n].Match(), nullptr);
      ExpectSamePerson(read[n].Match()->man, match->man);
      ExpectSamePerson(read[n].Match()->woman, match->woman);
      EXPECT_EQ(read[n].Match()->percent, match->percent);
      EXPECT_EQ(read[n].Match()->aspects, match->aspects);
    } else {
      ASSERT_NE(read[n].Report(), nullptr);
      ExpectSamePerson(read[n].Report()->person, written[n].Report()->person);
      EXPECT_EQ(read[n].Report()->isBoy, written[n].Report()->isBoy);
    }
  }
}

// The file at `path` read as the next start reads it: without a problem and without a word, with
// `written` in it.
void ExpectReadBack(const QString& path, const std::vector<HistoryEntry>& written) {
  const amorine::HistoryFileContent content = amorine::ReadHistoryBytes(Read(path));
  EXPECT_EQ(content.problem, amorine::HistoryFileContent::Problem::None);
  EXPECT_EQ(content.dropped, 0);
  ExpectSameEntries(content.entries, written);

  QStringList messages;
  HistoryStore next(path);
  next.ShowMessage = [&messages](const QString& text) { messages.append(text); };
  next.Load();
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(next.Keeping());
  ExpectSameEntries(next.Content().Entries(), written);
}

const QDate kFirstDay = amorine::kFirstHistoryDate;
const QDate kLastDay = amorine::kLastHistoryDate;

// Characters the name filter refuses whole, which must never reach a name box by any way.
const QString kRefused[] = {U("\xF0\x9F\x98\x80"), U("王"), U("שלום"), QString(QChar(0xD800))};

// A window that keeps its history on disk: the file is there before it starts, in a data folder
// of the test's own.
class RecordedRunsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataHome.IsValid());
    path = amorine::HistoryFilePath();
    ASSERT_TRUE(Write(path, amorine::HistoryFileBytes({}, QStringLiteral("first-file"))));
    MainWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
    store = &driver->PartOf<amorine::HistoryActions>().Store();
    ASSERT_EQ(store->Path(), path);
  }

  void TearDown() override {
    // Before the data folder goes.
    driver.reset();
    window.reset();
  }

  // Every character a name box holds as it is. Only characters of the Western set can be: the
  // filter turns any other into Western letters or refuses it (its own test goes through all of
  // Unicode), so each of the set's 256 is tried in a real box.
  QString AdmittedCharacters() {
    auto* box = Find<QLineEdit>("txtNama1a");
    QString admitted;
    for (int byte = 0; byte < 256; ++byte) {
      const QString c = amorine::FromWesternBytes(std::string(1, static_cast<char>(byte)));
      box->setText(c);
      if (box->text() == c) admitted += c;
    }
    box->setText(QString());
    return admitted;
  }

  // Puts `text` into the empty box `name` by `way`, after trying a character the filter refuses
  // the same way, which must leave no trace.
  void Enter(const char* name, NameBoxWay way, const QString& text, const QString& refused) {
    SCOPED_TRACE(std::string(name) + " by " + WayName(way));
    auto* box = Find<QLineEdit>(name);
    box->setText(QString());
    AddText(box, way, refused);
    AddText(box, way, text);
    EXPECT_EQ(box->text(), text);
  }

  // Clicks the heart and ticks the run to its end.
  void Run(const char* heart) {
    messages.clear();
    Click(heart);
    ASSERT_TRUE(window->RunActive()) << heart;
    TickRunToEnd();
    ASSERT_FALSE(window->RunActive());
  }

  PrivateDataHome dataHome;  // made before SetUp makes the window, so its history lives here
  QString path;
  const HistoryStore* store = nullptr;
};

// The property over every record the window can make, through the window itself: the characters
// a name box holds are spread over names of the longest length (and the shortest), each box filled
// by another way, the dates at the pickers' ends and the runs on the first and last day the
// history holds.
TEST_F(RecordedRunsTest, WhateverTheWindowRecordsTheNextStartReadsBack) {
  const QString admitted = AdmittedCharacters();
  // The 256 less the 33 control characters, the five bytes the set leaves undefined and the
  // soft hyphen, an invisible format character.
  ASSERT_EQ(admitted.size(), 256 - 33 - 5 - 1);

  std::size_t runs = 0;
  std::size_t turn = 0;  // picks the way and the refused character of each box in turn
  qsizetype start = 0;
  const auto enter = [&](const char* box, qsizetype length) {
    const NameBoxWay way = kNameBoxWays[turn % std::size(kNameBoxWays)];
    const QString& refused = kRefused[turn % std::size(kRefused)];
    ++turn;
    ASSERT_NO_FATAL_FAILURE(Enter(box, way, Cycle(admitted, start, length), refused));
    start += length;
  };
  const QDate days[] = {kFirstDay, kLastDay, kToday};
  const auto rounds = [&admitted](qsizetype perRound) {
    return std::max<qsizetype>(4, (admitted.size() + perRound - 1) / perRound);
  };

  // Matches at the longest names until every character has been in one, then one at the
  // shortest; the man born on the first day and the woman on the last, then the other way round.
  EnterScreen(ScreenMode::Match);
  const qsizetype matches = rounds(40 + 15 + 40 + 15);
  for (qsizetype round = 0; round <= matches; ++round) {
    SCOPED_TRACE("match " + std::to_string(round));
    const bool shortest = round == matches;
    // A second later than the last run, on another day: each run has a moment of its own.
    clock = QDateTime(days[round % 3], clock.time().addSecs(1));
    enter("txtNama1a", shortest ? 3 : 40);
    enter("txtNama1b", shortest ? 3 : 15);
    enter("txtNama2a", shortest ? 3 : 40);
    enter("txtNama2b", shortest ? 3 : 15);
    Find<QDateEdit>("tglLahir1")->setDate(round % 2 == 0 ? kFirstDay : kLastDay);
    Find<QDateEdit>("tglLahir2")->setDate(round % 2 == 0 ? kLastDay : kFirstDay);
    ASSERT_NO_FATAL_FAILURE(Run("imgHeart"));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(store->Content().Size(), ++runs);
  }

  // Reports the same way, a boy's and a girl's by turns.
  EnterScreen(ScreenMode::Personality);
  start = 0;
  const qsizetype reports = rounds(40 + 40);
  for (qsizetype round = 0; round <= reports; ++round) {
    SCOPED_TRACE("report " + std::to_string(round));
    const bool shortest = round == reports;
    const bool boy = round % 2 == 0;
    // A second later than the last run, on another day: each run has a moment of its own.
    clock = QDateTime(days[round % 3], clock.time().addSecs(1));
    Click(boy ? "imgCowok" : "imgCewek");
    enter("txtFullName", shortest ? 3 : 40);
    enter("txtNickName", shortest ? 3 : 40);
    Find<QDateEdit>("dtpBirthday")->setDate(round % 4 < 2 ? kLastDay : kFirstDay);
    ASSERT_NO_FATAL_FAILURE(Run("imgTunggal"));
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(store->Content().Size(), ++runs);
    // Entries go by the time of their run: the new one is found by its name.
    const amorine::ReportRun* report = nullptr;
    for (const HistoryEntry& entry : store->Content().Entries()) {
      if (entry.Report() != nullptr &&
          entry.Report()->person.fullName == Find<QLineEdit>("txtFullName")->text()) {
        report = entry.Report();
      }
    }
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->isBoy, boy);
    EXPECT_EQ(report->person.nickName, Find<QLineEdit>("txtNickName")->text());
  }

  ASSERT_TRUE(store->Keeping());
  ExpectReadBack(path, store->Content().Entries());
}

// The same property without the window's runs, for every character at once: each character a
// name box holds makes names of the shortest and the longest length of every box, in a match of
// either person and a report of either kind, recorded as the screens record them (the engine's
// figures, the signs' captions) on the first and the last days the history holds, and the whole
// written by the store and read by a later one.
TEST_F(RecordedRunsTest, EveryRecordOfEveryCharacterReadsBack) {
  const QString admitted = AdmittedCharacters();
  ASSERT_FALSE(admitted.isEmpty());
  const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/every-character");
  const QString file = folder + QStringLiteral("/riwayat.json");

  // Each record its own day, from the first day on and from the last day back, so that none
  // replaces another; batches within the history's limit.
  int day = 0;
  const auto when = [&day] {
    const int n = day++;
    return n % 2 == 0 ? QDateTime(kFirstDay.addDays(n / 2), QTime(0, 0))
                      : QDateTime(kLastDay.addDays(-(n / 2)), QTime(23, 59, 59, 999));
  };
  const auto person = [](const QString& fullName, const QString& nickName, const QDate& birthday,
                         bool isBoy) {
    return amorine::RunPerson{fullName, nickName, birthday, amorine::SignCaption(birthday, isBoy)};
  };

  auto writer = std::make_unique<HistoryStore>(file);
  std::size_t recorded = 0;
  const auto check = [&] {
    ASSERT_TRUE(writer->SetKeeping(true));
    ExpectReadBack(file, writer->Content().Entries());
    ASSERT_TRUE(writer->SetKeeping(false));
    writer = std::make_unique<HistoryStore>(file);
  };
  const auto record = [&](auto run, const QDateTime& at) {
    const std::size_t before = writer->Content().Size();
    EXPECT_FALSE(writer->Record(run, at).isEmpty());
    EXPECT_EQ(writer->Content().Size(), before + 1);
    ++recorded;
    if (writer->Content().Size() + 4 > amorine::History::kLimit) check();
  };

  for (const QChar c : admitted) {
    SCOPED_TRACE(QString(c).toStdString() + " U+" + QString::number(c.unicode(), 16).toStdString());
    for (const bool longest : {false, true}) {
      const QString full(longest ? amorine::kMostFullNameLength : 3, c);
      const QString nick(longest ? amorine::kMostMatchNickNameLength : 3, c);
      const QString reportNick(longest ? amorine::kMostReportNickNameLength : 3, c);
      const QString other(longest ? 3 : amorine::kMostFullNameLength, QLatin1Char('x'));
      for (const bool manFirst : {false, true}) {
        amorine::MatchCard card;
        card.man = person(manFirst ? full : other, nick, manFirst ? kFirstDay : kLastDay, true);
        card.woman = person(manFirst ? other : full, QString(nick.size(), QLatin1Char('y')),
                            manFirst ? kLastDay : kFirstDay, false);
        amorine::AspectScores aspects{};
        const std::int32_t score = amorine::ComputeMatch(
            amorine::ToWesternBytes(card.man.fullName), amorine::ToWesternBytes(card.man.nickName),
            {static_cast<std::uint16_t>(card.man.birthDate.year()),
             static_cast<std::uint16_t>(card.man.birthDate.month()),
             static_cast<std::uint16_t>(card.man.birthDate.day())},
            amorine::ToWesternBytes(card.woman.fullName),
            amorine::ToWesternBytes(card.woman.nickName),
            {static_cast<std::uint16_t>(card.woman.birthDate.year()),
             static_cast<std::uint16_t>(card.woman.birthDate.month()),
             static_cast<std::uint16_t>(card.woman.birthDate.day())},
            aspects);
        card.percent = QString::fromStdString(amorine::MatchResultText(score));
        card.aspects = aspects;
        record(amorine::MatchRun(card), when());
      }
      for (const bool boy : {true, false}) {
        const QDate birthday = boy ? kFirstDay : kLastDay;
        record(amorine::ReportRun{person(full, reportNick, birthday, boy), boy},
               when());
      }
    }
  }
  check();
  EXPECT_EQ(recorded, 8u * static_cast<std::size_t>(admitted.size()));
}

// A clock beyond the year 9999 (or before the year 100) gives a day the file cannot hold: the run
// shows its result but is not recorded, and the user is told once; the file stays as it was and
// the next start reads it without a word. The history's first and last days are recorded.
TEST_F(RecordedRunsTest, ARunOnADayTheFileCannotHoldIsNotRecordedAndSaysSo) {
  struct Row {
    QDate today;
    QString message;  // empty: recorded
  };
  const auto refusal = [](const char* year) {
    return QStringLiteral(
               "Hasil ini tidak dicatat dalam riwayat karena tanggal komputer menunjukkan tahun "
               "%1, sedangkan riwayat hanya dapat mencatat tanggal dari tahun 100 sampai 9999. "
               "Periksalah tanggal dan jam komputer ini.")
        .arg(QLatin1String(year));
  };
  const Row rows[] = {
      {QDate(10003, 5, 1), refusal("10003")},
      {QDate(10000, 1, 1), refusal("10000")},
      {QDate(99, 12, 31), refusal("99")},
      {kLastDay, {}},
      {kFirstDay, {}},
  };
  std::size_t kept = 0;
  for (const Row& row : rows) {
    for (const ScreenMode screen : {ScreenMode::Match, ScreenMode::Personality}) {
      SCOPED_TRACE(QString::number(row.today.year()).toStdString());
      clock = QDateTime(row.today, clock.time().addSecs(1));
      const QByteArray before = Read(path);
      if (screen == ScreenMode::Match) {
        ASSERT_NO_FATAL_FAILURE(RunMatch(kBudi, kSari));
      } else {
        ASSERT_NO_FATAL_FAILURE(RunReport(kBudi));
      }
      if (row.message.isEmpty()) {
        EXPECT_TRUE(messages.empty());
        ++kept;
        ASSERT_EQ(store->Content().Size(), kept);
        EXPECT_TRUE(std::any_of(
            store->Content().Entries().begin(), store->Content().Entries().end(),
            [&row](const HistoryEntry& entry) { return entry.when.date() == row.today; }));
      } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Kalandra Amorine 2.5");
        EXPECT_EQ(messages[0].text, row.message);
        EXPECT_EQ(store->Content().Size(), kept);
        EXPECT_EQ(Read(path), before);
        // The result is on display all the same.
        EXPECT_TRUE(Find(screen == ScreenMode::Match ? "shpTampilan" : "blkPersonal")->isVisible());
      }
      messages.clear();
    }
  }
  ExpectReadBack(path, store->Content().Entries());
}

}  // namespace
