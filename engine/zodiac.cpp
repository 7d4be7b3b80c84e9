#include "engine/zodiac.h"

#include <array>

namespace amorine {
namespace {

// Days before each month in a leap year: every year is treated as having 29 February.
constexpr std::array<std::int32_t, 12> kMonthOffset = {0,   31,  60,  91,  121, 152,
                                                       182, 213, 244, 274, 305, 335};

struct SignRange {
  std::int32_t firstDay;
  std::int32_t lastDay;
  std::int32_t sign;
};

// Capricorn spans the turn of the year, so it appears at both ends.
constexpr std::array<SignRange, 13> kSignRanges = {{
    {1, 20, 1},
    {21, 50, 2},
    {51, 80, 3},
    {81, 111, 4},
    {112, 142, 5},
    {143, 173, 6},
    {174, 204, 7},
    {205, 235, 8},
    {236, 266, 9},
    {267, 296, 10},
    {297, 326, 11},
    {327, 356, 12},
    {357, 366, 1},
}};

constexpr std::array<std::string_view, 13> kSignNames = {
    "",       "Capricorn", "Aquarius", "Pisces", "Aries",   "Taurus",     "Gemini",
    "Cancer", "Leo",       "Virgo",    "Libra",  "Scorpio", "Sagitarius",
};

}  // namespace

std::int32_t DayOfYear(std::uint16_t day, std::uint16_t month) {
  // The day is added as it comes, whatever the length of the month; an unknown month adds 0.
  const std::int32_t offset = (month >= 1 && month <= 12) ? kMonthOffset[month - 1] : 0;
  return offset + day;
}

std::int32_t SignOfDay(std::int32_t dayNumber) {
  for (const SignRange& range : kSignRanges) {
    if (dayNumber >= range.firstDay && dayNumber <= range.lastDay) {
      return range.sign;
    }
  }
  return 0;
}

std::string_view SignName(std::int32_t sign) {
  if (sign < 0 || sign >= static_cast<std::int32_t>(kSignNames.size())) {
    return {};
  }
  return kSignNames[static_cast<std::size_t>(sign)];
}

}  // namespace amorine
