#include "count_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

TEST(ProgressWidth, RoundsHalvesToEven) {
  EXPECT_EQ(ProgressWidth(0.1), 2);    // the double 0.1 gives a little above 1.5
  EXPECT_EQ(ProgressWidth(0.5), 8);    // 7.5 exactly -> 8
  EXPECT_EQ(ProgressWidth(1.5), 22);   // 22.5 exactly -> 22
  EXPECT_EQ(ProgressWidth(2.5), 38);   // 37.5 exactly -> 38
  EXPECT_EQ(ProgressWidth(-0.5), -8);  // -7.5 exactly -> -8
  EXPECT_EQ(ProgressWidth(1e300), INT32_MAX);
  EXPECT_EQ(ProgressWidth(std::nan("")), 0);
}

TEST(OneDecimalText, Table) {
  struct Row {
    long double value;
    const char* text;
  };
  const Row rows[] = {
      {0.0L, "0.0"},
      {-0.0L, "0.0"},
      {47.0L, "47.0"},
      {100.0L, "100.0"},
      {0.04L, "0.0"},
      {-0.04L, "0.0"},
      {-0.06L, "-0.1"},
      {-73.4L, "-73.4"},
      {-1234567.0L, "-1234567.0"},
      // Exact binary halves round away from zero.
      {0.25L, "0.3"},
      {-0.25L, "-0.3"},
      {2.75L, "2.8"},
      {0.125L, "0.1"},
      // Values a few units in the last place off a decimal half go their own way.
      {std::nextafter(7.05L, 0.0L), "7.0"},
      {std::nextafter(7.05L, 100.0L), "7.1"},
      {std::nextafter(2.35L, 100.0L), "2.4"},
      {std::nextafter(2.35L, 0.0L), "2.3"},
      {static_cast<long double>(7.05), "7.0"},  // the double below 7.05
      {static_cast<long double>(2.35), "2.4"},  // the double above 2.35
      {1e20L, "100000000000000000000.0"},
      {0x1p-16000L, "0.0"},
      {std::ldexp(1.0L, 100), "1267650600228229401496703205376.0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(OneDecimalText(row.value), row.text);
  }
}

TEST(OneDecimalText, NonFiniteValuesHaveAText) {
  EXPECT_EQ(OneDecimalText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
  EXPECT_EQ(OneDecimalText(std::numeric_limits<long double>::infinity()), "INF");
  EXPECT_EQ(OneDecimalText(-std::numeric_limits<long double>::infinity()), "-INF");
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
