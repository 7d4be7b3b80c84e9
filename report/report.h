#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/date.h"

namespace amorine {

// The seven sections of a personality report, in display order; each starts with its header line.
struct ReportSections {
  std::vector<std::string> SifatUmum, WarnaFavorit, Keberuntungan, Kesehatan, Keuangan, Pergaulan,
      LoveStory;
};

// Both names must be non-empty. Replaces the whole content of `sections`.
void BuildPersonalityReport(std::string_view fullName, std::string_view nickName, Date birthday,
                            ReportSections& sections, bool isBoy, Date today);
void BuildPersonalityReport(std::string_view fullName, std::string_view nickName, Date birthday,
                            ReportSections& sections, bool isBoy);  // today = Today()

}  // namespace amorine
