#include "engine/zodiac.h"

#include <gtest/gtest.h>

#include <string_view>

namespace amorine {
namespace {

struct CalendarCase {
  const char* name;
  std::uint16_t day;
  std::uint16_t month;
  std::int32_t dayNumber;
  std::int32_t sign;
};

// Both sides of every sign boundary, plus the days that a 365-day year would shift.
constexpr CalendarCase kCalendarCases[] = {
    {"FirstOfJanuary", 1, 1, 1, 1},
    {"CapricornEndsOn20January", 20, 1, 20, 1},
    {"AquariusStartsOn21January", 21, 1, 21, 2},
    {"AquariusEndsOn19February", 19, 2, 50, 2},
    {"PiscesStartsOn20February", 20, 2, 51, 3},
    {"LeapDayIsPisces", 29, 2, 60, 3},
    {"FirstOfMarchIsAlways61", 1, 3, 61, 3},
    {"PiscesEndsOn20March", 20, 3, 80, 3},
    {"AriesStartsOn21March", 21, 3, 81, 4},
    {"AriesEndsOn20April", 20, 4, 111, 4},
    {"TaurusStartsOn21April", 21, 4, 112, 5},
    {"TaurusEndsOn21May", 21, 5, 142, 5},
    {"GeminiStartsOn22May", 22, 5, 143, 6},
    {"GeminiEndsOn21June", 21, 6, 173, 6},
    {"CancerStartsOn22June", 22, 6, 174, 7},
    {"CancerEndsOn22July", 22, 7, 204, 7},
    {"LeoStartsOn23July", 23, 7, 205, 8},
    {"LeoOn17August", 17, 8, 230, 8},
    {"LeoEndsOn22August", 22, 8, 235, 8},
    {"VirgoStartsOn23August", 23, 8, 236, 9},
    {"VirgoEndsOn22September", 22, 9, 266, 9},
    {"LibraStartsOn23September", 23, 9, 267, 10},
    {"LibraEndsOn22October", 22, 10, 296, 10},
    {"ScorpioStartsOn23October", 23, 10, 297, 11},
    {"ScorpioEndsOn21November", 21, 11, 326, 11},
    {"SagitariusStartsOn22November", 22, 11, 327, 12},
    {"SagitariusEndsOn21December", 21, 12, 356, 12},
    {"CapricornStartsOn22December", 22, 12, 357, 1},
    {"LastOfDecemberIs366", 31, 12, 366, 1},
    // Values no date decoder delivers still get an answer.
    {"DayBeyondMonthLengthIsAddedUnchanged", 31, 2, 62, 3},
    {"MonthZeroAddsNothing", 15, 0, 15, 1},
    {"MonthThirteenAddsNothing", 25, 13, 25, 2},
    {"DayZeroHasNoSign", 0, 1, 0, 0},
    {"DayNumberPastYearEndHasNoSign", 40, 12, 375, 0},
};

TEST(ZodiacCalendar, MapsDayAndMonthToDayNumberAndSign) {
  for (const CalendarCase& c : kCalendarCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayOfYear(c.day, c.month), c.dayNumber);
    EXPECT_EQ(SignOfDay(DayOfYear(c.day, c.month)), c.sign);
  }
}

TEST(ZodiacCalendar, DayNumbersOutsideTheYearHaveNoSign) {
  for (std::int32_t dayNumber : {0, -5, 367, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(dayNumber);
    EXPECT_EQ(SignOfDay(dayNumber), 0);
  }
}

TEST(ZodiacCalendar, EveryDayOfTheYearHasASign) {
  for (std::int32_t dayNumber = 1; dayNumber <= 366; ++dayNumber) {
    SCOPED_TRACE(dayNumber);
    EXPECT_GE(SignOfDay(dayNumber), 1);
    EXPECT_LE(SignOfDay(dayNumber), 12);
  }
}

TEST(ZodiacCalendar, SignNames) {
  constexpr std::string_view kNames[] = {"",       "Capricorn", "Aquarius",  "Pisces", "Aries",
                                         "Taurus", "Gemini",    "Cancer",    "Leo",    "Virgo",
                                         "Libra",  "Scorpio",   "Sagitarius"};
  for (std::int32_t sign = 0; sign <= 12; ++sign) {
    SCOPED_TRACE(sign);
    EXPECT_EQ(SignName(sign), kNames[sign]);
  }
  EXPECT_EQ(SignName(-1), "");
  EXPECT_EQ(SignName(13), "");
}

}  // namespace
}  // namespace amorine
