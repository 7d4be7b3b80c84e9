#pragma once

#include <cstdint>

namespace amorine {

// Pair code = first sign * 100 + second sign. Codes that are not two signs 1..12 give 0.
std::int32_t PairWeight(std::int32_t pairCode);
std::int32_t PairRank(std::int32_t pairCode);

}  // namespace amorine
