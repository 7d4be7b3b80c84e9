#pragma once

#include <cstdint>
#include <string_view>

namespace amorine {

// 'A'..'Z' (either case) give 1..26, '0'..'9' give 27..36, every other byte 0.
std::int32_t LetterValue(unsigned char c);

// The numerology of two single-byte names: 1..99, symmetric in its arguments.
std::int32_t NameAffinity(std::string_view first, std::string_view second);

}  // namespace amorine
