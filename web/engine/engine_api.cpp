// The web page's way into the program's libraries: a small C interface that engine.js wraps.
// The only C++ that knows JavaScript. Texts leave as UTF-8, turned from the program's Windows-1252
// bytes here and nowhere else; names arrive as UTF-8 in the input slots and are turned into those
// bytes here, refused whole when a character has none.
//
// A text answer is a NUL-terminated UTF-8 string in a buffer of this module, valid until the next
// call: engine.js reads it at once. Numbers cross as doubles where an int64 would not fit a JS
// number's call convention; every score and result is far inside 2^53.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/count_up.h"
#include "core/program_texts.h"
#include "core/western_bytes.h"
#include "engine/match.h"
#include "engine/zodiac.h"
#include "report/report.h"

#include <emscripten/emscripten.h>

#define AMORINE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

using namespace amorine;

// Four slots for names, each long enough for the longest name of the set's three-byte characters
// (40 of them) and its NUL.
constexpr std::size_t kSlotCount = 4;
constexpr std::size_t kSlotBytes = 128;
std::array<std::array<char, kSlotBytes>, kSlotCount> slots{};

std::string answer;

// The last run's figures and texts, Windows-1252 until they leave.
AspectScores aspects{};
std::string manCaption, womanCaption, reportCaption;
ReportPanes panes;

const char* Out(std::string utf8) {
  answer = std::move(utf8);
  return answer.c_str();
}

const char* OutWestern(std::string_view bytes) {
  return Out(Utf8OfWestern(bytes));
}

// The name in `slot` as Windows-1252 bytes; none for a bad slot or a character outside the set.
std::optional<std::string> Name(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount) return std::nullopt;
  const auto& bytes = slots[static_cast<std::size_t>(slot)];
  std::size_t length = 0;
  while (length < kSlotBytes && bytes[length] != '\0') ++length;
  if (length == kSlotBytes) return std::nullopt;
  return WesternOfUtf8(std::string_view(bytes.data(), length));
}

// A day the engine can take: month 1 .. 12, day 1 .. 31, a year of the pickers' range. The page's
// date inputs give only real days; a month or day outside these would index past the engine's
// tables, so it is refused here rather than computed.
std::optional<Date> DayOf(int year, int month, int day) {
  if (year < kFirstBirthDate.year || year > kLastBirthDate.year || month < 1 || month > 12 ||
      day < 1 || day > 31) {
    return std::nullopt;
  }
  return Date{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
              static_cast<std::uint16_t>(day)};
}

// A score or result from JS: a whole number far inside the int64 range; anything else is 0, as
// no caller passes it.
std::int64_t Whole(double x) {
  return std::isfinite(x) && std::fabs(x) < 9e15 ? static_cast<std::int64_t>(x) : 0;
}

// What amorine_compute_match answers for input it refuses; no score comes near it.
constexpr double kRefused = -1e300;

}  // namespace

AMORINE_EXPORT char* amorine_slot(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= kSlotCount) return nullptr;
  return slots[static_cast<std::size_t>(slot)].data();
}

AMORINE_EXPORT int amorine_slot_bytes() {
  return static_cast<int>(kSlotBytes);
}

// ComputeMatch for the man in slots 0 (full name) and 1 (nickname) and the woman in 2 and 3.
AMORINE_EXPORT double amorine_compute_match(int y1, int m1, int d1, int y2, int m2, int d2) {
  const auto full1 = Name(0), nick1 = Name(1), full2 = Name(2), nick2 = Name(3);
  const auto day1 = DayOf(y1, m1, d1), day2 = DayOf(y2, m2, d2);
  if (!full1 || !nick1 || !full2 || !nick2 || !day1 || !day2) return kRefused;
  const std::int32_t result = ComputeMatch(*full1, *nick1, *day1, *full2, *nick2, *day2, aspects);
  manCaption = SignCaptionOf(*day1, true);
  womanCaption = SignCaptionOf(*day2, false);
  return result;
}

AMORINE_EXPORT double amorine_aspect(int n) {
  return n >= 0 && n < static_cast<int>(aspects.size()) ? static_cast<double>(aspects[n]) : 0;
}

AMORINE_EXPORT const char* amorine_match_caption(int isBoy) {
  return OutWestern(isBoy ? manCaption : womanCaption);
}

// BuildPersonalityReport for the person in slots 0 and 1; 1 when built, 0 when refused.
AMORINE_EXPORT int amorine_build_report(int year, int month, int day, int isBoy, int todayYear,
                                        int todayMonth, int todayDay) {
  const auto full = Name(0), nick = Name(1);
  const auto birthday = DayOf(year, month, day);
  // Today comes from the page's clock, which may be past the pickers' range but never before 1.
  const bool todaySound =
      todayYear >= 1 && todayYear <= 65535 && todayMonth >= 1 && todayMonth <= 12 && todayDay >= 1 &&
      todayDay <= 31;
  if (!full || !nick || full->empty() || nick->empty() || !birthday || !todaySound) return 0;
  ReportSections sections;
  BuildPersonalityReport(*full, *nick, *birthday, sections, isBoy != 0,
                         Date{static_cast<std::uint16_t>(todayYear),
                              static_cast<std::uint16_t>(todayMonth),
                              static_cast<std::uint16_t>(todayDay)});
  panes = PanesOf(sections);
  reportCaption = SignCaptionOf(*birthday, isBoy != 0);
  return 1;
}

// The lines of the last report's panes: pane 0 "Kepribadian :", pane 1 "Hari Ini :".
AMORINE_EXPORT int amorine_pane_size(int pane) {
  return static_cast<int>((pane == 0 ? panes.personality : panes.today).size());
}

AMORINE_EXPORT const char* amorine_pane_line(int pane, int n) {
  const std::vector<std::string>& lines = pane == 0 ? panes.personality : panes.today;
  return n >= 0 && static_cast<std::size_t>(n) < lines.size() ? OutWestern(lines[n]) : Out("");
}

AMORINE_EXPORT const char* amorine_report_caption() {
  return OutWestern(reportCaption);
}

// The name in `slot` as the program keeps it, back as UTF-8; 0 (a null pointer) when a character
// has no Windows-1252 byte.
AMORINE_EXPORT const char* amorine_as_western(int slot) {
  const auto bytes = Name(slot);
  return bytes ? OutWestern(*bytes) : nullptr;
}

// The count-up rules.
AMORINE_EXPORT double amorine_advance_counter(double counter) {
  return AdvanceCounter(counter);
}

AMORINE_EXPORT int amorine_match_continues(double result, double counter) {
  return MatchCountUpContinues(Whole(result), counter);
}

AMORINE_EXPORT int amorine_report_continues(int target, double counter) {
  return ReportProgressContinues(target, counter);
}

AMORINE_EXPORT const char* amorine_one_decimal_text(double x) {
  return Out(OneDecimalText(x));
}

AMORINE_EXPORT const char* amorine_match_result_text(double result) {
  return Out(MatchResultText(Whole(result)));
}

AMORINE_EXPORT const char* amorine_progress_text(double counter) {
  return Out(ProgressText(counter));
}

AMORINE_EXPORT int amorine_progress_width(double counter) {
  return ProgressWidth(counter);
}

// Captions and per cent texts.
AMORINE_EXPORT const char* amorine_sign_caption(int year, int month, int day, int isBoy) {
  const auto birthday = DayOf(year, month, day);
  return birthday ? OutWestern(SignCaptionOf(*birthday, isBoy != 0)) : Out("");
}

AMORINE_EXPORT const char* amorine_aspect_percent_text(double score) {
  return OutWestern(AspectPercentOf(Whole(score)));
}

AMORINE_EXPORT const char* amorine_aspect_hint(int n, double score) {
  return OutWestern(AspectHintOf(static_cast<std::size_t>(n), Whole(score)));
}

AMORINE_EXPORT int amorine_aspect_bar_height(double score) {
  return AspectBarHeight(Whole(score));
}

AMORINE_EXPORT const char* amorine_indonesian_date(int year, int month, int day) {
  if (year < 0 || year > 65535 || day < 0 || day > 65535) return Out("");
  return OutWestern(IndonesianDateOf(Date{static_cast<std::uint16_t>(year),
                                          static_cast<std::uint16_t>(month < 0 ? 0 : month),
                                          static_cast<std::uint16_t>(day)}));
}

// When a run happened, as Riwayat shows it: "18 Desember 2026, pukul 08.05".
AMORINE_EXPORT const char* amorine_run_time(int year, int month, int day, int hour, int minute) {
  if (year < 0 || year > 65535 || month < 1 || month > 12 || day < 0 || day > 65535 || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59) {
    return Out("");
  }
  return OutWestern(
      RunTimeOf(Date{static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                     static_cast<std::uint16_t>(day)},
                hour, minute));
}

// The Western character set.
AMORINE_EXPORT int amorine_is_western(double codePoint) {
  return codePoint >= 0 && codePoint <= 0x10FFFF &&
         WesternByte(static_cast<char32_t>(codePoint)).has_value();
}

AMORINE_EXPORT int amorine_stroke_letter(double codePoint) {
  if (!(codePoint >= 0 && codePoint <= 0x10FFFF)) return 0;
  return StrokeLetter(static_cast<char32_t>(codePoint));
}

// The texts: the table's rows by key, then the lists.
AMORINE_EXPORT int amorine_text_count() {
  return static_cast<int>(std::size(kTextRows));
}

AMORINE_EXPORT const char* amorine_text_key(int n) {
  return n >= 0 && n < amorine_text_count() ? kTextRows[n].key : "";
}

AMORINE_EXPORT const char* amorine_text(int n) {
  return n >= 0 && n < amorine_text_count() ? OutWestern(kTextRows[n].text) : Out("");
}

namespace {

// The lists engine.js asks for by number, in this order.
std::vector<std::string> List(int list) {
  switch (list) {
    case 0:
      return {kWiseWords.begin(), kWiseWords.end()};
    case 1:
      return AboutTextLines();
    case 2:
      return {kCreditsLines.begin(), kCreditsLines.end()};
    case 3:
      return {kMonthNames.begin(), kMonthNames.end()};
    case 4:
      return {kAspectNames.begin(), kAspectNames.end()};
    case 5:  // the texts composed of rows: windowTitle, editionLine, teamLine
      return {WindowTitle(), EditionLine(), TeamLine()};
    default:
      return {};
  }
}

}  // namespace

AMORINE_EXPORT int amorine_list_size(int list) {
  return static_cast<int>(List(list).size());
}

AMORINE_EXPORT const char* amorine_list_item(int list, int n) {
  const std::vector<std::string> items = List(list);
  return n >= 0 && static_cast<std::size_t>(n) < items.size() ? OutWestern(items[n]) : Out("");
}

// The numbers of the rules, by number, in this order.
AMORINE_EXPORT double amorine_constant(int n) {
  switch (n) {
    case 0: return kLeastNameLength;
    case 1: return kMostFullNameLength;
    case 2: return kMostMatchNickNameLength;
    case 3: return kMostReportNickNameLength;
    case 4: return kReportTarget;
    case 5: return kProgressFullWidth;
    case 6: return kTickMilliseconds;
    case 7: return kFirstBirthDate.year;
    case 8: return kFirstBirthDate.month;
    case 9: return kFirstBirthDate.day;
    case 10: return kLastBirthDate.year;
    case 11: return kLastBirthDate.month;
    case 12: return kLastBirthDate.day;
    case 13: return kResetDay.year;
    case 14: return kResetDay.month;
    case 15: return kResetDay.day;
    case 16: return kHistoryFileVersion;
    case 17: return kMostHistoryEntries;
    case 18: return static_cast<double>(kHistoryFileMostBytes);
    case 19: return kMostSignCaptionLength;
    case 20: return kMostHistoryIdLength;
    case 21: return kMostPercentDigits;
    default: return std::nan("");
  }
}
