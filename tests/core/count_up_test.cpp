#include "core/count_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/core/count_up_captions.h"

namespace amorine {
namespace {

// What the result label shows tick by tick, including the finishing tick.
std::vector<std::string> MatchCaptions(std::int64_t matchResult) {
  std::vector<std::string> captions;
  double counter = 0.0;
  while (MatchCountUpContinues(matchResult, counter)) {
    captions.push_back(OneDecimalText(counter));
    counter = AdvanceCounter(counter);
  }
  captions.push_back(MatchResultText(matchResult));
  return captions;
}

TEST(MatchCountUp, Result734CountsInExtendedPrecision) {
  const auto captions = MatchCaptions(734);
  ASSERT_EQ(captions.size(), 158u);
  const std::vector<std::string> first{"0.0", "0.5", "0.9", "1.4", "1.9", "2.4", "2.8", "3.3"};
  EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 8), first);
  EXPECT_EQ(captions[156], "73.3");
  EXPECT_EQ(captions[157], "73.4");
}

TEST(MatchCountUp, PlainDoubleStepWouldShowADifferentSixthValue) {
  // Guards the reason for the extended step: with a double 0.47 the sixth value reads 2.3.
  double plain = 0.0;
  for (int i = 0; i < 5; ++i) plain += 0.47;
  EXPECT_EQ(OneDecimalText(plain), "2.3");
  double extended = 0.0;
  for (int i = 0; i < 5; ++i) extended = AdvanceCounter(extended);
  EXPECT_EQ(OneDecimalText(extended), "2.4");
}

TEST(MatchCountUp, Result1000EndsAt100) {
  const auto captions = MatchCaptions(1000);
  ASSERT_EQ(captions.size(), 214u);
  EXPECT_EQ(captions[212], "99.6");
  EXPECT_EQ(captions[213], "100.0");
}

TEST(MatchCountUp, ZeroAndNegativeResults) {
  EXPECT_EQ(MatchCaptions(0), (std::vector<std::string>{"0.0", "0.0"}));
  // A negative score never counts; the first tick already shows the result.
  EXPECT_EQ(MatchCaptions(-15), (std::vector<std::string>{"-1.5"}));
}

TEST(ReportProgress, TicksAndWidths) {
  struct Row {
    int tick;
    const char* caption;
    int width;
  };
  const Row rows[] = {{1, "0.0 %", 0},     {2, "2.3 %", 7},    {3, "4.7 %", 14},
                      {4, "7.0 %", 21},    {11, "23.5 %", 71}, {21, "47.0 %", 141},
                      {31, "70.5 %", 212}, {43, "98.7 %", 296}};
  std::vector<std::string> captions;
  std::vector<int> widths;
  double counter = 0.0;
  while (ReportProgressContinues(200, counter)) {
    captions.push_back(ProgressText(counter));
    widths.push_back(ProgressWidth(counter));
    counter = AdvanceCounter(counter);
  }
  ASSERT_EQ(captions.size(), 43u) << "the 44th tick finishes";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tick);
    EXPECT_EQ(captions[row.tick - 1], row.caption);
    EXPECT_EQ(widths[row.tick - 1], row.width);
  }
}

TEST(CountUpCaptions, SameTickForTickAsTheX87Original) {
  // Every caption and bar width of the count-ups for results -1000.0 to 1000.0 and of the report
  // progress, against the digest of the x87 arithmetic (count_up_x87_test.cpp checks it there).
  const CountUpFunctions software{AdvanceCounter,
                                  MatchCountUpContinues,
                                  ReportProgressContinues,
                                  static_cast<std::string (*)(double)>(OneDecimalText),
                                  MatchResultText,
                                  ProgressText,
                                  ProgressWidth};
  EXPECT_EQ(CaptionDigest(software), kCaptionDigest);
}

TEST(ProgressWidth, RoundsHalvesToEven) {
  EXPECT_EQ(ProgressWidth(0.1), 2);    // the double 0.1 gives a little above 1.5
  EXPECT_EQ(ProgressWidth(0.5), 8);    // 7.5 exactly -> 8
  EXPECT_EQ(ProgressWidth(1.5), 22);   // 22.5 exactly -> 22
  EXPECT_EQ(ProgressWidth(2.5), 38);   // 37.5 exactly -> 38
  EXPECT_EQ(ProgressWidth(-0.5), -8);  // -7.5 exactly -> -8
  EXPECT_EQ(ProgressWidth(0x1p-1074), 0);
  EXPECT_EQ(ProgressWidth(1e300), INT32_MAX);
  EXPECT_EQ(ProgressWidth(-1e300), INT32_MIN);
  EXPECT_EQ(ProgressWidth(std::numeric_limits<double>::infinity()), INT32_MAX);
  EXPECT_EQ(ProgressWidth(std::nan("")), 0);
}

TEST(OneDecimalText, Table) {
  struct Row {
    double value;
    const char* text;
  };
  const Row rows[] = {
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {47.0, "47.0"},
      {100.0, "100.0"},
      {0.04, "0.0"},
      {-0.04, "0.0"},
      {-0.06, "-0.1"},
      {-73.4, "-73.4"},
      {-1234567.0, "-1234567.0"},
      // Exact binary halves round away from zero.
      {0.25, "0.3"},
      {-0.25, "-0.3"},
      {2.75, "2.8"},
      {0.125, "0.1"},
      // Values a few units in the last place off a decimal half go their own way.
      {7.05, "7.0"},  // the double below 7.05
      {std::nextafter(7.05, 100.0), "7.1"},
      {2.35, "2.4"},  // the double above 2.35
      {std::nextafter(2.35, 0.0), "2.3"},
      {1e20, "100000000000000000000.0"},
      {0x1p-1074, "0.0"},
      {std::ldexp(1.0, 100), "1267650600228229401496703205376.0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(OneDecimalText(row.value), row.text);
  }
  const std::string largest = OneDecimalText(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 311u);
  EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(largest.substr(309), ".0");
}

Extended Finite(bool negative, std::uint64_t significand, std::int32_t exponent) {
  return {Extended::Kind::kFinite, negative, significand, exponent};
}

TEST(OneDecimalText, ExtendedValuesBesideDecimalHalves) {
  // 7.05 and 2.35 to 64 bits are 0xE19999999999999A x 2^-61 and 0x9666666666666666 x 2^-62;
  // the neighbours one unit away fall on either side of the half.
  struct Row {
    const char* name;
    Extended value;
    const char* text;
  };
  const Row rows[] = {
      {"below 7.05", Finite(false, 0xE199999999999999u, -61), "7.0"},
      {"above 7.05", Finite(false, 0xE19999999999999Au, -61), "7.1"},
      {"below -7.05", Finite(true, 0xE199999999999999u, -61), "-7.0"},
      {"below 2.35", Finite(false, 0x9666666666666666u, -62), "2.3"},
      {"above 2.35", Finite(false, 0x9666666666666667u, -62), "2.4"},
      {"half a tenth", Finite(false, 0xCCCCCCCCCCCCCCCDu, -68), "0.1"},  // 0.05 rounded up
      {"far below one", Finite(false, 0x8000000000000000u, -16063), "0.0"},
      {"far above one", Finite(false, 0x8000000000000000u, 37),
       "1267650600228229401496703205376.0"},
      {"infinity", {Extended::Kind::kInfinity, true, 0, 0}, "-INF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OneDecimalText(row.value), row.text);
  }
}

TEST(ExtendedArithmetic, StepIsNotTheDoubleNearest047) {
  const Extended step = AnimationStep();
  EXPECT_TRUE(std::is_gt(Compare(step, ToExtended(0.47))));
  EXPECT_EQ(ToDouble(step), 0.47);
  EXPECT_EQ(AdvanceCounter(0.0), 0.47);
  EXPECT_EQ(AdvanceCounter(-0.0), 0.47);
}

TEST(ExtendedArithmetic, SumsRoundToSixtyFourBits) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  struct Row {
    const char* name;
    Extended a;
    Extended b;
    Extended sum;
  };
  const Row rows[] = {
      {"exact", Finite(false, kTop, -63), Finite(false, kTop, -64),
       Finite(false, 3 * (kTop / 2), -63)},
      {"carry out of the significand", Finite(false, ~std::uint64_t{0}, 0),
       Finite(false, kTop, -63), Finite(false, kTop, 1)},
      {"half an ulp ties to even (down)", Finite(false, kTop, 0), Finite(false, kTop, -64),
       Finite(false, kTop, 0)},
      {"half an ulp ties to even (up)", Finite(false, kTop | 1, 0), Finite(false, kTop, -64),
       Finite(false, kTop | 2, 0)},
      {"a hair above half an ulp", Finite(false, kTop, 0), Finite(false, kTop | 1, -64),
       Finite(false, kTop | 1, 0)},
      {"far below: unchanged", Finite(false, kTop, 0), Finite(false, kTop, -1000),
       Finite(false, kTop, 0)},
      {"far below, subtracted: unchanged", Finite(false, kTop | 1, 0), Finite(true, kTop, -1000),
       Finite(false, kTop | 1, 0)},
      {"cancellation is exact", Finite(false, kTop | 3, 0), Finite(true, kTop | 2, 0),
       Finite(false, kTop, -63)},
      {"borrow below the significand", Finite(false, kTop, 0), Finite(true, kTop | 1, -65),
       Finite(false, ~std::uint64_t{0}, -1)},
      {"opposite equal values give +0", Finite(true, kTop, 0), Finite(false, kTop, 0),
       Finite(false, 0, 0)},
      {"-0 + -0 stays -0", Finite(true, 0, 0), Finite(true, 0, 0), Finite(true, 0, 0)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(swapped ? "b + a" : "a + b");
      const Extended sum = swapped ? Add(row.b, row.a) : Add(row.a, row.b);
      EXPECT_EQ(sum.kind, row.sum.kind);
      EXPECT_EQ(sum.negative, row.sum.negative);
      EXPECT_EQ(sum.significand, row.sum.significand);
      EXPECT_EQ(sum.exponent, row.sum.exponent);
    }
  }
}

TEST(ExtendedArithmetic, StoringAsDoubleRoundsToEven) {
  constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
  struct Row {
    const char* name;
    Extended value;
    double stored;
  };
  const Row rows[] = {
      {"exact", Finite(false, kTop, -63), 1.0},
      {"tie goes to even (down)", Finite(false, kTop | 0x400, -63), 1.0},
      {"tie goes to even (up)", Finite(false, kTop | 0xC00, -63), 1.0 + 0x1p-51},
      {"just above the tie", Finite(false, kTop | 0x401, -63), 1.0 + 0x1p-52},
      {"carry into the exponent", Finite(true, ~std::uint64_t{0}, -63), -2.0},
      {"largest double", Finite(false, ~std::uint64_t{0} << 11, 960),
       std::numeric_limits<double>::max()},
      {"tie above the largest double overflows", Finite(false, ~std::uint64_t{0} << 10, 960),
       std::numeric_limits<double>::infinity()},
      {"beyond the double range", Finite(true, kTop, 2000),
       -std::numeric_limits<double>::infinity()},
      {"smallest normal", Finite(false, kTop, -1085), 0x1p-1022},
      {"subnormal", Finite(false, kTop | (kTop >> 1), -1086), 0x1.8p-1023},
      {"subnormal tie goes to even", Finite(false, kTop | (kTop >> 1), -1137), 0x1p-1073},
      {"half the smallest subnormal goes to zero", Finite(false, kTop, -1138), 0.0},
      {"above half the smallest subnormal", Finite(false, kTop | 1, -1138), 0x1p-1074},
      {"far below the subnormals", Finite(true, kTop, -5000), -0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const double stored = ToDouble(row.value);
    EXPECT_EQ(stored, row.stored);
    EXPECT_EQ(std::signbit(stored), std::signbit(row.stored));
  }
  EXPECT_TRUE(std::isnan(ToDouble(ToExtended(std::nan("")))));
}

TEST(ExtendedArithmetic, TenthsAreRoundedQuotients) {
  struct Row {
    std::int64_t value;
    Extended tenth;
  };
  const Row rows[] = {
      {0, Finite(false, 0, 0)},
      {10, Finite(false, std::uint64_t{1} << 63, -63)},
      {5, Finite(false, std::uint64_t{1} << 63, -64)},
      // 0.1 = 0xCCCCCCCCCCCCCCCC.CCC... x 2^-67: rounds up.
      {1, Finite(false, 0xCCCCCCCCCCCCCCCDu, -67)},
      {-1, Finite(true, 0xCCCCCCCCCCCCCCCDu, -67)},
      // 2^63 / 10 is 0.1 x 2^63; 2^-63 less than that rounds down instead, to ...CCB.
      {INT64_MIN, Finite(true, 0xCCCCCCCCCCCCCCCDu, -4)},
      {INT64_MAX, Finite(false, 0xCCCCCCCCCCCCCCCBu, -4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    const Extended tenth = TenthOf(row.value);
    EXPECT_EQ(tenth.negative, row.tenth.negative);
    EXPECT_EQ(tenth.significand, row.tenth.significand);
    EXPECT_EQ(tenth.exponent, row.tenth.exponent);
  }
}

TEST(ExtendedArithmetic, ComparisonOrder) {
  const Extended nan = ToExtended(std::nan(""));
  EXPECT_EQ(Compare(ToExtended(0.0), ToExtended(-0.0)), std::partial_ordering::equivalent);
  EXPECT_EQ(Compare(nan, nan), std::partial_ordering::unordered);
  EXPECT_EQ(Compare(TenthOf(1), nan), std::partial_ordering::unordered);
  // The double 0.1 lies above 0.1, further than the 64-bit tenth does.
  EXPECT_EQ(Compare(TenthOf(1), ToExtended(0.1)), std::partial_ordering::less);
  EXPECT_EQ(Compare(TenthOf(-1), ToExtended(-0.1)), std::partial_ordering::greater);
  EXPECT_EQ(Compare(TenthOf(5), ToExtended(0.5)), std::partial_ordering::equivalent);
  EXPECT_EQ(Compare(TenthOf(INT64_MAX), ToExtended(std::numeric_limits<double>::infinity())),
            std::partial_ordering::less);
  EXPECT_EQ(Compare(ToExtended(-std::numeric_limits<double>::infinity()), TenthOf(INT64_MIN)),
            std::partial_ordering::less);
  EXPECT_EQ(Compare(ToExtended(-1.0), ToExtended(0x1p-1074)), std::partial_ordering::less);
  EXPECT_EQ(Compare(ToExtended(-2.0), ToExtended(-1.0)), std::partial_ordering::less);
  // A NaN counter never counts on.
  EXPECT_FALSE(MatchCountUpContinues(1000, std::nan("")));
  EXPECT_FALSE(ReportProgressContinues(200, std::nan("")));
}

TEST(ExtendedArithmetic, ProductsOfTheCounterAreExact) {
  // The double 0.1 is 0x1999999999999A x 2^-56; times 5 is 2^55 + 2, kept whole rather than
  // rounded to 0.5 as a double product would be.
  const Extended five = Multiply(0.1, 5);
  EXPECT_EQ(five.significand, 0x8000000000000200u);
  EXPECT_EQ(five.exponent, -64);
  EXPECT_EQ(OneDecimalText(Multiply(0.47, 15)), "7.0");  // the double 0.47 lies below 0.47
  EXPECT_EQ(Multiply(std::numeric_limits<double>::max(), 15).exponent, 964);
  EXPECT_EQ(Multiply(-0.0, 15).negative, true);
}

TEST(OneDecimalText, NonFiniteValuesHaveAText) {
  EXPECT_EQ(OneDecimalText(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(OneDecimalText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(OneDecimalText(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(MatchResultText, TenthsOfTheScore) {
  EXPECT_EQ(MatchResultText(734), "73.4");
  EXPECT_EQ(MatchResultText(5), "0.5");
  EXPECT_EQ(MatchResultText(-5), "-0.5");
  EXPECT_EQ(MatchResultText(INT64_MAX), "922337203685477580.7");
  EXPECT_EQ(MatchResultText(INT64_MIN), "-922337203685477580.8");
}

}  // namespace
}  // namespace amorine
