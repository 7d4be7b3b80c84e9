#include "date.h"

#include <ctime>

namespace amorine {

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r rather than localtime: no shared static buffer.
  localtime_r(&now, &local);
  return Date{static_cast<std::uint16_t>(local.tm_year + 1900),
              static_cast<std::uint16_t>(local.tm_mon + 1),
              static_cast<std::uint16_t>(local.tm_mday)};
}

}  // namespace amorine
