#pragma once

// The rules of the two count-up animations: the match percentage and the report progress bar.
// Standard library only, so it can be tested without a window.
//
// The animations were first written for 80-bit extended precision (64-bit significand), and the
// captions they show depend on its rounding: adding the double nearest to 0.47 instead drifts
// visibly (the sixth match value would read 2.3 instead of 2.4). So each rule is computed with
// the extended format's arithmetic (extended.h), and every processor and compiler shows the same
// captions tick for tick whatever its `long double` is.

#include <cstdint>
#include <string>

#include "core/extended.h"

namespace amorine {

// The interval of the timer that ticks both animations, in milliseconds.
inline constexpr int kTickMilliseconds = 25;

// The report progress's ReportTarget: it ends past 20.0 counter units, 100 %.
inline constexpr std::int32_t kReportTarget = 200;

// The width in pixels of the full progress bar, shown once the report is complete.
inline constexpr int kProgressFullWidth = 300;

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

// The 64-bit-significand value nearest to 0.47: the animation step.
Extended AnimationStep();

}  // namespace amorine
