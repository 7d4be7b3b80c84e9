#pragma once

#include <cstdint>

namespace amorine {

// The screen on display. The numbers are the program's own and stay as they are.
enum class ScreenMode : std::uint8_t { Home = 0, Personality = 1, Match = 2, About = 5 };

}  // namespace amorine
