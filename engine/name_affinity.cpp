#include "engine/name_affinity.h"

#include <algorithm>

namespace amorine {
namespace {

// Only this many leading characters of each name take part.
constexpr std::size_t kMaxCompared = 15;

// Reads the decimal digits of value, most significant first, as a base-7 number. The running
// number is a 32-bit integer whose wrap modulo 2^32 is part of the result: it wraps in unsigned
// arithmetic, where that is well defined, and is read back as signed. Later folds start below
// 2^31 and take the cheaper 32-bit division.
template <typename Unsigned>
std::int32_t FoldDigits(Unsigned value) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>(value % 10);
    value /= 10;
  } while (value != 0);

  std::uint32_t number = 0;
  while (count > 0) {
    number = number * 7u + static_cast<std::uint32_t>(digits[--count]);
  }
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::int32_t LetterValue(unsigned char c) {
  if (c >= 'a' && c <= 'z') {
    c = static_cast<unsigned char>(c - 'a' + 'A');
  }
  if (c >= 'A' && c <= 'Z') {
    return c - 'A' + 1;
  }
  if (c >= '0' && c <= '9') {
    return c - '0' + 27;
  }
  return 0;
}

std::int32_t NameAffinity(std::string_view first, std::string_view second) {
  const std::size_t n = std::min({first.size(), second.size(), kMaxCompared});

  // At most 15 base-7 digits of value at most 36: both stay below 3e13.
  std::int64_t x = 0;
  std::int64_t y = 0;
  for (std::size_t i = 0; i < n; ++i) {
    x = x * 7 + LetterValue(static_cast<unsigned char>(first[i]));
    y = y * 7 + LetterValue(static_cast<unsigned char>(second[i]));
  }
  const std::int64_t d = x > y ? x - y : y - x;

  // Fold at least once; a wrap to a negative number ends the folding as well.
  std::int32_t number = FoldDigits(static_cast<std::uint64_t>(d));
  while (number >= 100) {
    number = FoldDigits(static_cast<std::uint32_t>(number));
  }

  const std::int32_t swapped = (number % 10) * 10 + number / 10;
  return swapped >= 1 ? swapped : 25;
}

}  // namespace amorine
