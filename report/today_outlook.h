#pragma once

#include <array>
#include <cstdint>

#include "engine/date.h"
#include "report/report.h"

namespace amorine {

// What the outlook is computed from; the builder derives it from the names and the two dates.
struct TodayOutlookInput {
  Date birthday;
  Date today;
  std::int32_t todayPairCode;     // birth sign * 100 + today's sign
  unsigned char fullNameInitial;  // first byte of the full name
  unsigned char nickNameInitial;  // first byte of the nickname
  std::int32_t affinity;          // NameAffinity(full name, nickname), 1..99
};

// Folded day gap 0..15 to its rank; a gap outside 0..15 (only from an impossible date) gives 0.
std::int32_t DayGapRank(std::int32_t dayGap);
// Folded month gap 0..6 to its rank; every other gap, the negative folds included, gives 7.
std::int32_t MonthGapRank(std::int32_t monthGap);

// The five weighted sums, in section order: Keberuntungan, Kesehatan, Keuangan, Pergaulan,
// LoveStory. The band of a section is its sum divided by the section's divisor.
std::array<std::int32_t, 5> TodayOutlookSums(const TodayOutlookInput& input);
std::array<std::int32_t, 5> TodayOutlookBands(const TodayOutlookInput& input);

// Appends the line of each section's band to Keberuntungan, Kesehatan, Keuangan, Pergaulan and
// LoveStory; a band without a text appends nothing to its section.
void AppendTodayOutlook(const TodayOutlookInput& input, ReportSections& sections);

}  // namespace amorine
