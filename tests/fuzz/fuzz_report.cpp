// Feeds arbitrary names and dates to the report builder and checks the shape of every report.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/zodiac.h"
#include "report/report.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

struct FuzzDate {
  amorine::Date date;
  bool calendar;  // year 1..9999, month 1..12, day 1..31
};

FuzzDate ConsumeDate(FuzzedDataProvider& data) {
  // Mostly calendar values, sometimes anything a 16-bit field can hold.
  if (data.ConsumeIntegralInRange<int>(0, 7) == 0) {
    return {{data.ConsumeIntegral<std::uint16_t>(), data.ConsumeIntegral<std::uint16_t>(),
             data.ConsumeIntegral<std::uint16_t>()},
            false};
  }
  return {{data.ConsumeIntegralInRange<std::uint16_t>(1, 9999),
           data.ConsumeIntegralInRange<std::uint16_t>(1, 12),
           data.ConsumeIntegralInRange<std::uint16_t>(1, 31)},
          true};
}

std::string ConsumeName(FuzzedDataProvider& data, std::size_t maxLength) {
  std::string name = data.ConsumeRandomLengthString(maxLength);
  if (name.empty()) name.push_back(static_cast<char>(data.ConsumeIntegral<std::uint8_t>()));
  return name;
}

void CheckSection(const std::vector<std::string>& lines, const char* header, std::size_t least,
                  std::size_t most) {
  Check(lines.size() >= least && lines.size() <= most);
  Check(lines.front() == header);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const std::string fullName = ConsumeName(data, 40);
  const std::string nickName = ConsumeName(data, 20);
  const FuzzDate birthday = ConsumeDate(data);
  const FuzzDate today = ConsumeDate(data);
  const bool isBoy = data.ConsumeBool();

  amorine::ReportSections report;
  amorine::BuildPersonalityReport(fullName, nickName, birthday.date, report, isBoy, today.date);

  // A calendar birth date always has a sign; a date that is none has no profile lines.
  const bool hasSign =
      amorine::SignOfDay(amorine::DayOfYear(birthday.date.day, birthday.date.month)) != 0;
  Check(hasSign || !birthday.calendar);
  const std::size_t traits = hasSign ? 8 : 1;
  const std::size_t colours = hasSign ? 2 : 1;
  CheckSection(report.SifatUmum, "o> Sifat Umum :", traits, traits);
  CheckSection(report.WarnaFavorit, "o> Warna Favorit :", colours, colours);
  CheckSection(report.Keberuntungan, "o> Keberuntungan :", 1, 2);
  CheckSection(report.Kesehatan, "o> Kesehatan :", 1, 2);
  CheckSection(report.Keuangan, "o> Keuangan :", 1, 2);
  CheckSection(report.Pergaulan, "o> Pergaulan :", 1, 2);
  CheckSection(report.LoveStory, "o> Love Story :", 1, 2);

  // A second run for the other sex over the same sections changes no today line.
  amorine::ReportSections other = report;
  amorine::BuildPersonalityReport(fullName, nickName, birthday.date, other, !isBoy, today.date);
  Check(other.SifatUmum.size() == report.SifatUmum.size());
  Check(other.Keberuntungan == report.Keberuntungan && other.Kesehatan == report.Kesehatan &&
        other.Keuangan == report.Keuangan && other.Pergaulan == report.Pergaulan &&
        other.LoveStory == report.LoveStory);
  return 0;
}
