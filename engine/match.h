#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/date.h"

namespace amorine {

// Per-mille aspect scores; index 0 is position 1 (Selera Musik).
using AspectScores = std::array<std::int64_t, 9>;

// |a - b|, replaced by mirror - |a - b| when above threshold.
std::int32_t FoldedGap(std::int32_t a, std::int32_t b, std::int32_t threshold, std::int32_t mirror);

// The parameters of one folded gap, shared by the match score and today's outlook. A term scaled
// by the closeness (threshold minus the gap) is divided by `divisor`.
struct GapFold {
  std::int32_t threshold;
  std::int32_t mirror;
  std::int32_t divisor;
};
inline constexpr GapFold kDayFold{15, 31, 15};
inline constexpr GapFold kMonthFold{6, 7, 7};
inline constexpr GapFold kYearFold{35, 71, 35};
inline constexpr GapFold kInitialFold{13, 26, 13};

inline std::int32_t FoldedGap(std::int32_t a, std::int32_t b, const GapFold& fold) {
  return FoldedGap(a, b, fold.threshold, fold.mirror);
}

// Upper-casing of the single-byte texts: only 'a'..'z' change.
constexpr unsigned char UpperCase(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

// Overall match score (per mille, not clamped); fills all nine aspects.
// An empty name counts as initial byte 0; the screen never passes one.
std::int32_t ComputeMatch(std::string_view fullName1, std::string_view nickName1, Date birthDate1,
                          std::string_view fullName2, std::string_view nickName2, Date birthDate2,
                          AspectScores& aspects);

}  // namespace amorine
