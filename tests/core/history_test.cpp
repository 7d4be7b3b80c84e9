#include "core/history.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "tests/core/history_test_runs.h"

namespace amorine {
namespace {

// ---- Recording: which second run replaces the first -------------------------------------------

struct RecordRow {
  const char* name;
  HistoryEntry first;
  HistoryEntry second;
  bool replaced;  // only the second is left; otherwise both are, newest first
};

void PrintTo(const RecordRow& row, std::ostream* out) {
  *out << row.name;
}

class Recording : public ::testing::TestWithParam<RecordRow> {};

TEST_P(Recording, ReplacesTheSameRunOfTheSameDayOnly) {
  const RecordRow& row = GetParam();
  History history;
  history.Add(row.first);
  history.Add(row.second);
  if (row.replaced) {
    EXPECT_EQ(Ids(history), QStringList{row.second.id});
  } else {
    EXPECT_EQ(Ids(history), (QStringList{row.second.id, row.first.id}));
  }
}

const QDateTime kMorning(QDate(2024, 2, 29), QTime(9, 0));
const QDateTime kEvening(QDate(2024, 2, 29), QTime(21, 30));
const QDateTime kNextMorning(QDate(2024, 3, 1), QTime(9, 0));

const HistoryPerson kRudi = Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17));
const HistoryPerson kSinta = Person("Sinta", "Sinta Dewi", QDate(1992, 5, 3));
const HistoryPerson kAni = Person("Ani", "Ani Lestari", QDate(1993, 1, 9));

HistoryPerson WithBirthDate(HistoryPerson person, QDate date) {
  person.birthDate = date;
  return person;
}

INSTANTIATE_TEST_SUITE_P(
    History, Recording,
    ::testing::Values(
        RecordRow{"SamePairSameDay", MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
                  MatchEntry("b", kEvening, kRudi, kSinta, "59.4"), true},
        RecordRow{"SamePairNextDay", MatchEntry("a", kEvening, kRudi, kSinta, "59.4"),
                  MatchEntry("b", kNextMorning, kRudi, kSinta, "59.4"), false},
        RecordRow{"NamesDifferInCaseAndBlanksOnly",
                  MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
                  MatchEntry("b", kEvening, Person(" rudi ", "RUDI  Hartono", kRudi.birthDate),
                             kSinta, "61.0"),
                  true},
        RecordRow{
            "OtherBirthDate", MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
            MatchEntry("b", kEvening, kRudi, WithBirthDate(kSinta, QDate(1992, 5, 4)), "48.2"),
            false},
        RecordRow{"OtherPartner", MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
                  MatchEntry("b", kEvening, kRudi, kAni, "70.1"), false},
        RecordRow{"SidesSwapped", MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
                  MatchEntry("b", kEvening, kSinta, kRudi, "52.0"), false},
        RecordRow{"ReportSamePersonSameDay", ReportEntry("a", kMorning, kRudi, true),
                  ReportEntry("b", kEvening, kRudi, true), true},
        RecordRow{"ReportOtherBoyOrGirl", ReportEntry("a", kMorning, kRudi, true),
                  ReportEntry("b", kEvening, kRudi, false), false},
        RecordRow{"ReportSamePersonNextDay", ReportEntry("a", kEvening, kRudi, true),
                  ReportEntry("b", kNextMorning, kRudi, true), false},
        RecordRow{"ReportBesideMatchOfSameName", MatchEntry("a", kMorning, kRudi, kSinta, "59.4"),
                  ReportEntry("b", kEvening, kRudi, true), false}),
    RowName<RecordRow>);

TEST(History, AnOlderRunComingLaterLeavesTheNewerOne) {
  // Merging with another copy's file can bring the older of two equal runs second.
  History history;
  history.Add(MatchEntry("newer", kEvening, kRudi, kSinta, "59.4"));
  history.Add(MatchEntry("older", kMorning, kRudi, kSinta, "59.4"));
  EXPECT_EQ(Ids(history), QStringList{"newer"});
}

TEST(History, RecordGivesEachRunItsOwnIdNewestFirst) {
  History history;
  const QString first = history.Record(MatchRunOf(kRudi, kSinta, "59.4"), kMorning);
  const QString second = history.Record(ReportRun{kAni, false}, kEvening);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_NE(first, second);
  EXPECT_EQ(Ids(history), (QStringList{second, first}));
  ASSERT_NE(history.Find(first), nullptr);
  EXPECT_EQ(history.Find(first)->Match()->percent, "59.4");
  EXPECT_EQ(history.Find(second)->Report()->person.nickName, "Ani");
}

TEST(History, KeepsTheNewest200) {
  History history;
  QStringList ids;
  for (int n = 0; n < 205; ++n) {
    // Each run with another partner, one minute after the last.
    const HistoryPerson partner =
        Person(QStringLiteral("Partner%1").arg(n), QStringLiteral("Partner Nomor %1").arg(n),
               QDate(1990, 1, 1));
    ids.prepend(history.Record(MatchRunOf(kRudi, partner, "50.0"), kMorning.addSecs(60 * n)));
  }
  ASSERT_EQ(history.Size(), History::kLimit);
  EXPECT_EQ(Ids(history), ids.mid(0, 200));
  EXPECT_EQ(history.Find(ids.last()), nullptr);  // the oldest went first
}

TEST(History, KeepsRunsInTheOrderOfTheirTimeWhateverTheOrderTheyCome) {
  History history;
  history.Add(
      MatchEntry("noon", QDateTime(QDate(2024, 2, 29), QTime(12, 0)), kRudi, kSinta, "59.4"));
  history.Add(MatchEntry("night", kEvening, kRudi, kAni, "70.1"));
  history.Add(ReportEntry("morning", kMorning, kSinta, false));
  EXPECT_EQ(Ids(history), (QStringList{"night", "noon", "morning"}));
}

TEST(History, RemovesOneOrAll) {
  History history;
  history.Add(MatchEntry("a", kMorning, kRudi, kSinta, "59.4"));
  history.Add(MatchEntry("b", kEvening, kRudi, kAni, "70.1"));
  EXPECT_FALSE(history.Remove("unknown"));
  EXPECT_TRUE(history.Remove("a"));
  EXPECT_EQ(Ids(history), QStringList{"b"});
  history.Clear();
  EXPECT_TRUE(history.IsEmpty());
}

// ---- Sorting ------------------------------------------------------------------------------------

struct SortRow {
  const char* name;
  HistoryOrder order;
  QStringList ids;
};

void PrintTo(const SortRow& row, std::ostream* out) {
  *out << row.name;
}

class Sorting : public ::testing::TestWithParam<SortRow> {
 protected:
  // Newest first: r2 (report), m100 (100.0), tie2 (61.0), r1 (report), m99 (99.9), tie1 (61.0),
  // m1074 (107.4, above 100 % as some names give).
  static History Sample() {
    History history;
    const auto at = [](int hour) { return QDateTime(QDate(2024, 2, 29), QTime(hour, 0)); };
    history.Add(MatchEntry("m1074", at(8), kRudi, Person("Elin", "Elin Yusuf", QDate(2000, 1, 1)),
                           "107.4"));
    history.Add(MatchEntry("tie1", at(9), kRudi, kSinta, "61.0"));
    history.Add(MatchEntry("m99", at(10), kRudi, kAni, "99.9"));
    history.Add(ReportEntry("r1", at(11), kRudi, true));
    history.Add(MatchEntry("tie2", at(12), kSinta, kRudi, "61.0"));
    history.Add(MatchEntry("m100", at(13), kAni, kRudi, "100.0"));
    history.Add(ReportEntry("r2", at(14), kSinta, false));
    return history;
  }
};

TEST_P(Sorting, ListsInTheChosenOrder) {
  const History history = Sample();
  QStringList ids;
  for (const HistoryEntry* entry : history.Sorted(GetParam().order)) ids.append(entry->id);
  EXPECT_EQ(ids, GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    History, Sorting,
    ::testing::Values(SortRow{"Terbaru",
                              HistoryOrder::Newest,
                              {"r2", "m100", "tie2", "r1", "m99", "tie1", "m1074"}},
                      // By the number, not the text ("100.0" before "99.9"); equal ones newest
                      // first; reports have no percentage and follow, newest first.
                      SortRow{"Tertinggi",
                              HistoryOrder::Highest,
                              {"m1074", "m100", "m99", "tie2", "tie1", "r2", "r1"}}),
    RowName<SortRow>);

// ---- The best-match rule ------------------------------------------------------------------------

struct BestRow {
  const char* name;
  std::vector<HistoryEntry> entries;  // any order
  QStringList lines;                  // BestMatches(), in order
};

void PrintTo(const BestRow& row, std::ostream* out) {
  *out << row.name;
}

class BestMatchRule : public ::testing::TestWithParam<BestRow> {};

TEST_P(BestMatchRule, NamesTheBestPartnerOfAnyNameWithSeveral) {
  History history;
  for (const HistoryEntry& entry : GetParam().entries) history.Add(entry);
  QStringList lines;
  for (const BestMatch& best : history.BestMatches()) lines.append(BestMatchText(best));
  EXPECT_EQ(lines, GetParam().lines);
}

QDateTime Day(int day) {
  return QDateTime(QDate(2024, 3, day), QTime(20, 0));
}

// How names are compared: by nickname, ignoring letter case and blanks at the ends or doubled
// inside, but not accents; the full name and the birth date do not count, for the line names
// nicknames only and two "Rudi" read as one person.
INSTANTIATE_TEST_SUITE_P(
    History, BestMatchRule,
    ::testing::Values(
        BestRow{"OnePartnerOnly", {MatchEntry("a", Day(1), kRudi, kSinta, "59.4")}, {}},
        BestRow{"SamePartnerOnOtherDays",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 MatchEntry("b", Day(2), kRudi, kSinta, "59.4")},
                {}},
        BestRow{"TwoPartners",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 MatchEntry("b", Day(2), kRudi, kAni, "48.0")},
                {"Kecocokan tertinggi untuk Rudi: Sinta (59.4 %)"}},
        BestRow{"EitherSideCounts",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 MatchEntry("b", Day(2), kAni, kRudi, "72.5")},
                {"Kecocokan tertinggi untuk Rudi: Ani (72.5 %)"}},
        BestRow{"ByNumberNotText",
                {MatchEntry("a", Day(1), kRudi, kSinta, "99.9"),
                 MatchEntry("b", Day(2), kRudi, kAni, "100.0")},
                {"Kecocokan tertinggi untuk Rudi: Ani (100.0 %)"}},
        BestRow{"EqualPercentagesNewestWins",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 MatchEntry("b", Day(2), kRudi, kAni, "59.4")},
                {"Kecocokan tertinggi untuk Rudi: Ani (59.4 %)"}},
        BestRow{"CaseAndBlanksIgnoredNewestSpellingShown",
                {MatchEntry("a", Day(1), Person("rudi", "rudi hartono", QDate(1990, 8, 17)), kSinta,
                            "59.4"),
                 MatchEntry("b", Day(2), Person(" RUDI ", "Rudi Hartono", QDate(1990, 8, 17)), kAni,
                            "48.0")},
                {"Kecocokan tertinggi untuk RUDI: Sinta (59.4 %)"}},
        BestRow{"PartnersComparedTheSameWay",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 MatchEntry("b", Day(2), kRudi, Person("SINTA", "Sinta Dewi", QDate(1992, 5, 3)),
                            "60.0")},
                {}},
        BestRow{"AccentsCount",
                {MatchEntry("a", Day(1), Person("Andre", "Andre Wijaya", QDate(1990, 1, 1)), kSinta,
                            "59.4"),
                 MatchEntry("b", Day(2), Person("André", "André Wijaya", QDate(1990, 1, 1)), kAni,
                            "48.0")},
                {}},
        BestRow{"FullNameAndBirthDateIgnored",
                {MatchEntry("a", Day(1), Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17)), kSinta,
                            "59.4"),
                 MatchEntry("b", Day(2), Person("Rudi", "Rudi Salim", QDate(1988, 2, 2)), kAni,
                            "65.3")},
                {"Kecocokan tertinggi untuk Rudi: Ani (65.3 %)"}},
        BestRow{"ReportsDoNotCount",
                {MatchEntry("a", Day(1), kRudi, kSinta, "59.4"),
                 ReportEntry("b", Day(2), kRudi, true), ReportEntry("c", Day(3), kAni, false)},
                {}},
        BestRow{"MostPartnersFirst",
                {MatchEntry("a", Day(1), kSinta, kAni, "30.0"),
                 MatchEntry("b", Day(2), kSinta, kRudi, "40.0"),
                 MatchEntry("c", Day(3), kRudi, kAni, "50.0"),
                 MatchEntry("d", Day(4), kRudi, Person("Dewi", "Dewi Sartika", QDate(1994, 4, 4)),
                            "45.0")},
                {"Kecocokan tertinggi untuk Rudi: Ani (50.0 %)",
                 "Kecocokan tertinggi untuk Ani: Rudi (50.0 %)",
                 "Kecocokan tertinggi untuk Sinta: Rudi (40.0 %)"}}),
    RowName<BestRow>);

TEST(History, BestMatchForOneName) {
  History history;
  history.Add(MatchEntry("a", Day(1), kRudi, kSinta, "59.4"));
  history.Add(MatchEntry("b", Day(2), kRudi, kAni, "48.0"));
  const std::optional<BestMatch> rudi = history.BestMatchFor(" rudi");
  ASSERT_TRUE(rudi.has_value());
  EXPECT_EQ(rudi->entryId, "a");
  EXPECT_EQ(rudi->partners, 2);
  EXPECT_FALSE(history.BestMatchFor("Sinta").has_value());
}

// ---- Percentages --------------------------------------------------------------------------------

TEST(History, PercentTenthsReadsOnlyWhatTheScreenShows) {
  struct Row {
    const char* text;
    std::optional<std::int64_t> tenths;
  };
  const Row rows[] = {
      {"59.4", 594},
      {"0.0", 0},
      {"100.0", 1000},
      {"214748364.7", 2147483647},
      {"1074.0", 10740},
      {"", std::nullopt},
      {"59", std::nullopt},
      {".4", std::nullopt},
      {"59.45", std::nullopt},
      {"-1.0", std::nullopt},
      {"5a.4", std::nullopt},
      {"59,4", std::nullopt},
      {"1234567890.0", std::nullopt},
      {" 59.4", std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(PercentTenths(QString::fromUtf8(row.text)), row.tenths) << row.text;
  }
  EXPECT_EQ(PercentText(MatchRunOf(kRudi, kSinta, "59.4")), "59.4 %");
}

// ---- Merging with another copy's file -----------------------------------------------------------

struct MergeRow {
  const char* name;
  QStringList mine;    // ids here, each its own pair, newer letters later in the day
  QStringList onFile;  // ids in the file now
  QStringList synced;  // ids in the file when this copy last read or wrote it
  QStringList merged;
};

void PrintTo(const MergeRow& row, std::ostream* out) {
  *out << row.name;
}

class Merging : public ::testing::TestWithParam<MergeRow> {};

// Entry "x" of the tables: a match of Rudi with partner "x" at 'x' o'clock past 9 a.m.
HistoryEntry Lettered(const QString& id) {
  const int hour = 9 + (id.at(0).unicode() - u'a');
  return MatchEntry(
      id, QDateTime(QDate(2024, 2, 29), QTime(hour, 0)), kRudi,
      Person(QStringLiteral("Partner") + id, QStringLiteral("Partner ") + id, QDate(1990, 1, 1)),
      "50.0");
}

TEST_P(Merging, LosesNoEntryAndBringsNoRemovedOneBack) {
  const MergeRow& row = GetParam();
  History history;
  for (const QString& id : row.mine) history.Add(Lettered(id));
  std::vector<HistoryEntry> onFile;
  for (const QString& id : row.onFile) onFile.push_back(Lettered(id));
  history.MergeFile(onFile, QSet<QString>(row.synced.begin(), row.synced.end()));
  EXPECT_EQ(Ids(history), row.merged);
}

INSTANTIATE_TEST_SUITE_P(
    History, Merging,
    ::testing::Values(
        MergeRow{"FirstLook", {"b"}, {"a", "c"}, {}, {"c", "b", "a"}},
        MergeRow{"NewOnBothSides", {"a", "b"}, {"a", "c"}, {"a"}, {"c", "b", "a"}},
        MergeRow{"RemovedHereStaysRemoved", {"b"}, {"a", "b"}, {"a", "b"}, {"b"}},
        MergeRow{"RemovedThereGoesHere", {"a", "b"}, {"b"}, {"a", "b"}, {"b"}},
        MergeRow{"ClearedHereKeepsTheOtherCopysNewOnes", {}, {"a", "b", "c"}, {"a", "b"}, {"c"}},
        MergeRow{"BothRemovedTheSame", {"b"}, {"b"}, {"a", "b"}, {"b"}}),
    RowName<MergeRow>);

TEST(History, MergingKeepsTheNewerOfTheSameRunFromBothCopies) {
  History history;
  history.Add(MatchEntry("here", kMorning, kRudi, kSinta, "59.4"));
  history.MergeFile({MatchEntry("there", kEvening, kRudi, kSinta, "59.4")}, {});
  EXPECT_EQ(Ids(history), QStringList{"there"});
}

}  // namespace
}  // namespace amorine
