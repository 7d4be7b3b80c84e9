// The extended format's arithmetic in integers: exact sums, products and quotients, rounded as an
// x87 unit rounds them.
#include "core/extended.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/bit_cast.h"

namespace amorine {

static_assert(std::numeric_limits<double>::is_iec559, "doubles are taken apart as IEEE 754 bits");

namespace {

using Kind = Extended::Kind;

// Unsigned 128-bit integer as two words; just what exact sums, products and quotients of 64-bit
// significands need.
struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

bool IsZero(const U128& n) {
  return n.hi == 0 && n.lo == 0;
}

// n >> shift for any shift; `lost` is set when a non-zero bit falls off the bottom.
U128 ShiftRight(const U128& n, unsigned shift, bool& lost) {
  if (shift == 0) {
    lost = false;
    return n;
  }
  if (shift >= 128) {
    lost = !IsZero(n);
    return {};
  }
  if (shift >= 64) {
    const unsigned s = shift - 64;
    lost = n.lo != 0 || (s != 0 && (n.hi << (64 - s)) != 0);
    return {0, s == 0 ? n.hi : n.hi >> s};
  }
  lost = (n.lo << (64 - shift)) != 0;
  return {n.hi >> shift, (n.lo >> shift) | (n.hi << (64 - shift))};
}

U128 ShiftLeft(const U128& n, unsigned shift) {
  if (shift == 0) return n;
  if (shift >= 128) return {};
  if (shift >= 64) return {n.lo << (shift - 64), 0};
  return {(n.hi << shift) | (n.lo >> (64 - shift)), n.lo << shift};
}

unsigned CountLeadingZeros(const U128& n) {
  return n.hi != 0 ? static_cast<unsigned>(std::countl_zero(n.hi))
                   : 64u + static_cast<unsigned>(std::countl_zero(n.lo));
}

// The non-zero value n x 2^exponent, plus a non-zero remainder below n's last bit when `sticky`,
// rounded to a 64-bit significand, ties to even. The exponent range of the results here stays far
// inside the extended format's, so there is no overflow or underflow to handle.
Extended Round(bool negative, U128 n, std::int32_t exponent, bool sticky) {
  const unsigned zeros = CountLeadingZeros(n);
  n = ShiftLeft(n, zeros);
  exponent -= static_cast<std::int32_t>(zeros);
  // The kept significand is n.hi; n.lo (and the sticky remainder below it) decides the rounding.
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  std::uint64_t significand = n.hi;
  exponent += 64;
  if (n.lo > kHalf || (n.lo == kHalf && (sticky || (significand & 1) != 0))) {
    if (++significand == 0) {
      significand = kHalf;
      ++exponent;
    }
  }
  return {Kind::kFinite, negative, significand, exponent};
}

Extended Finite(bool negative, std::uint64_t significand, std::int32_t exponent) {
  return {Kind::kFinite, negative, significand, exponent};
}

// |value|, including that of the most negative value.
std::uint64_t Magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? ~bits + 1 : bits;
}

Extended NaN() {
  return {Kind::kNaN, false, 0, 0};
}

Extended Infinity(bool negative) {
  return {Kind::kInfinity, negative, 0, 0};
}

bool IsZero(const Extended& x) {
  return x.kind == Kind::kFinite && x.significand == 0;
}

// |a| < |b| for finite non-zero values (both significands normalised).
bool MagnitudeLess(const Extended& a, const Extended& b) {
  if (a.exponent != b.exponent) return a.exponent < b.exponent;
  return a.significand < b.significand;
}

// v / 2^shift rounded to an integer, ties to even.
std::uint64_t RoundShiftRight(std::uint64_t v, unsigned shift) {
  if (shift == 0) return v;
  if (shift > 64) return 0;  // v < 2^64 <= half of 2^shift
  const std::uint64_t kept = shift == 64 ? 0 : v >> shift;
  const std::uint64_t rest = shift == 64 ? v : v & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

// Unsigned integer of any size, least significant 32-bit limb first; just enough arithmetic to
// write an extended value out exactly.
using BigInt = std::vector<std::uint32_t>;

void Normalize(BigInt& n) {
  while (!n.empty() && n.back() == 0) n.pop_back();
}

void MultiplyAdd(BigInt& n, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (auto& limb : n) {
    const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(v);
    carry = v >> 32;
  }
  if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
}

void ShiftLeft(BigInt& n, unsigned bits) {
  if (n.empty()) return;
  const unsigned limbs = bits / 32;
  const unsigned rest = bits % 32;
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (auto& limb : n) {
      const std::uint32_t next = limb >> (32 - rest);
      limb = (limb << rest) | carry;
      carry = next;
    }
    if (carry != 0) n.push_back(carry);
  }
  n.insert(n.begin(), limbs, 0u);
}

bool TestBit(const BigInt& n, unsigned bit) {
  const unsigned limb = bit / 32;
  return limb < n.size() && ((n[limb] >> (bit % 32)) & 1u) != 0;
}

void ShiftRight(BigInt& n, unsigned bits) {
  const unsigned limbs = bits / 32;
  if (limbs >= n.size()) {
    n.clear();
    return;
  }
  n.erase(n.begin(), n.begin() + limbs);
  const unsigned rest = bits % 32;
  if (rest != 0) {
    for (std::size_t i = 0; i < n.size(); ++i) {
      const std::uint32_t high = i + 1 < n.size() ? n[i + 1] << (32 - rest) : 0u;
      n[i] = (n[i] >> rest) | high;
    }
  }
  Normalize(n);
}

// Divides by 10^9 in place and returns the remainder.
std::uint32_t DivideByBillion(BigInt& n) {
  std::uint64_t remainder = 0;
  for (std::size_t i = n.size(); i-- > 0;) {
    const std::uint64_t v = (remainder << 32) | n[i];
    n[i] = static_cast<std::uint32_t>(v / 1000000000u);
    remainder = v % 1000000000u;
  }
  Normalize(n);
  return static_cast<std::uint32_t>(remainder);
}

std::string Decimal(BigInt n) {
  if (n.empty()) return "0";
  std::string reversed;
  while (!n.empty()) {
    std::uint32_t chunk = DivideByBillion(n);
    for (int i = 0; i < 9 && (chunk != 0 || !n.empty()); ++i) {
      reversed.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

Extended ToExtended(double x) {
  const auto bits = BitCast<std::uint64_t>(x);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) return fraction != 0 ? NaN() : Infinity(negative);
  if (biased == 0 && fraction == 0) return Finite(negative, 0, 0);
  // Normal: 1.fraction x 2^(biased - 1023); subnormal: 0.fraction x 2^-1022.
  std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  std::int32_t exponent = (biased == 0 ? 1 : biased) - 1075;
  const int zeros = std::countl_zero(significand);
  significand <<= zeros;
  exponent -= zeros;
  return Finite(negative, significand, exponent);
}

Extended Add(const Extended& a, const Extended& b) {
  if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return NaN();
  if (a.kind == Kind::kInfinity || b.kind == Kind::kInfinity) {
    if (a.kind == Kind::kInfinity && b.kind == Kind::kInfinity && a.negative != b.negative) {
      return NaN();
    }
    return a.kind == Kind::kInfinity ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return Finite(a.negative && b.negative, 0, 0);
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;

  const bool swap = MagnitudeLess(a, b);
  const Extended& big = swap ? b : a;
  const Extended& small = swap ? a : b;
  // Both significands at the top of a 128-bit window whose last bit is worth 2^(big.exponent-64).
  // Bits of the smaller operand that fall below the window leave a non-zero last bit instead
  // ("jamming"): with 64 bits below the rounding point that decides the rounding exactly as the
  // lost bits would.
  const U128 x{big.significand, 0};
  bool lost = false;
  U128 y = ShiftRight(U128{small.significand, 0},
                      static_cast<unsigned>(big.exponent - small.exponent), lost);
  if (lost) y.lo |= 1;
  const std::int32_t exponent = big.exponent - 64;

  if (big.negative == small.negative) {
    U128 sum{x.hi + y.hi, x.lo + y.lo};
    if (sum.lo < x.lo) ++sum.hi;
    if (sum.hi < x.hi) {  // carried out of the window: one bit lower, the top bit back on
      bool dropped = false;
      sum = ShiftRight(sum, 1, dropped);
      sum.hi |= std::uint64_t{1} << 63;
      return Round(big.negative, sum, exponent + 1, dropped);
    }
    return Round(big.negative, sum, exponent, false);
  }
  U128 difference{x.hi - y.hi, x.lo - y.lo};
  if (x.lo < y.lo) --difference.hi;
  if (IsZero(difference)) return Finite(false, 0, 0);  // exact cancellation gives +0
  return Round(big.negative, difference, exponent, false);
}

double ToDouble(const Extended& x) {
  if (x.kind == Kind::kNaN) return std::numeric_limits<double>::quiet_NaN();
  const std::uint64_t sign = x.negative ? std::uint64_t{1} << 63 : 0;
  constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
  if (x.kind == Kind::kInfinity) return BitCast<double>(sign | kInfinityBits);
  if (x.significand == 0) return BitCast<double>(sign);

  // x lies in [2^top, 2^(top+1)).
  const std::int64_t top = std::int64_t{x.exponent} + 63;
  if (top > 1023) return BitCast<double>(sign | kInfinityBits);
  if (top >= -1022) {
    // 53 significant bits; a carry out of them moves into the exponent field by itself, up to
    // infinity.
    const std::uint64_t significand = RoundShiftRight(x.significand, 11);
    const auto biased = static_cast<std::uint64_t>(top + 1023);
    return BitCast<double>(sign | (((biased - 1) << 52) + significand));
  }
  // Subnormal: whole multiples of 2^-1074; rounding up to 2^-1022 gives the smallest normal.
  const auto shift = static_cast<std::uint64_t>(-1074 - std::int64_t{x.exponent});
  const std::uint64_t fraction =
      RoundShiftRight(x.significand, static_cast<unsigned>(shift > 65 ? 65 : shift));
  return BitCast<double>(sign | fraction);
}

Extended FromInteger(std::int64_t value) {
  if (value == 0) return {Kind::kFinite, false, 0, 0};
  return Round(value < 0, U128{0, Magnitude(value)}, 0, false);
}

Extended TenthOf(std::int64_t value) {
  if (value == 0) return Finite(false, 0, 0);
  std::uint64_t magnitude = Magnitude(value);
  const int zeros = std::countl_zero(magnitude);
  magnitude <<= zeros;
  // (magnitude x 2^64) / 10 by 32-bit long division: every partial dividend stays below 10 x 2^32.
  const std::uint32_t limbs[4] = {static_cast<std::uint32_t>(magnitude >> 32),
                                  static_cast<std::uint32_t>(magnitude), 0, 0};
  std::uint32_t quotient[4] = {};
  std::uint64_t remainder = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t part = (remainder << 32) | limbs[i];
    quotient[i] = static_cast<std::uint32_t>(part / 10);
    remainder = part % 10;
  }
  const U128 q{(std::uint64_t{quotient[0]} << 32) | quotient[1],
               (std::uint64_t{quotient[2]} << 32) | quotient[3]};
  return Round(value < 0, q, -zeros - 64, remainder != 0);
}

Extended Multiply(double x, std::uint32_t factor) {
  const Extended e = ToExtended(x);
  if (e.kind == Kind::kNaN) return e;
  if (e.kind == Kind::kInfinity) return factor == 0 ? NaN() : e;
  if (e.significand == 0 || factor == 0) return Finite(e.negative, 0, 0);
  // significand x factor in two 32-bit halves, each product below 2^64.
  const std::uint64_t low = (e.significand & 0xFFFFFFFFu) * factor;
  const std::uint64_t high = (e.significand >> 32) * factor;
  U128 product{high >> 32, high << 32};
  product.lo += low;
  if (product.lo < low) ++product.hi;
  return Round(e.negative, product, e.exponent, false);
}

std::partial_ordering Compare(const Extended& a, const Extended& b) {
  if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return std::partial_ordering::unordered;
  // Rank of each value's sign and class: -inf, negative, zero, positive, +inf.
  const auto rank = [](const Extended& x) {
    if (x.kind == Kind::kInfinity) return x.negative ? -2 : 2;
    if (x.significand == 0) return 0;
    return x.negative ? -1 : 1;
  };
  const int ra = rank(a);
  const int rb = rank(b);
  if (ra != rb || ra == 0 || ra == 2 || ra == -2) return ra <=> rb;
  if (MagnitudeLess(a, b))
    return ra > 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  if (MagnitudeLess(b, a))
    return ra > 0 ? std::partial_ordering::greater : std::partial_ordering::less;
  return std::partial_ordering::equivalent;
}

std::string OneDecimalText(const Extended& x) {
  if (x.kind == Kind::kNaN) return "NAN";
  if (x.kind == Kind::kInfinity) return x.negative ? "-INF" : "INF";

  // tenths = round(10 * |x|), halves up; exact because everything stays an integer.
  BigInt tenths{static_cast<std::uint32_t>(x.significand),
                static_cast<std::uint32_t>(x.significand >> 32)};
  Normalize(tenths);
  MultiplyAdd(tenths, 10, 0);
  if (x.exponent >= 0) {
    ShiftLeft(tenths, static_cast<unsigned>(x.exponent));
  } else {
    const auto shift = static_cast<unsigned>(-std::int64_t{x.exponent});
    const bool halfOrMore = TestBit(tenths, shift - 1);
    ShiftRight(tenths, shift);
    if (halfOrMore) {
      if (tenths.empty()) tenths.push_back(0);
      MultiplyAdd(tenths, 1, 1);
    }
  }

  std::string digits = Decimal(tenths);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  digits.insert(digits.size() - 1, 1, '.');
  if (x.negative && !tenths.empty()) digits.insert(0, 1, '-');
  return digits;
}

int RoundToInt(const Extended& x) {
  if (x.kind == Kind::kNaN) return 0;
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  if (std::is_gteq(Compare(x, FromInteger(kMax)))) return kMax;
  if (std::is_lteq(Compare(x, FromInteger(kMin)))) return kMin;
  // |x| < 2^31 < 2^63 here: the significand's last bit is worth less than 2^-32.
  const std::int64_t shift = -std::int64_t{x.exponent};
  const std::uint64_t magnitude =
      x.significand == 0
          ? 0
          : RoundShiftRight(x.significand, static_cast<unsigned>(shift > 65 ? 65 : shift));
  const auto rounded = static_cast<std::int64_t>(magnitude);
  return static_cast<int>(x.negative ? -rounded : rounded);
}

}  // namespace amorine
