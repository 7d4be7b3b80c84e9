#include "report/report.h"

#include "engine/name_affinity.h"
#include "engine/zodiac.h"
#include "report/sign_profiles.h"
#include "report/today_outlook.h"

namespace amorine {
namespace {

// An empty name, which the screen never lets through, counts as byte 0 instead of reading past
// its end, as in the match score.
unsigned char Initial(std::string_view name) {
  return name.empty() ? 0 : static_cast<unsigned char>(name.front());
}

}  // namespace

void BuildPersonalityReport(std::string_view fullName, std::string_view nickName, Date birthday,
                            ReportSections& sections, bool isBoy, Date today) {
  // Assigning fresh lists releases every line of the previous report.
  sections = ReportSections{{"o> Sifat Umum :"}, {"o> Warna Favorit :"}, {"o> Keberuntungan :"},
                            {"o> Kesehatan :"},  {"o> Keuangan :"},      {"o> Pergaulan :"},
                            {"o> Love Story :"}};

  const std::int32_t birthSign = SignOfDay(DayOfYear(birthday.day, birthday.month));
  const std::int32_t todaySign = SignOfDay(DayOfYear(today.day, today.month));

  AppendSignProfile(birthSign, isBoy, sections.SifatUmum, sections.WarnaFavorit);

  const TodayOutlookInput outlook{
      .birthday = birthday,
      .today = today,
      .todayPairCode = birthSign * 100 + todaySign,
      .fullNameInitial = Initial(fullName),
      .nickNameInitial = Initial(nickName),
      .affinity = NameAffinity(fullName, nickName),
  };
  AppendTodayOutlook(outlook, sections);
}

void BuildPersonalityReport(std::string_view fullName, std::string_view nickName, Date birthday,
                            ReportSections& sections, bool isBoy) {
  BuildPersonalityReport(fullName, nickName, birthday, sections, isBoy, Today());
}

}  // namespace amorine
