#include "engine/match.h"

#include "engine/name_affinity.h"
#include "engine/sign_pairs.h"
#include "engine/zodiac.h"

namespace amorine {
namespace {

constexpr std::int64_t kAspectMax = 1000;

std::int64_t Closeness(const GapFold& fold, std::int32_t a, std::int32_t b) {
  return fold.threshold - FoldedGap(a, b, fold);
}

// An empty name, which the screen never lets through, counts as byte 0 instead of reading past
// the end.
std::int32_t UpperInitial(std::string_view name) {
  if (name.empty()) {
    return 0;
  }
  return UpperCase(static_cast<unsigned char>(name.front()));
}

// The closeness of one component, ready to be scaled by the factor of each score.
class ComponentTerm {
 public:
  ComponentTerm(const GapFold& fold, std::int32_t a, std::int32_t b)
      : closeness_(Closeness(fold, a, b)), divisor_(fold.divisor) {}
  std::int64_t operator*(std::int64_t factor) const { return closeness_ * factor / divisor_; }

 private:
  std::int64_t closeness_;
  std::int64_t divisor_;
};

std::int32_t NameTerm(std::int32_t affinity, std::int32_t factor) {
  return affinity * factor / 100;
}
std::int32_t WeightTerm(std::int32_t weight, std::int32_t factor) {
  return weight * factor / 840;
}
std::int32_t RankTerm(std::int32_t rank, std::int32_t factor) {
  return rank * factor / 8;
}

}  // namespace

std::int32_t FoldedGap(std::int32_t a, std::int32_t b, std::int32_t threshold,
                       std::int32_t mirror) {
  // 64-bit so that no pair of arguments overflows; results beyond 32 bits wrap as two's
  // complement, which the calendar values passed in practice never reach.
  std::int64_t gap = static_cast<std::int64_t>(a) - b;
  if (gap < 0) {
    gap = -gap;
  }
  if (gap > threshold) {
    gap = mirror - gap;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(gap));
}

std::int32_t ComputeMatch(std::string_view fullName1, std::string_view nickName1, Date birthDate1,
                          std::string_view fullName2, std::string_view nickName2, Date birthDate2,
                          AspectScores& aspects) {
  const std::int32_t sign1 = SignOfDay(DayOfYear(birthDate1.day, birthDate1.month));
  const std::int32_t sign2 = SignOfDay(DayOfYear(birthDate2.day, birthDate2.month));
  const std::int32_t pairCode = sign1 * 100 + sign2;
  const std::int32_t w = PairWeight(pairCode);
  const std::int32_t r = PairRank(pairCode);

  const ComponentTerm day(kDayFold, birthDate1.day, birthDate2.day);
  const ComponentTerm month(kMonthFold, birthDate1.month, birthDate2.month);
  const ComponentTerm year(kYearFold, birthDate1.year, birthDate2.year);
  const ComponentTerm fullInitials(kInitialFold, UpperInitial(fullName1), UpperInitial(fullName2));
  const ComponentTerm nickInitials(kInitialFold, UpperInitial(nickName1), UpperInitial(nickName2));

  const std::int32_t nick1Nick2 = NameAffinity(nickName1, nickName2);
  const std::int32_t nick1Full2 = NameAffinity(nickName1, fullName2);
  const std::int32_t full1Nick2 = NameAffinity(fullName1, nickName2);
  const std::int32_t full1Nick1 = NameAffinity(fullName1, nickName1);
  const std::int32_t full2Nick2 = NameAffinity(fullName2, nickName2);
  const std::int32_t full1Full2 = NameAffinity(fullName1, fullName2);

  // Inputs of 16-bit calendar values and single bytes keep every term far inside 32 bits.
  const std::int64_t overall = w + day * 25 + month * 15 + year * 20 + fullInitials * 30 +
                               nickInitials * 30 + NameTerm(nick1Nick2, 40);

  aspects = {
      // 1 Selera Musik
      NameTerm(nick1Full2, 320) + WeightTerm(w, 133) + year * 333 + month * 214,
      // 2 Pergaulan
      NameTerm(full1Nick2, 420) + WeightTerm(w, 500) + year * 80,
      // 3 Kedewasaan
      NameTerm(full1Nick1, 330) + NameTerm(full2Nick2, 100) + WeightTerm(w, 200) + year * 370,
      // 4 Kecerdasan
      NameTerm(nick1Full2, 300) + WeightTerm(w, 305) + year * 170 + day * 225,
      // 5 Kecocokan Hobi
      NameTerm(full1Full2, 120) + WeightTerm(w, 333) + year * 214 + month * 333,
      // 6 Kecocokan Lingkungan
      std::int64_t{NameTerm(nick1Nick2, 160)} + w,
      // 7 Tingkat Kesabaran
      NameTerm(nick1Full2, 230) + NameTerm(full1Nick2, 200) + RankTerm(r, 400) + year * 100 +
          day * 70,
      // 8 Faktor Emosi
      NameTerm(nick1Full2, 180) + NameTerm(full1Nick2, 220) + RankTerm(r, 430) + year * 70 +
          day * 100,
      // 9 Keterbukaan
      NameTerm(nick1Full2, 230) + NameTerm(full1Nick2, 200) + WeightTerm(w, 195) + year * 125 +
          month * 125 + day * 125,
  };
  for (std::int64_t& aspect : aspects) {
    if (aspect > kAspectMax) {
      aspect = kAspectMax;
    }
  }
  return static_cast<std::int32_t>(overall);
}

}  // namespace amorine
