#include "engine/match.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace amorine {
namespace {

struct GapCase {
  const char* name;
  std::int32_t a;
  std::int32_t b;
  std::int32_t threshold;
  std::int32_t mirror;
  std::int32_t gap;
};

constexpr GapCase kGapCases[] = {
    {"SameDay", 5, 5, 15, 31, 0},
    {"DayGapBelowThreshold", 17, 5, 15, 31, 12},
    {"DayGapAtThresholdIsKept", 1, 16, 15, 31, 15},
    {"DayGapAboveThresholdIsMirrored", 1, 17, 15, 31, 15},
    {"DaysThirtyApartAreClose", 31, 1, 15, 31, 1},
    {"MonthsElevenApartFoldBelowZero", 1, 12, 6, 7, -4},
    {"MonthsSevenApart", 1, 8, 6, 7, 0},
    {"YearsTwoApart", 1980, 1982, 35, 71, 2},
    {"YearsACenturyApart", 1900, 2000, 35, 71, -29},
    {"InitialsBAndS", 'B', 'S', 13, 26, 9},
    {"InitialByte201AgainstA", 201, 'A', 13, 26, -110},
    // Arguments far outside the calendar must not overflow.
    {"ExtremeArguments", -2147483647 - 1, 2147483647, 0, 0, 1},
};

TEST(FoldedGap, Examples) {
  for (const GapCase& c : kGapCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FoldedGap(c.a, c.b, c.threshold, c.mirror), c.gap);
    EXPECT_EQ(FoldedGap(c.b, c.a, c.threshold, c.mirror), c.gap) << "with a and b swapped";
  }
}

struct Person {
  std::string_view fullName;
  std::string_view nickName;
  Date birthDate;
};

struct MatchCase {
  const char* name;
  Person man;
  Person woman;
  std::int32_t overall;
  std::optional<AspectScores> aspects;  // only where the figures are known
};

constexpr Person kAndi{"Andi Wijaya", "Andi", {1975, 1, 1}};
constexpr Person kRina{"Rina Kartika", "Rina", {1975, 1, 1}};

const MatchCase kMatchCases[] = {
    // Leo with Pisces; every term of the sum is spelled out in the comment of each aspect.
    {"SampleCouple",
     {"Budi Santoso", "Budi", {1980, 8, 17}},
     {"Sari Dewi", "Sari", {1982, 3, 5}},
     529,
     AspectScores{623, 621, 564, 567, 474, 564, 587, 561, 544}},
    // Capricorn with Capricorn, every date closeness at its maximum.
    {"SameBirthDate", kAndi, kRina, 793, AspectScores{927, 883, 638, 926, 775, 832, 878, 872, 922}},
    // Months eleven apart score high; position 1 is clamped.
    {"MonthsElevenApart",
     kAndi,
     {"Rina Kartika", "Rina", {1975, 12, 1}},
     582,
     AspectScores{1000, 752, 586, 847, 878, 612, 678, 657, 942}},
    // A year gap of 100 folds to -29, closeness 64.
    {"ACenturyApart",
     {"Andi Wijaya", "Andi", {1900, 1, 1}},
     {"Rina Kartika", "Rina", {2000, 1, 1}},
     809,
     AspectScores{1000, 949, 944, 1000, 952, 832, 960, 930, 1000}},
    // Virgo with Virgo has neither weight nor rank.
    {"VirgoWithVirgo",
     {"Joko", "Joko", {1990, 9, 10}},
     {"Joko", "Joko", {1991, 9, 20}},
     109,
     AspectScores{586, 182, 466, 315, 522, 40, 227, 201, 376}},
    // Initials 136 apart give closeness 123; the overall score is not clamped.
    {"NonAsciiInitialIsNotClamped",
     {"\xC9mil Varo", "Emil", {1975, 1, 1}},
     {"Anna Maria", "Anna", {1975, 1, 1}},
     1074,
     std::nullopt},
    // Initials use the raw byte: '1' (49) against 'R' is 33 apart, closeness 20, term 46.
    {"DigitInitial", {"1ndi Wijaya", "Andi", {1975, 1, 1}}, kRina, 830, std::nullopt},
    // A space (32) against 'R' is 50 apart, closeness 37, term 85.
    {"SpaceInitial", {" ndi Wijaya", "Andi", {1975, 1, 1}}, kRina, 869, std::nullopt},
    // An empty name counts as initial byte 0: 82 apart, closeness 69, term 159.
    {"EmptyFullName", {"", "Andi", {1975, 1, 1}}, kRina, 943, std::nullopt},
};

AspectScores Garbage() {
  AspectScores aspects;
  aspects.fill(-123456789);
  return aspects;
}

std::int32_t Match(const Person& man, const Person& woman, AspectScores& aspects) {
  return ComputeMatch(man.fullName, man.nickName, man.birthDate, woman.fullName, woman.nickName,
                      woman.birthDate, aspects);
}

TEST(ComputeMatch, Examples) {
  for (const MatchCase& c : kMatchCases) {
    SCOPED_TRACE(c.name);
    AspectScores aspects = Garbage();
    EXPECT_EQ(Match(c.man, c.woman, aspects), c.overall);
    if (c.aspects) {
      EXPECT_EQ(aspects, *c.aspects);
    }
    for (std::int64_t aspect : aspects) {
      EXPECT_GE(aspect, 0);
      EXPECT_LE(aspect, 1000);
    }
  }
}

TEST(ComputeMatch, CaseOfTheNamesDoesNotMatter) {
  AspectScores upper = Garbage();
  AspectScores lower = Garbage();
  const std::int32_t overallUpper =
      Match({"ANDI WIJAYA", "ANDI", {1975, 1, 1}}, {"RINA KARTIKA", "RINA", {1975, 1, 1}}, upper);
  const std::int32_t overallLower =
      Match({"andi wijaya", "andi", {1975, 1, 1}}, {"rina kartika", "rina", {1975, 1, 1}}, lower);
  EXPECT_EQ(overallUpper, 793);
  EXPECT_EQ(overallLower, 793);
  EXPECT_EQ(lower, upper);
}

// Overall and positions 5 and 6 only use symmetric terms.
TEST(ComputeMatch, SwappingThePeopleKeepsTheSymmetricScores) {
  for (const MatchCase& c : kMatchCases) {
    SCOPED_TRACE(c.name);
    AspectScores forward = Garbage();
    AspectScores backward = Garbage();
    EXPECT_EQ(Match(c.man, c.woman, forward), Match(c.woman, c.man, backward));
    EXPECT_EQ(forward[4], backward[4]);
    EXPECT_EQ(forward[5], backward[5]);
  }
}

// With each nickname starting its own full name at equal lengths, the cross pairings compare the
// same characters either way round, so nothing changes at all.
TEST(ComputeMatch, SwappingMatchingNicknamesChangesNothing) {
  AspectScores forward = Garbage();
  AspectScores backward = Garbage();
  const Person rina{"Rina Kartika", "Rina", {1975, 12, 1}};
  EXPECT_EQ(Match(kAndi, rina, forward), 582);
  EXPECT_EQ(Match(rina, kAndi, backward), 582);
  EXPECT_EQ(forward, backward);
}

}  // namespace
}  // namespace amorine
