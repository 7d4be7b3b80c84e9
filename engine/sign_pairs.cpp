#include "engine/sign_pairs.h"

#include <array>

namespace amorine {
namespace {

using PairTable = std::array<std::array<std::int32_t, 12>, 12>;

// Rows are the first sign, columns the second, both from 1 Capricorn to 12 Sagitarius.
// Virgo with Virgo has no grade and holds 0.
constexpr PairTable kPairWeight = {{
    //  1    2    3    4    5    6    7    8    9   10   11   12
    {680, 460, 460, 460, 840, 460, 520, 840, 840, 680, 520, 460},  //  1 Capricorn
    {460, 840, 460, 680, 520, 680, 460, 460, 460, 840, 460, 680},  //  2 Aquarius
    {460, 460, 680, 460, 680, 460, 840, 460, 460, 460, 680, 520},  //  3 Pisces
    {460, 680, 460, 680, 460, 680, 300, 840, 460, 520, 460, 840},  //  4 Aries
    {840, 520, 680, 460, 460, 460, 520, 460, 840, 520, 520, 520},  //  5 Taurus
    {460, 680, 460, 680, 460, 680, 460, 680, 460, 840, 300, 680},  //  6 Gemini
    {520, 460, 840, 300, 520, 460, 460, 520, 680, 460, 840, 460},  //  7 Cancer
    {840, 460, 460, 840, 460, 680, 520, 460, 520, 680, 300, 680},  //  8 Leo
    {840, 460, 460, 460, 840, 460, 680, 520, 0, 460, 680, 460},    //  9 Virgo
    {680, 840, 460, 520, 520, 840, 460, 680, 460, 460, 520, 680},  // 10 Libra
    {520, 460, 680, 460, 520, 300, 840, 300, 680, 520, 680, 300},  // 11 Scorpio
    {460, 680, 520, 840, 520, 680, 460, 680, 460, 680, 300, 460},  // 12 Sagitarius
}};

constexpr PairTable kPairRank = {{
    // 1  2  3  4  5  6  7  8  9 10 11 12
    {6, 2, 2, 2, 9, 2, 5, 9, 9, 6, 5, 2},  //  1 Capricorn
    {2, 9, 3, 6, 5, 6, 3, 3, 3, 9, 3, 6},  //  2 Aquarius
    {2, 3, 7, 4, 7, 4, 9, 4, 4, 4, 7, 5},  //  3 Pisces
    {2, 6, 4, 6, 3, 6, 1, 8, 3, 5, 3, 8},  //  4 Aries
    {9, 5, 7, 3, 3, 3, 6, 3, 8, 6, 6, 6},  //  5 Taurus
    {2, 6, 4, 6, 3, 7, 4, 7, 4, 8, 1, 7},  //  6 Gemini
    {5, 3, 9, 1, 6, 4, 4, 6, 8, 4, 8, 4},  //  7 Cancer
    {9, 3, 4, 8, 3, 7, 6, 4, 6, 8, 1, 8},  //  8 Leo
    {9, 3, 4, 3, 8, 4, 8, 6, 0, 3, 7, 4},  //  9 Virgo
    {6, 9, 4, 5, 6, 8, 4, 8, 3, 3, 5, 8},  // 10 Libra
    {5, 3, 7, 3, 6, 1, 8, 1, 7, 5, 8, 1},  // 11 Scorpio
    {2, 6, 5, 8, 6, 7, 4, 8, 4, 8, 1, 4},  // 12 Sagitarius
}};

// Codes outside 101..1212, or whose two-digit halves are not both signs, have no entry.
std::int32_t Lookup(const PairTable& table, std::int32_t pairCode) {
  if (pairCode < 101 || pairCode > 1212) {
    return 0;
  }
  const std::int32_t first = pairCode / 100;
  const std::int32_t second = pairCode % 100;
  if (second < 1 || second > 12) {
    return 0;
  }
  return table[static_cast<std::size_t>(first - 1)][static_cast<std::size_t>(second - 1)];
}

}  // namespace

std::int32_t PairWeight(std::int32_t pairCode) {
  return Lookup(kPairWeight, pairCode);
}

std::int32_t PairRank(std::int32_t pairCode) {
  return Lookup(kPairRank, pairCode);
}

}  // namespace amorine
