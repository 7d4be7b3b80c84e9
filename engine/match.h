#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "date.h"

namespace amorine {

// Per-mille aspect scores; index 0 is position 1 (Selera Musik).
using AspectScores = std::array<std::int64_t, 9>;

// |a - b|, replaced by mirror - |a - b| when above threshold.
std::int32_t FoldedGap(std::int32_t a, std::int32_t b, std::int32_t threshold, std::int32_t mirror);

// Overall match score (per mille, not clamped); fills all nine aspects.
// An empty name counts as initial byte 0; the screen never passes one.
std::int32_t ComputeMatch(std::string_view fullName1, std::string_view nickName1, Date birthDate1,
                          std::string_view fullName2, std::string_view nickName2, Date birthDate2,
                          AspectScores& aspects);

}  // namespace amorine
