#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/date.h"
#include "report/report.h"

namespace amorine {
namespace {

using Lines = std::vector<std::string>;

bool operator==(const ReportSections& a, const ReportSections& b) {
  return a.SifatUmum == b.SifatUmum && a.WarnaFavorit == b.WarnaFavorit &&
         a.Keberuntungan == b.Keberuntungan && a.Kesehatan == b.Kesehatan &&
         a.Keuangan == b.Keuangan && a.Pergaulan == b.Pergaulan && a.LoveStory == b.LoveStory;
}

std::vector<const Lines*> TodaySections(const ReportSections& s) {
  return {&s.Keberuntungan, &s.Kesehatan, &s.Keuangan, &s.Pergaulan, &s.LoveStory};
}

ReportSections Build(std::string_view fullName, std::string_view nickName, Date birthday,
                     bool isBoy, Date today) {
  ReportSections s;
  BuildPersonalityReport(fullName, nickName, birthday, s, isBoy, today);
  return s;
}

constexpr Date kToday{2025, 12, 14};

// One birth date per sign, indexed by sign 1..12.
constexpr Date kBirthdayOfSign[13] = {
    {},
    {1990, 1, 10},
    {1990, 2, 10},
    {1990, 3, 10},
    {1990, 4, 10},
    {1990, 5, 10},
    {1990, 6, 10},
    {1990, 7, 10},
    {1990, 8, 10},
    {1990, 9, 10},
    {1990, 10, 10},
    {1990, 11, 10},
    {1990, 12, 10},
};

TEST(ReportBuilder, EverySectionStartsWithItsHeader) {
  const ReportSections s = Build("Budi Santoso", "Budi", {1980, 8, 17}, true, kToday);
  EXPECT_EQ(s.SifatUmum.at(0), "o> Sifat Umum :");
  EXPECT_EQ(s.WarnaFavorit.at(0), "o> Warna Favorit :");
  EXPECT_EQ(s.Keberuntungan.at(0), "o> Keberuntungan :");
  EXPECT_EQ(s.Kesehatan.at(0), "o> Kesehatan :");
  EXPECT_EQ(s.Keuangan.at(0), "o> Keuangan :");
  EXPECT_EQ(s.Pergaulan.at(0), "o> Pergaulan :");
  EXPECT_EQ(s.LoveStory.at(0), "o> Love Story :");
}

TEST(ReportBuilder, LineCountsForEverySignAndSex) {
  for (std::int32_t sign = 1; sign <= 12; ++sign) {
    for (const bool isBoy : {true, false}) {
      SCOPED_TRACE(testing::Message() << "sign " << sign << (isBoy ? " boy" : " girl"));
      const ReportSections s = Build("Sari Dewi", "Sari", kBirthdayOfSign[sign], isBoy, kToday);
      EXPECT_EQ(s.SifatUmum.size(), 8u);
      EXPECT_EQ(s.WarnaFavorit.size(), 2u);
      for (const Lines* today : TodaySections(s)) {
        EXPECT_GE(today->size(), 1u);
        EXPECT_LE(today->size(), 2u);
      }
    }
  }
}

TEST(ReportBuilder, BirthSignPicksTheProfile) {
  struct Case {
    const char* name;
    Date birthday;
    const char* firstTrait;
  };
  const Case cases[] = {
      {"Capricorn", {1975, 1, 1}, "   -> Berambisi tinggi"},
      {"Capricorn again at the year's end", {1975, 12, 31}, "   -> Berambisi tinggi"},
      {"Leo", {1980, 8, 17}, "   -> Dominan dan kuat"},
      {"Pisces", {1982, 3, 5}, "   -> Peduli terhadap masalah spiritual dan filsafat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The profile does not depend on today's date.
    for (const Date today : {Date{2025, 12, 14}, Date{2000, 2, 29}, Date{1, 1, 1}}) {
      SCOPED_TRACE(testing::Message()
                   << "today " << today.year << "-" << today.month << "-" << today.day);
      const ReportSections s = Build("Andi", "Andi", c.birthday, true, today);
      EXPECT_EQ(s.SifatUmum.at(1), c.firstTrait);
    }
  }
}

TEST(ReportBuilder, SexChangesOnlyTheProfileLines) {
  for (std::int32_t sign = 1; sign <= 12; ++sign) {
    SCOPED_TRACE(sign);
    const ReportSections boy = Build("Rina Kartika", "Rina", kBirthdayOfSign[sign], true, kToday);
    const ReportSections girl = Build("Rina Kartika", "Rina", kBirthdayOfSign[sign], false, kToday);
    EXPECT_NE(boy.SifatUmum, girl.SifatUmum);
    EXPECT_EQ(boy.WarnaFavorit != girl.WarnaFavorit, sign == 9);
    const auto boyToday = TodaySections(boy);
    const auto girlToday = TodaySections(girl);
    for (std::size_t i = 0; i < boyToday.size(); ++i) EXPECT_EQ(*boyToday[i], *girlToday[i]);
  }
}

TEST(ReportBuilder, NicknameLeavesTheProfileAlone) {
  const ReportSections a = Build("Kartika Sari", "Karo", {1990, 5, 10}, false, kToday);
  const ReportSections b = Build("Kartika Sari", "Tika", {1990, 5, 10}, false, kToday);
  EXPECT_EQ(a.SifatUmum, b.SifatUmum);
  EXPECT_EQ(a.WarnaFavorit, b.WarnaFavorit);
}

TEST(ReportBuilder, SecondRunReplacesEverything) {
  const ReportSections fresh = Build("Kartika Sari", "Kata", {1990, 7, 10}, true, kToday);

  ReportSections reused = Build("Budi Santoso", "Budi", {1980, 8, 17}, false, {2001, 6, 1});
  reused.Keberuntungan.push_back("left over");
  BuildPersonalityReport("Kartika Sari", "Kata", {1990, 7, 10}, reused, true, kToday);
  EXPECT_TRUE(reused == fresh);

  BuildPersonalityReport("Kartika Sari", "Kata", {1990, 7, 10}, reused, true, kToday);
  EXPECT_TRUE(reused == fresh);
}

TEST(ReportBuilder, OnlyInitialsAndAffinityOfTheNamesCount) {
  // Same first letters, both pairs with affinity 50.
  const ReportSections a = Build("Kartika Sari", "Karo", {1975, 1, 1}, true, kToday);
  const ReportSections b = Build("Kartika Sari", "Kata", {1975, 1, 1}, true, kToday);
  EXPECT_TRUE(a == b);
}

TEST(ReportBuilder, ConvenienceOverloadUsesTodaysDate) {
  ReportSections implicit;
  Date before{};
  Date after{};
  // Retry if the date changes under the call (a run across midnight).
  do {
    before = Today();
    BuildPersonalityReport("Dewi Lestari", "Dewi", {1995, 4, 2}, implicit, false);
    after = Today();
  } while (before.year != after.year || before.month != after.month || before.day != after.day);
  EXPECT_TRUE(implicit == Build("Dewi Lestari", "Dewi", {1995, 4, 2}, false, before));
}

TEST(ReportBuilder, EmptyNamesCountAsInitialZero) {
  // The screen never passes an empty name; the builder treats one like a name of a single byte 0
  // (which has the same affinity) instead of reading past its end.
  const std::string_view zero("\0", 1);
  const Date birthday{1990, 3, 10};
  const ReportSections empty = Build("", "", birthday, true, kToday);
  EXPECT_TRUE(empty == Build(zero, zero, birthday, true, kToday));
  EXPECT_EQ(empty.SifatUmum.size(), 8u);
  EXPECT_EQ(empty.WarnaFavorit.size(), 2u);
  const ReportSections oneEmpty = Build("Budi", "", birthday, true, kToday);
  EXPECT_EQ(oneEmpty.SifatUmum, empty.SifatUmum);
  for (const Lines* today : TodaySections(oneEmpty)) EXPECT_LE(today->size(), 2u);
}

}  // namespace
}  // namespace amorine
