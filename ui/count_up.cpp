#include "count_up.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace amorine {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the count-up needs long double in the 80-bit extended format (64-bit significand)");

namespace {

// The nearest 64-bit-significand value to 0.47, as the animation has always used it.
constexpr long double kStep = 0.47L;

// Unsigned integer of any size, least significant 32-bit limb first; just enough arithmetic to
// write a long double out exactly.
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

double AdvanceCounter(double counter) {
  return static_cast<double>(static_cast<long double>(counter) + kStep);
}

bool MatchCountUpContinues(std::int64_t matchResult, double counter) {
  return static_cast<long double>(matchResult) / 10.0L >= static_cast<long double>(counter);
}

bool ReportProgressContinues(std::int32_t reportTarget, double counter) {
  return static_cast<long double>(reportTarget) / 10.0L >= static_cast<long double>(counter);
}

std::string OneDecimalText(long double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";

  // |x| = mantissa * 2^exponent exactly, with a 64-bit integer mantissa.
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  exponent -= 64;

  // tenths = round(10 * |x|), halves up; exact because everything stays an integer.
  BigInt tenths{static_cast<std::uint32_t>(mantissa), static_cast<std::uint32_t>(mantissa >> 32)};
  Normalize(tenths);
  MultiplyAdd(tenths, 10, 0);
  if (exponent >= 0) {
    ShiftLeft(tenths, static_cast<unsigned>(exponent));
  } else {
    const auto shift = static_cast<unsigned>(-exponent);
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
  if (x < 0 && !tenths.empty()) digits.insert(0, 1, '-');
  return digits;
}

std::string MatchResultText(std::int64_t matchResult) {
  return OneDecimalText(static_cast<long double>(matchResult) / 10.0L);
}

std::string ProgressText(double counter) {
  return OneDecimalText(static_cast<long double>(counter) * 5.0L) + " %";
}

int ProgressWidth(double counter) {
  const long double width = static_cast<long double>(counter) * 15.0L;
  if (std::isnan(width)) return 0;
  if (width >= static_cast<long double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (width <= static_cast<long double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  // Ties to even, spelled out rather than left to the floating-point rounding mode.
  const long double below = std::floor(width);
  const long double rest = width - below;
  auto result = static_cast<long long>(below);
  if (rest > 0.5L || (rest == 0.5L && result % 2 != 0)) ++result;
  return static_cast<int>(result);
}

}  // namespace amorine
