// Feeds arbitrary names and dates to the match engine and checks the ranges its callers rely on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/match.h"
#include "engine/name_affinity.h"
#include "engine/zodiac.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

amorine::Date ConsumeDate(FuzzedDataProvider& data) {
  // Mostly real calendar values, sometimes anything a 16-bit field can hold.
  if (data.ConsumeBool()) {
    return {data.ConsumeIntegral<std::uint16_t>(), data.ConsumeIntegral<std::uint16_t>(),
            data.ConsumeIntegral<std::uint16_t>()};
  }
  return {data.ConsumeIntegralInRange<std::uint16_t>(1, 9999),
          data.ConsumeIntegralInRange<std::uint16_t>(1, 12),
          data.ConsumeIntegralInRange<std::uint16_t>(1, 31)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::string fullName1 = data.ConsumeRandomLengthString(40);
  const std::string nickName1 = data.ConsumeRandomLengthString(20);
  const std::string fullName2 = data.ConsumeRandomLengthString(40);
  const std::string nickName2 = data.ConsumeRandomLengthString(20);
  const amorine::Date date1 = ConsumeDate(data);
  const amorine::Date date2 = ConsumeDate(data);

  const std::int32_t affinity = amorine::NameAffinity(fullName1, fullName2);
  Check(affinity >= 1 && affinity <= 99);
  Check(affinity == amorine::NameAffinity(fullName2, fullName1));

  const std::int32_t sign = amorine::SignOfDay(amorine::DayOfYear(date1.day, date1.month));
  Check(sign >= 0 && sign <= 12);

  amorine::AspectScores aspects;
  aspects.fill(-1);
  const std::int32_t overall =
      amorine::ComputeMatch(fullName1, nickName1, date1, fullName2, nickName2, date2, aspects);
  Check(overall >= 0);
  for (const std::int64_t aspect : aspects) {
    Check(aspect >= 0 && aspect <= 1000);
  }

  // The overall score and the hobby and surroundings aspects use only symmetric terms.
  amorine::AspectScores swapped;
  Check(overall ==
        amorine::ComputeMatch(fullName2, nickName2, date2, fullName1, nickName1, date1, swapped));
  Check(aspects[4] == swapped[4] && aspects[5] == swapped[5]);

  // Any 32-bit arguments, not only calendar values, must stay free of overflow.
  static_cast<void>(amorine::FoldedGap(
      data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>(),
      data.ConsumeIntegral<std::int32_t>(), data.ConsumeIntegral<std::int32_t>()));
  return 0;
}
