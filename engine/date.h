#pragma once

#include <cstdint>

namespace amorine {

// A calendar date as a date decoder delivers it; the time of day plays no part anywhere.
struct Date {
  std::uint16_t year;
  std::uint16_t month;
  std::uint16_t day;
};

// Today's local date; the only clock read in the libraries.
Date Today();

}  // namespace amorine
