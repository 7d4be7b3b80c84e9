/*
 * Composes the shown strings that take more than one table row or a computed value. The functions
 * share no state and can be called in any order; the longer texts build on the shorter ones, as
 * AspectHintOf does on the name and percentage. PanesOf copies the report's sections, leaving the
 * report untouched.
 */
#include "core/program_texts.h"

#include "engine/zodiac.h"
#include "report/report.h"

namespace amorine {

std::string WindowTitle() {
  // The first part must be a std::string, since two char pointers cannot be added. The tail row
  // brings its own blanks.
  return std::string(ProgramText(TextId::kProgramName)) + ProgramText(TextId::kWindowTitleTail);
}

std::string EditionLine() {
  return std::string(ProgramText(TextId::kEditionPrefix)) + ' ' + ProgramText(TextId::kAuthorWeb);
}

std::string TeamLine() {
  return std::string(ProgramText(TextId::kTeamPrefix)) + ProgramText(TextId::kTeamEmail);
}

std::vector<std::string> AboutTextLines() {
  std::vector<std::string> lines(kAboutText.begin(), kAboutText.end());
  lines.emplace_back(ProgramText(TextId::kAuthorEmail));
  lines.emplace_back(ProgramText(TextId::kAuthorWeb));
  return lines;
}

std::string AspectNameOf(std::size_t n) {
  return n < kAspectNames.size() ? kAspectNames[n] : "";
}

std::string AspectPercentOf(std::int64_t score) {
  return std::to_string(score / 10) + " %";
}

std::string AspectHintOf(std::size_t n, std::int64_t score) {
  return AspectNameOf(n) + " = " + AspectPercentOf(score);
}

int AspectBarHeight(std::int64_t score) {
  // Multiplying before dividing keeps precision: 735 gives 2940 / 100 = 29, while dividing first
  // would give 28. A full 1000 gives 40.
  return static_cast<int>(score * 4 / 100);
}

std::string SignCaptionOf(Date birthday, bool isBoy) {
  const std::int32_t sign = SignOfDay(DayOfYear(birthday.day, birthday.month));
  return std::string(SignName(sign)) + ' ' + ProgramText(isBoy ? TextId::kBoy : TextId::kGirl);
}

std::string IndonesianDateOf(Date day) {
  // Guards the table index below, as month 0 would wrap around; the day is not checked.
  if (day.month < 1 || day.month > kMonthNames.size()) return "";
  return std::to_string(day.day) + ' ' + kMonthNames[day.month - 1u] + ' ' +
         std::to_string(day.year);
}

std::string RunTimeOf(Date day, int hour, int minute) {
  const auto twoDigits = [](int n) {
    // Keeps the last two digits, zero-padded: 8 gives "08".
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
  };
  return IndonesianDateOf(day) + ProgramText(TextId::kHistoryAt) + twoDigits(hour) + '.' +
         twoDigits(minute);
}

namespace {

void Append(std::vector<std::string>& lines, const std::vector<std::string>& section) {
  lines.insert(lines.end(), section.begin(), section.end());
}

}  // namespace

ReportPanes PanesOf(const ReportSections& report) {
  ReportPanes panes;
  Append(panes.personality, report.SifatUmum);
  Append(panes.personality, report.WarnaFavorit);
  // The order of this list is the order of the lines in the pane.
  for (const auto* section : {&report.Keberuntungan, &report.Kesehatan, &report.Keuangan,
                              &report.Pergaulan, &report.LoveStory}) {
    Append(panes.today, *section);
  }
  return panes;
}

}  // namespace amorine
