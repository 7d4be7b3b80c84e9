// The count-up's integer arithmetic held against the x87 extended arithmetic the animations were
// first written in. Built only where long double is that format; elsewhere the caption digest in
// count_up_test.cpp carries the x87 results over.

#include <cfloat>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/bit_cast.h"
#include "core/count_up.h"
#include "tests/core/count_up_captions.h"

namespace amorine {
namespace {

constexpr long double kStep = 0.47L;

double NativeAdvance(double counter) {
  return static_cast<double>(static_cast<long double>(counter) + kStep);
}

long double NativeTenth(std::int64_t value) {
  return static_cast<long double>(value) / 10.0L;
}

bool NativeMatchContinues(std::int64_t matchResult, double counter) {
  return NativeTenth(matchResult) >= static_cast<long double>(counter);
}

bool NativeReportContinues(std::int32_t reportTarget, double counter) {
  return NativeTenth(reportTarget) >= static_cast<long double>(counter);
}

// One-decimal text from the C library's exact decimal expansion, rounded by hand: with every digit
// exact, the value is a half or more above the kept tenth exactly when the next digit is 5 or more.
std::string NativeText(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  int exponent = 0;
  std::frexp(x, &exponent);
  const int fractionDigits = std::max(2, 64 - exponent);  // the last significand bit's place
  std::vector<char> buffer(static_cast<std::size_t>(fractionDigits) + 5000);
  std::snprintf(buffer.data(), buffer.size(), "%.*Lf", fractionDigits, std::fabs(x));
  std::string digits(buffer.data());
  const std::size_t point = digits.find('.');
  const bool up = digits[point + 2] >= '5';
  digits.resize(point + 2);
  digits.erase(point, 1);
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(0, 1, '1');
    } else {
      ++digits[i - 1];
    }
  }
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  digits.insert(digits.size() - 1, 1, '.');
  return (x < 0 && !zero ? "-" : "") + digits;
}

std::string NativeCounterText(double counter) {
  return NativeText(counter);
}

std::string NativeResultText(std::int64_t matchResult) {
  return NativeText(NativeTenth(matchResult));
}

std::string NativeProgressText(double counter) {
  return NativeText(static_cast<long double>(counter) * 5.0L) + " %";
}

int NativeProgressWidth(double counter) {
  const long double width = static_cast<long double>(counter) * 15.0L;
  if (std::isnan(width)) return 0;
  if (width >= static_cast<long double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (width <= static_cast<long double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  const long double below = std::floor(width);
  const long double rest = width - below;
  auto result = static_cast<long long>(below);
  if (rest > 0.5L || (rest == 0.5L && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

// The fields of an x87 value, read from its bits.
Extended FromNative(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
  const bool negative = (signAndExponent >> 15) != 0;
  const int biased = signAndExponent & 0x7FFF;
  if (biased == 0x7FFF) {
    return {(significand << 1) != 0 ? Extended::Kind::kNaN : Extended::Kind::kInfinity,
            (significand << 1) != 0 ? false : negative, 0, 0};
  }
  if (significand == 0) return {Extended::Kind::kFinite, negative, 0, 0};
  int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
  const int zeros = std::countl_zero(significand);
  return {Extended::Kind::kFinite, negative, significand << zeros, exponent - zeros};
}

void ExpectSame(const Extended& software, long double native) {
  const Extended expected = FromNative(native);
  EXPECT_EQ(software.kind, expected.kind);
  if (software.kind == Extended::Kind::kNaN) return;
  EXPECT_EQ(software.negative, expected.negative);
  EXPECT_EQ(software.significand, expected.significand);
  EXPECT_EQ(software.exponent, expected.exponent);
}

void ExpectSameDouble(double software, double native) {
  if (std::isnan(native)) {
    EXPECT_TRUE(std::isnan(software));
  } else {
    EXPECT_EQ(BitCast<std::uint64_t>(software), BitCast<std::uint64_t>(native));
  }
}

// Everything the animations do with one counter value.
void ExpectSameCounter(double counter, bool withTexts) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << counter);
  const long double wide = counter;
  ExpectSame(Add(ToExtended(counter), AnimationStep()), wide + kStep);
  ExpectSameDouble(AdvanceCounter(counter), NativeAdvance(counter));
  ExpectSame(Multiply(counter, 5), wide * 5.0L);
  ExpectSame(Multiply(counter, 15), wide * 15.0L);
  EXPECT_EQ(ProgressWidth(counter), NativeProgressWidth(counter));
  if (withTexts) {
    EXPECT_EQ(OneDecimalText(counter), NativeCounterText(counter));
    EXPECT_EQ(ProgressText(counter), NativeProgressText(counter));
  }
}

TEST(CountUpAgainstX87, StepIsTheX87Step) {
  ExpectSame(AnimationStep(), kStep);
}

TEST(CountUpAgainstX87, EveryCounterValueTheAnimationsReach) {
  const std::vector<double> counters = CounterValues(NativeAdvance);
  EXPECT_EQ(CounterValues(AdvanceCounter), counters);
  for (const double counter : counters) ExpectSameCounter(counter, true);
}

TEST(CountUpAgainstX87, EveryMatchResultCountsTheSameTicks) {
  const std::vector<double> counters = CounterValues(NativeAdvance);
  for (std::int64_t result = kLowestResult; result <= kHighestResult; ++result) {
    SCOPED_TRACE(result);
    ExpectSame(TenthOf(result), NativeTenth(result));
    EXPECT_EQ(MatchResultText(result), NativeResultText(result));
    // Every comparison the timer makes for this result, and the one that ends the count-up.
    const std::uint64_t ticks = Ticks(counters, NativeMatchContinues, result);
    ASSERT_EQ(Ticks(counters, MatchCountUpContinues, result), ticks);
    if (ticks < counters.size()) {
      EXPECT_FALSE(MatchCountUpContinues(result, counters[ticks]));
    }
  }
  EXPECT_EQ(Ticks(counters, ReportProgressContinues, std::int32_t{200}),
            Ticks(counters, NativeReportContinues, std::int32_t{200}));
}

TEST(CountUpAgainstX87, CaptionDigestIsTheX87One) {
  const CountUpFunctions native{NativeAdvance,      NativeMatchContinues, NativeReportContinues,
                                NativeCounterText,  NativeResultText,     NativeProgressText,
                                NativeProgressWidth};
  EXPECT_EQ(CaptionDigest(native), kCaptionDigest);
}

TEST(CountUpAgainstX87, RandomDoublesOverTheWholeRange) {
  std::mt19937_64 random(20240229);
  // Any bit pattern: every exponent, subnormals, infinities and NaNs.
  for (int i = 0; i < 100000; ++i) {
    ExpectSameCounter(BitCast<double>(random()), i % 16 == 0);
    if (HasFailure()) return;
  }
  // Counters near the step's size, where the sum's rounding has work to do, both signs.
  std::uniform_int_distribution<int> nearExponent(-80, 80);
  for (int i = 0; i < 100000; ++i) {
    const auto bits = random();
    const double counter = std::ldexp(static_cast<double>(bits >> 11), nearExponent(random) - 53);
    ExpectSameCounter((bits & 1) != 0 ? -counter : counter, i % 4 == 0);
    if (HasFailure()) return;
  }
}

TEST(CountUpAgainstX87, RandomResultsAgainstCounters) {
  std::mt19937_64 random(19750101);
  for (int i = 0; i < 100000; ++i) {
    const auto bits = random();
    const auto result = static_cast<std::int64_t>((bits >> 1) >> (bits % 64));
    const std::int64_t signedResult = (i % 2 != 0) ? -result : result;
    SCOPED_TRACE(signedResult);
    ExpectSame(TenthOf(signedResult), NativeTenth(signedResult));
    if (i % 8 == 0) {
      EXPECT_EQ(MatchResultText(signedResult), NativeResultText(signedResult));
    }
    // The counter at the tenth and its neighbours, and an arbitrary one.
    const auto tenth = static_cast<double>(NativeTenth(signedResult));
    for (const double counter :
         {tenth, std::nextafter(tenth, -INFINITY), std::nextafter(tenth, INFINITY),
          BitCast<double>(random())}) {
      EXPECT_EQ(MatchCountUpContinues(signedResult, counter),
                NativeMatchContinues(signedResult, counter));
      const auto target = static_cast<std::int32_t>(signedResult);
      EXPECT_EQ(ReportProgressContinues(target, counter), NativeReportContinues(target, counter));
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace amorine

#endif
