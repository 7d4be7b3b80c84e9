#pragma once

#include <cstdint>
#include <string_view>

namespace amorine {

// Day of a fixed 366-day year (February always has 29 days): 1 January is 1, 31 December 366.
std::int32_t DayOfYear(std::uint16_t day, std::uint16_t month);

// Zodiac sign 1..12 (1 Capricorn ... 12 Sagitarius) of a day number; 0 outside 1..366.
std::int32_t SignOfDay(std::int32_t dayNumber);

// Display name of a sign; "" for 0 or any other value outside 1..12.
std::string_view SignName(std::int32_t sign);

}  // namespace amorine
