#include "core/texts.h"

#include <gtest/gtest.h>

namespace amorine {
namespace {

TEST(Texts, IndonesianDates) {
  struct Row {
    const char* name;
    QDate date;
    const char* expected;
  };
  const Row rows[] = {
      {"first month", QDate(2024, 1, 5), "5 Januari 2024"},
      {"leap day", QDate(2024, 2, 29), "29 Februari 2024"},
      {"last month", QDate(1999, 12, 31), "31 Desember 1999"},
      {"first day of the picker", QDate(100, 1, 1), "1 Januari 100"},
      {"no date", QDate(), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IndonesianDate(row.date), QString::fromLatin1(row.expected));
  }
}

TEST(Texts, SignCaptions) {
  struct Row {
    const char* name;
    QDate birthday;
    bool isBoy;
    const char* expected;
  };
  const Row rows[] = {
      {"a Leo boy", QDate(1980, 8, 17), true, "Leo Boy"},
      {"a Pisces girl", QDate(1982, 3, 5), false, "Pisces Girl"},
      {"the last day of the year", QDate(1999, 12, 31), false, "Capricorn Girl"},
      {"leap day", QDate(2000, 2, 29), true, "Pisces Boy"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(SignCaption(row.birthday, row.isBoy), QString::fromLatin1(row.expected));
  }
}

TEST(Texts, AspectNamesAndPercentages) {
  EXPECT_EQ(AspectName(0), "Selera Musik");
  EXPECT_EQ(AspectName(8), "Keterbukaan");
  EXPECT_EQ(AspectName(9), "");
  // Whole per cent, truncated as the chart's hints show them.
  EXPECT_EQ(AspectPercentText(739), "73 %");
  EXPECT_EQ(AspectPercentText(1000), "100 %");
  EXPECT_EQ(AspectPercentText(9), "0 %");
  EXPECT_EQ(ProgramName(), "Kalandra Amorine 2.5");
}

}  // namespace
}  // namespace amorine
