#pragma once

#include <QDate>
#include <cstdint>

#include "engine/date.h"

namespace amorine {

// The engine's date of a date picker's date, which is always within 100 .. 9999.
inline Date EngineDate(const QDate& date) {
  return Date{static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
              static_cast<std::uint16_t>(date.day())};
}

}  // namespace amorine
