#include "engine/sign_pairs.h"

#include <gtest/gtest.h>

#include <map>

namespace amorine {
namespace {

std::int32_t Code(std::int32_t first, std::int32_t second) {
  return first * 100 + second;
}

struct PairCase {
  const char* name;
  std::int32_t code;
  std::int32_t weight;
  std::int32_t rank;
};

constexpr PairCase kPairCases[] = {
    {"CapricornWithLeo", 108, 840, 9},
    {"LeoWithCapricorn", 801, 840, 9},
    {"AriesWithCancerIsLowest", 407, 300, 1},
    {"LeoWithPisces", 803, 460, 4},
    {"CapricornWithCapricorn", 101, 680, 6},
    {"CapricornWithSagitarius", 112, 460, 2},
    {"SagitariusWithSagitarius", 1212, 460, 4},
    {"VirgoWithVirgoHasNoEntry", 909, 0, 0},
    // Anything that is not two signs 1..12.
    {"Zero", 0, 0, 0},
    {"FirstSignOnly", 100, 0, 0},
    {"SecondSignOnly", 12, 0, 0},
    {"SecondHalfThirteen", 113, 0, 0},
    {"FirstHalfThirteen", 1301, 0, 0},
    {"TwelveWithNoSecondSign", 1200, 0, 0},
    {"JustAboveTheLastPair", 1213, 0, 0},
    {"Negative", -101, 0, 0},
    {"Largest", 2147483647, 0, 0},
    {"Smallest", -2147483647 - 1, 0, 0},
};

TEST(SignPairs, GradesOfKnownCodes) {
  for (const PairCase& c : kPairCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PairWeight(c.code), c.weight);
    EXPECT_EQ(PairRank(c.code), c.rank);
  }
}

TEST(SignPairs, BothTablesAreSymmetric) {
  for (std::int32_t a = 1; a <= 12; ++a) {
    for (std::int32_t b = 1; b <= 12; ++b) {
      SCOPED_TRACE(Code(a, b));
      EXPECT_EQ(PairWeight(Code(a, b)), PairWeight(Code(b, a)));
      EXPECT_EQ(PairRank(Code(a, b)), PairRank(Code(b, a)));
    }
  }
}

// Rank refines weight: each weight allows only its own band of ranks.
TEST(SignPairs, RankAgreesWithWeight) {
  const std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> kRankBand = {
      {0, {0, 0}}, {300, {1, 1}}, {460, {2, 4}}, {520, {5, 6}}, {680, {6, 8}}, {840, {8, 9}},
  };
  for (std::int32_t a = 1; a <= 12; ++a) {
    for (std::int32_t b = 1; b <= 12; ++b) {
      SCOPED_TRACE(Code(a, b));
      const auto band = kRankBand.find(PairWeight(Code(a, b)));
      ASSERT_NE(band, kRankBand.end());
      EXPECT_GE(PairRank(Code(a, b)), band->second.first);
      EXPECT_LE(PairRank(Code(a, b)), band->second.second);
    }
  }
}

TEST(SignPairs, WeightCountsOverAllPairs) {
  std::map<std::int32_t, int> counts;
  for (std::int32_t a = 1; a <= 12; ++a) {
    for (std::int32_t b = 1; b <= 12; ++b) {
      ++counts[PairWeight(Code(a, b))];
    }
  }
  const std::map<std::int32_t, int> kExpected = {
      {0, 1}, {300, 8}, {460, 57}, {520, 24}, {680, 33}, {840, 21},
  };
  EXPECT_EQ(counts, kExpected);
}

TEST(SignPairs, CodesBetweenPairsGiveZero) {
  for (std::int32_t code = -20; code <= 1400; ++code) {
    const std::int32_t first = code / 100;
    const std::int32_t second = code % 100;
    if (first >= 1 && first <= 12 && second >= 1 && second <= 12) {
      continue;
    }
    SCOPED_TRACE(code);
    EXPECT_EQ(PairWeight(code), 0);
    EXPECT_EQ(PairRank(code), 0);
  }
}

}  // namespace
}  // namespace amorine
