#pragma once

// Binary floating-point arithmetic with a 64-bit significand, as the 80-bit extended format of the
// x87 unit computes it, done in integers so that every processor gives the same bits. Standard
// library only. The count-up animations are its one user; tests hold it against the x87 unit.

#include <compare>
#include <cstdint>
#include <string>

namespace amorine {

// A binary floating-point value with a 64-bit significand and the extended format's wide exponent
// range: (-1)^negative x significand x 2^exponent. A finite non-zero value keeps the top bit of
// its significand set; zero has significand 0 and keeps its sign.
struct Extended {
  enum class Kind : std::uint8_t { kFinite, kInfinity, kNaN };
  Kind kind = Kind::kFinite;
  bool negative = false;
  std::uint64_t significand = 0;
  std::int32_t exponent = 0;
};

// `x` exactly (every double is an extended value).
Extended ToExtended(double x);

// a + b rounded to a 64-bit significand, ties to even.
Extended Add(const Extended& a, const Extended& b);

// x rounded to a double, ties to even: to infinity above the largest double, through the
// subnormals below the smallest normal one.
double ToDouble(const Extended& x);

// value / 10 rounded to a 64-bit significand, ties to even.
Extended TenthOf(std::int64_t value);

// x x factor rounded to a 64-bit significand; exact for the small factors the animations use.
Extended Multiply(double x, std::uint32_t factor);

// An integer of up to 64 bits, exactly.
Extended FromInteger(std::int64_t value);

// x rounded to the nearest int, ties to even, clamped to the range of int; NaN gives 0.
int RoundToInt(const Extended& x);

// Numeric order: -0 equals +0, NaN is unordered.
std::partial_ordering Compare(const Extended& a, const Extended& b);

// The one-decimal text of x's exact value, as OneDecimalText(double) describes.
std::string OneDecimalText(const Extended& x);

}  // namespace amorine
