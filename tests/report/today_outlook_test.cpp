#include "report/today_outlook.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/name_affinity.h"
#include "report/report.h"

namespace amorine {
namespace {

using Sums =
    std::array<std::int32_t, 5>;  // Keberuntungan, Kesehatan, Keuangan, Pergaulan, LoveStory

std::array<const std::vector<std::string>*, 5> TodaySections(const ReportSections& s) {
  return {&s.Keberuntungan, &s.Kesehatan, &s.Keuangan, &s.Pergaulan, &s.LoveStory};
}

// The line below each header, or "" when the section holds its header alone.
std::array<std::string, 5> OutlookLines(const ReportSections& s) {
  std::array<std::string, 5> lines;
  const auto sections = TodaySections(s);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    EXPECT_GE(sections[i]->size(), 1u);
    EXPECT_LE(sections[i]->size(), 2u);
    if (sections[i]->size() == 2) lines[i] = sections[i]->back();
  }
  return lines;
}

std::array<std::string, 5> OutlookLines(const TodayOutlookInput& input) {
  ReportSections s{{}, {}, {"h"}, {"h"}, {"h"}, {"h"}, {"h"}};
  AppendTodayOutlook(input, s);
  return OutlookLines(s);
}

TEST(TodayOutlook, WorkedExample) {
  // Same first letter, affinity 50.
  ASSERT_EQ(NameAffinity("Kartika Sari", "Kata"), 50);
  const Date birthday{1975, 1, 1};
  const Date today{2025, 12, 14};

  const TodayOutlookInput input{birthday, today, 112, 'K', 'K', 50};
  EXPECT_EQ(TodayOutlookSums(input), (Sums{58, 52, 46, 43, 41}));
  EXPECT_EQ(TodayOutlookBands(input), (Sums{14, 10, 9, 8, 10}));

  ReportSections s;
  BuildPersonalityReport("Kartika Sari", "Kata", birthday, s, true, today);
  EXPECT_EQ(s.Keberuntungan,
            (std::vector<std::string>{"o> Keberuntungan :", "     Seperti yang diharapkan"}));
  EXPECT_EQ(s.Kesehatan, (std::vector<std::string>{"o> Kesehatan :",
                                                   "     Kamu dalam kondisi puncak hari ini"}));
  EXPECT_EQ(s.Keuangan, (std::vector<std::string>{"o> Keuangan :", "     Lagi makmur"}));
  EXPECT_EQ(s.Pergaulan,
            (std::vector<std::string>{"o> Pergaulan :", "     Ada masalah sama teman dekat"}));
  EXPECT_EQ(s.LoveStory, (std::vector<std::string>{"o> Love Story :", "     Hari-hari biasa"}));
}

TEST(TodayOutlook, RankTables) {
  const std::array<std::int32_t, 16> dayRanks = {5, 3,  6,  9, 2,  11, 8, 13,
                                                 0, 15, 12, 1, 14, 10, 7, 4};
  for (std::int32_t gap = 0; gap < 16; ++gap) EXPECT_EQ(DayGapRank(gap), dayRanks[gap]) << gap;
  const std::array<std::int32_t, 7> monthRanks = {3, 6, 10, 12, 1, 9, 4};
  for (std::int32_t gap = 0; gap < 7; ++gap) EXPECT_EQ(MonthGapRank(gap), monthRanks[gap]) << gap;

  // Gaps no table row holds.
  for (const std::int32_t gap : {-4, -3, -2, -1, 7, 100, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(MonthGapRank(gap), 7) << gap;
  }
  for (const std::int32_t gap : {-1, 16, 31, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(DayGapRank(gap), 0) << gap;
  }
}

TEST(TodayOutlook, MonthGaps) {
  // Everything but the month fixed: day, year and initial gaps 0, affinity 0, weight 0, so the
  // sums are 45, 52, 54, 42, 52 plus each section's month term.
  struct Case {
    std::uint16_t birthMonth;
    std::uint16_t todayMonth;
    Sums sums;
  };
  const Case cases[] = {
      {1, 1, {57, 59, 57, 45, 55}},   // gap 0, rank 3
      {1, 4, {51, 55, 47, 35, 45}},   // gap 3, rank 12: -54 / 7 is -7, not -8
      {1, 5, {49, 54, 60, 48, 58}},   // gap 4, rank 1
      {1, 7, {45, 52, 56, 44, 54}},   // gap 6 stays 6, rank 4
      {1, 8, {57, 59, 57, 45, 55}},   // gap 7 folds to 0
      {1, 9, {59, 61, 53, 41, 51}},   // gap 8 folds to -1: rank 7, -9 / 7 is -1
      {1, 11, {63, 63, 53, 41, 51}},  // gap 10 folds to -3
      {1, 12, {65, 64, 53, 41, 51}},  // gap 11 folds to -4
      {12, 1, {65, 64, 53, 41, 51}},  // the same gap counted backwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.birthMonth << " against " << c.todayMonth);
    const TodayOutlookInput input{
        {2000, c.birthMonth, 1}, {2000, c.todayMonth, 1}, 909, 'A', 'A', 0};
    EXPECT_EQ(TodayOutlookSums(input), c.sums);
  }
}

TEST(TodayOutlook, FoldedGapsThatMeetTheSameSums) {
  const TodayOutlookInput base{{2000, 1, 1}, {2000, 1, 1}, 112, 'A', 'A', 50};
  struct Case {
    const char* name;
    TodayOutlookInput a;
    TodayOutlookInput b;
  };
  auto with = [&](Date birthday, Date today, unsigned char full, unsigned char nick) {
    TodayOutlookInput input = base;
    input.birthday = birthday;
    input.today = today;
    input.fullNameInitial = full;
    input.nickNameInitial = nick;
    return input;
  };
  const Case cases[] = {
      {"DayGap16Like15", with({2000, 1, 1}, {2000, 1, 17}, 'A', 'A'),
       with({2000, 1, 1}, {2000, 1, 16}, 'A', 'A')},
      {"DayGap30Like1", with({2000, 1, 31}, {2000, 1, 1}, 'A', 'A'),
       with({2000, 1, 2}, {2000, 1, 1}, 'A', 'A')},
      {"MonthGap7Like0", with({2000, 2, 1}, {2000, 9, 1}, 'A', 'A'),
       with({2000, 2, 1}, {2000, 2, 1}, 'A', 'A')},
      {"YearGap71Like0", with({1950, 1, 1}, {2021, 1, 1}, 'A', 'A'),
       with({1950, 1, 1}, {1950, 1, 1}, 'A', 'A')},
      {"LowerCaseLetterLikeUpperCase", with({2000, 1, 1}, {2000, 1, 1}, 'k', 'K'),
       with({2000, 1, 1}, {2000, 1, 1}, 'K', 'K')},
      {"AAndZLikeNeighbours", with({2000, 1, 1}, {2000, 1, 1}, 'A', 'z'),
       with({2000, 1, 1}, {2000, 1, 1}, 'A', 'B')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TodayOutlookSums(c.a), TodayOutlookSums(c.b));
  }
}

TEST(TodayOutlook, LetterTerm) {
  // Initials 13 apart give a letter term of 0, so the difference of the sums is the letter term.
  struct Case {
    const char* name;
    unsigned char full;
    unsigned char nick;
    Sums terms;
  };
  const Case cases[] = {
      {"Same", 'K', 'K', {7, 12, 22, 12, 12}},
      {"LowerAndUpper", 'k', 'K', {7, 12, 22, 12, 12}},
      {"AAndZ", 'A', 'Z', {6, 11, 20, 11, 11}},                     // 25 folds to 1
      {"DigitAndLetter", '1', 'A', {1, 2, 5, 2, 2}},                // 16 folds to 10
      {"AccentedNotUpperCased", 0xE9, 0xC9, {10, 17, 32, 17, 17}},  // 32 folds to -6
      {"FarApart", 255, '!', {112, 192, 353, 192, 192}},            // 222 folds to -196
      {"FarApartSwapped", '!', 255, {112, 192, 353, 192, 192}},
  };
  const TodayOutlookInput gap13{{2000, 1, 1}, {2000, 1, 1}, 112, 'A', 'N', 50};
  const Sums base = TodayOutlookSums(gap13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TodayOutlookInput input = gap13;
    input.fullNameInitial = c.full;
    input.nickNameInitial = c.nick;
    const Sums sums = TodayOutlookSums(input);
    Sums terms{};
    for (std::size_t i = 0; i < terms.size(); ++i) terms[i] = sums[i] - base[i];
    EXPECT_EQ(terms, c.terms);
  }
}

TEST(TodayOutlook, FarApartInitialsLeaveEveryHeaderAlone) {
  for (const Date birthday : {Date{1975, 1, 1}, Date{1990, 9, 10}, Date{2000, 6, 30}}) {
    for (const Date today : {Date{2025, 12, 14}, Date{1991, 9, 20}, Date{1, 1, 1}}) {
      SCOPED_TRACE(testing::Message()
                   << "born " << birthday.year << "-" << birthday.month << "-" << birthday.day
                   << ", today " << today.year << "-" << today.month << "-" << today.day);
      ReportSections s;
      BuildPersonalityReport("\xFFzra", "!Ezra", birthday, s, true, today);
      for (const auto* section : TodaySections(s)) EXPECT_EQ(section->size(), 1u);
      EXPECT_EQ(s.SifatUmum.size(), 8u);
    }
  }
}

TEST(TodayOutlook, VirgoWithVirgoHasNoWeight) {
  ASSERT_EQ(NameAffinity("Joko", "Joko"), 25);
  ReportSections s;
  BuildPersonalityReport("Joko", "Joko", {1990, 9, 10}, s, true, {1991, 9, 20});
  EXPECT_EQ(OutlookLines(s), (std::array<std::string, 5>{
                                 "     Jangan takut untuk mencoba",  // 38 / 4
                                 "     Banyak olah raga dong !",     // 34 / 5
                                 "     Ada pemasukan lumayan",       // 36 / 5
                                 "     Biasa lah, heboh",            // 28 / 5
                                 "     Agak kaku",                   // 32 / 4
                             }));
}

TEST(TodayOutlook, BandTableEdges) {
  // Every other term 0 (apart from the rank month term of 2 in the last three sections), so the
  // affinity works as a dial to every edge of the band tables. Real affinities stay in 1..99.
  struct Case {
    std::int32_t affinity;
    std::array<std::string, 5> lines;
  };
  const Case cases[] = {
      {0,
       {"", "     Hati-hati, banyak gangguan", "     Sangat buruk, berhati-hatilah !",
        "     Gaul dong, jangan diam saja !", "     Ada cobaan, kamu harus tabah menghadapinya"}},
      {34,
       {"     Faktor luck kurang", "     Hati-hati, banyak gangguan",
        "     Kurang baik, berhati-hatilah !", "     Ada masalah", "     Jangan terlalu cemburu"}},
      {834,
       {"     Tak terduga", "     Everything's fine", "     Lumayan, bisa nambah tabungan",
        "     Jangan terbawa emosi", "     Situasi mendukung"}},
      {867,
       {"", "     Sangat baik", "     Nabung dong !", "     Jangan terbawa emosi",
        "     Situasi mendukung"}},
      {910,
       {"", "     Ya, begitulah", "     Kantong tebal",
        "     Gaul sih boleh, tapi harus pandai atur waktu", "     Saatnya berterus-terang"}},
      {1230, {"", "", "", "", "     All just perfect !"}},
      {1280, {"", "", "", "", ""}},
      {-1000, {"", "", "", "", ""}},  // negative bands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.affinity);
    const TodayOutlookInput input{{2000, 1, 1}, {2035, 7, 10}, 909, 'A', 'N', c.affinity};
    EXPECT_EQ(OutlookLines(input), c.lines);
  }
}

}  // namespace
}  // namespace amorine
