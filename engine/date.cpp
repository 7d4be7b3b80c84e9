#include "engine/date.h"

#include <ctime>

namespace amorine {

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The reentrant forms rather than localtime: no shared static buffer. MinGW has only
  // Windows' own, with its arguments the other way round.
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return Date{static_cast<std::uint16_t>(local.tm_year + 1900),
              static_cast<std::uint16_t>(local.tm_mon + 1),
              static_cast<std::uint16_t>(local.tm_mday)};
}

}  // namespace amorine
