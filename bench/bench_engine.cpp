// Cost of one name affinity and of one whole match, the work behind each click of the heart.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/match.h"
#include "engine/name_affinity.h"

namespace {

void BM_NameAffinityShort(benchmark::State& state) {
  std::string_view first = "Budi";
  std::string_view second = "Sari";
  for (auto _ : state) {
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(second);
    benchmark::DoNotOptimize(amorine::NameAffinity(first, second));
  }
}
BENCHMARK(BM_NameAffinityShort);

// Fifteen compared characters: the first fold wraps past 2^32 to a positive number and twelve
// more folds follow, the longest road through the function.
void BM_NameAffinityFifteenCharsWrapPositive(benchmark::State& state) {
  std::string_view first = "Rudi HartonoyoA";
  std::string_view second = "Tono WiradarmaI";
  for (auto _ : state) {
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(second);
    benchmark::DoNotOptimize(amorine::NameAffinity(first, second));
  }
}
BENCHMARK(BM_NameAffinityFifteenCharsWrapPositive);

// Fifteen compared characters whose first fold wraps to a negative number and stops.
void BM_NameAffinityFifteenCharsWrapNegative(benchmark::State& state) {
  std::string_view first = "Rudi HartonoyoA";
  std::string_view second = "Lina MarpaungiI";
  for (auto _ : state) {
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(second);
    benchmark::DoNotOptimize(amorine::NameAffinity(first, second));
  }
}
BENCHMARK(BM_NameAffinityFifteenCharsWrapNegative);

void BM_ComputeMatch(benchmark::State& state) {
  std::string_view fullName1 = "Budi Santoso";
  std::string_view nickName1 = "Budi";
  std::string_view fullName2 = "Sari Dewi";
  std::string_view nickName2 = "Sari";
  amorine::Date birthDate1{1980, 8, 17};
  amorine::Date birthDate2{1982, 3, 5};
  amorine::AspectScores aspects{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(fullName1);
    benchmark::DoNotOptimize(birthDate1);
    benchmark::DoNotOptimize(amorine::ComputeMatch(fullName1, nickName1, birthDate1, fullName2,
                                                   nickName2, birthDate2, aspects));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeMatch);

void BM_ComputeMatchLongNames(benchmark::State& state) {
  std::string_view fullName1 = "Rudi Hartonoyo Wijaya";
  std::string_view nickName1 = "Rudi Hartonoyo";
  std::string_view fullName2 = "Lina Marpaungi Kartika";
  std::string_view nickName2 = "Lina Marpaungi";
  amorine::Date birthDate1{1975, 1, 1};
  amorine::Date birthDate2{1975, 12, 1};
  amorine::AspectScores aspects{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(fullName1);
    benchmark::DoNotOptimize(birthDate1);
    benchmark::DoNotOptimize(amorine::ComputeMatch(fullName1, nickName1, birthDate1, fullName2,
                                                   nickName2, birthDate2, aspects));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeMatchLongNames);

}  // namespace

BENCHMARK_MAIN();
