#pragma once

// Arithmetic of the two count-up animations: the match percentage and the report progress bar.
// Standard library only, so it can be tested without a window.
//
// The animations were first written for 80-bit extended precision (64-bit significand), and the
// captions they show depend on its rounding: adding the double nearest to 0.47 instead drifts
// visibly (the sixth match value would read 2.3 instead of 2.4). That arithmetic is done here in
// integers, exactly as the extended format rounds, so every processor and compiler shows the same
// captions tick for tick whatever its `long double` is.

#include <compare>
#include <cstdint>
#include <string>

namespace amorine {

// One animation step: the counter plus 0.47, added with a 64-bit significand and stored back as a
// double.
double AdvanceCounter(double counter);

// True while the match count-up shows another value: MatchResult / 10 >= counter, compared with
// the quotient held to a 64-bit significand.
bool MatchCountUpContinues(std::int64_t matchResult, double counter);

// True while the report progress shows another value: ReportTarget / 10 >= counter.
bool ReportProgressContinues(std::int32_t reportTarget, double counter);

// `x` rounded to the nearest tenth of its exact binary value (exact halves away from zero), with
// at least one digit before the point, "." as the point whatever the locale and "-" before a
// negative value. A value that rounds to zero is "0.0", never "-0.0". NaN and infinities, which
// no counter reaches, come out as "NAN", "INF" and "-INF".
std::string OneDecimalText(double x);

// The match result as shown when the count-up ends: one-decimal text of MatchResult / 10.
std::string MatchResultText(std::int64_t matchResult);

// Caption of the progress label: one-decimal text of counter x 5, then " %".
std::string ProgressText(double counter);

// Width of the progress bar in pixels: counter x 15 rounded to the nearest integer, ties to even,
// clamped to the range of int.
int ProgressWidth(double counter);

// The building blocks of the functions above, public so that tests can hold them against a
// processor's own extended arithmetic.

// A binary floating-point value with a 64-bit significand and the extended format's wide exponent
// range: (-1)^negative x significand x 2^exponent. A finite non-zero value keeps the top bit of
// its significand set; zero has significand 0 and keeps its sign.
struct Extended {
  enum class Kind : std::uint8_t { kFinite, kInfinity, kNaN };
  Kind kind = Kind::kFinite;
  bool negative = false;
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
};

// The 64-bit-significand value nearest to 0.47: the animation step.
Extended AnimationStep();

// `x` exactly (every double is an extended value).
Extended ToExtended(double x);

// a + b rounded to a 64-bit significand, ties to even.
Extended Add(const Extended& a, const Extended& b);

// x rounded to a double, ties to even: to infinity above the largest double, through the
// subnormals below the smallest normal one.
double ToDouble(const Extended& x);

// value / 10 rounded to a 64-bit significand, ties to even.
Extended TenthOf(std::int64_t value);

// x x factor rounded to a 64-bit significand; exact for the small factors the animations use.
Extended Multiply(double x, std::uint32_t factor);

// Numeric order: -0 equals +0, NaN is unordered.
std::partial_ordering Compare(const Extended& a, const Extended& b);

// The one-decimal text of x's exact value, as OneDecimalText(double) describes.
std::string OneDecimalText(const Extended& x);

}  // namespace amorine
