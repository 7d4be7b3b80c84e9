#pragma once

// Everything the two count-ups can show, folded into one number, so that a build on any processor
// can be held against the captions of the original extended-precision program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bit_cast.h"

namespace amorine {

// CaptionDigest of the x87 extended-precision arithmetic on x86-64.
constexpr std::uint64_t kCaptionDigest = 0x7c9df353bf311ba1;

struct CountUpFunctions {
  double (*advance)(double);
  bool (*matchContinues)(std::int64_t, double);
  bool (*reportContinues)(std::int32_t, double);
  std::string (*counterText)(double);
  std::string (*resultText)(std::int64_t);
  std::string (*progressText)(double);
  int (*progressWidth)(double);
};

// The match results checked tick for tick: every result the score can take in practice.
constexpr std::int64_t kLowestResult = -10000;
constexpr std::int64_t kHighestResult = 10000;

// Every counter value the animations reach for those results: from 0 until past 1000.
inline std::vector<double> CounterValues(double (*advance)(double)) {
  std::vector<double> values{0.0};
  while (values.back() <= static_cast<double>(kHighestResult) / 10) {
    values.push_back(advance(values.back()));
  }
  return values;
}

class Fnv1a {
 public:
  void Add(const std::string& text) {
    for (const char c : text) Byte(static_cast<unsigned char>(c));
    Byte(0);
  }
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(value >> (8 * i)));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Byte(unsigned char b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3u;
  }
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// Number of count-up ticks before the finishing one, walking from 0 as the timer does.
template <typename Target>
std::uint64_t Ticks(const std::vector<double>& counters, bool (*continues)(Target, double),
                    Target target) {
  std::size_t ticks = 0;
  while (ticks < counters.size() && continues(target, counters[ticks])) ++ticks;
  return ticks;
}

// Digest of every caption and bar width of the match count-up for each result in range and of the
// report progress, in the order the timer shows them.
inline std::uint64_t CaptionDigest(const CountUpFunctions& f) {
  const std::vector<double> counters = CounterValues(f.advance);
  Fnv1a hash;
  for (const double counter : counters) {
    hash.Add(BitCast<std::uint64_t>(counter));
    hash.Add(f.counterText(counter));
    hash.Add(f.progressText(counter));
    hash.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(f.progressWidth(counter))));
  }
  for (std::int64_t result = kLowestResult; result <= kHighestResult; ++result) {
    hash.Add(Ticks(counters, f.matchContinues, result));
    hash.Add(f.resultText(result));
  }
  hash.Add(Ticks(counters, f.reportContinues, std::int32_t{200}));
  return hash.value();
}

}  // namespace amorine
