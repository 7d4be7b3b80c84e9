#include "core/texts.h"

#include <array>
#include <cstdint>

#include "engine/zodiac.h"

namespace amorine {
namespace {

constexpr std::array<const char*, 9> kAspectNames{
    "Selera Musik",         "Pergaulan",         "Kedewasaan",   "Kecerdasan",  "Kecocokan Hobi",
    "Kecocokan Lingkungan", "Tingkat Kesabaran", "Faktor Emosi", "Keterbukaan",
};

constexpr std::array<const char*, 12> kMonths{
    "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember",
};

}  // namespace

QString ProgramName() {
  return QStringLiteral("Kalandra Amorine 2.5");
}

QString AspectName(std::size_t n) {
  return n < kAspectNames.size() ? QLatin1String(kAspectNames[n]) : QString();
}

QString AspectPercentText(std::int64_t score) {
  return QString::number(score / 10) + QStringLiteral(" %");
}

QString SignCaption(const QDate& birthday, const char* who) {
  const std::int32_t sign = SignOfDay(DayOfYear(static_cast<std::uint16_t>(birthday.day()),
                                                static_cast<std::uint16_t>(birthday.month())));
  // Sign names are plain ASCII.
  return QLatin1String(SignName(sign)) + QLatin1Char(' ') + QLatin1String(who);
}

QString IndonesianDate(const QDate& date) {
  if (!date.isValid()) return QString();
  return QStringLiteral("%1 %2 %3")
      .arg(date.day())
      .arg(QLatin1String(kMonths[static_cast<std::size_t>(date.month() - 1)]))
      .arg(date.year());
}

}  // namespace amorine
