#include "core/typed_date.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Dates in failure messages as ISO text.
void PrintTo(const QDate& date, std::ostream* out) {
  *out << date.toString(Qt::ISODate).toStdString();
}

namespace amorine {
namespace {

using enum DateField;

TEST(DateFormat, YearsAreWrittenWithFourDigitsAndWeekdaysLeftOut) {
  struct Row {
    const char* name;
    QString (*transform)(const QString&);
    const char* format;
    const char* expected;
  };
  const Row rows[] = {
      {"two-digit year", FourDigitYearFormat, "yy-MM-dd", "yyyy-MM-dd"},
      {"quoted yy stays", FourDigitYearFormat, "d 'of yy' MMM yy", "d 'of yy' MMM yyyy"},
      {"four digits already", FourDigitYearFormat, "yyyy/M/d", "yyyy/M/d"},
      {"escaped quote inside quotes", FourDigitYearFormat, "'it''s' yy", "'it''s' yyyy"},
      {"weekday first", WithoutWeekday, "dddd, d. MMMM yyyy", "d. MMMM yyyy"},
      {"weekday last", WithoutWeekday, "d MMMM yyyy, ddd", "d MMMM yyyy"},
      {"quoted weekday stays", WithoutWeekday, "'dddd' dd MMM yyyy", "'dddd' dd MMM yyyy"},
      {"no weekday", WithoutWeekday, "dd/MM/yyyy", "dd/MM/yyyy"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.transform(QString::fromLatin1(row.format)), QString::fromLatin1(row.expected));
  }
}

TEST(DateFormat, FieldsInTheFormatsOrder) {
  struct Row {
    const char* name;
    const char* format;
    std::vector<DateField> fields;
  };
  const Row rows[] = {
      {"day month year", "dd/MM/yyyy", {Day, Month, Year}},
      {"month day year", "M/d/yyyy", {Month, Day, Year}},
      {"long with weekday", "dddd, MMMM d, yyyy", {Weekday, MonthName, Day, Year}},
      {"quoted letters are no fields", "d 'de' MMMM 'de' yyyy", {Day, MonthName, Year}},
      {"time sections are left out", "dd.MM.yyyy HH:mm", {Day, Month, Year}},
      {"nothing to fill", "'today'", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FormatFields(QString::fromLatin1(row.format)), row.fields);
  }
}

// Typing a whole date the way people write it works from any field: each run of digits or letters
// fills the next field in the format's order from where typing began, whatever separator is
// typed; a field that cannot take another digit passes it on to the next. Month names and their
// abbreviations are recognised by their first letters, typed weekday names are skipped, and a
// year of one or two digits is the latest such year not after today's. A day beyond the month's
// end gives the last day.
TEST(TypedDate, ReadAsPeopleWriteDates) {
  const std::vector<DateField> dayFirst{Day, Month, Year};
  const std::vector<DateField> monthFirst{Month, Day, Year};
  const std::vector<DateField> longDayFirst{Day, MonthName, Year};
  const std::vector<DateField> longMonthFirst{MonthName, Day, Year};
  const std::vector<DateField> withWeekday{Weekday, Day, MonthName, Year};
  const QDate base(1975, 1, 1);
  const QDate today(2026, 12, 17);
  const QDate birthday(1980, 8, 17);
  struct Row {
    const char* name;
    const char* locale;
    const std::vector<DateField>* fields;
    int start;
    const char* typed;
    QDate expected;
  };
  const Row rows[] = {
      {"slashes", "id_ID", &dayFirst, 0, "17/08/1980", birthday},
      {"dashes, one-digit month", "id_ID", &dayFirst, 0, "17-8-1980", birthday},
      {"dots", "id_ID", &dayFirst, 0, "17.8.1980", birthday},
      {"blanks", "id_ID", &dayFirst, 0, "17 8 1980", birthday},
      {"digits only", "id_ID", &dayFirst, 0, "17081980", birthday},
      {"a digit that cannot fit passes on", "id_ID", &dayFirst, 0, "4/41980", QDate(1980, 4, 4)},
      {"month name", "id_ID", &longDayFirst, 0, "17 Agustus 1980", birthday},
      {"month abbreviation, lower case", "id_ID", &longDayFirst, 0, "17 agu 1980", birthday},
      {"month name in a numeric field", "id_ID", &dayFirst, 0, "17 Agustus 1980", birthday},
      {"weekday skipped", "id_ID", &withWeekday, 0, "Minggu, 17 Agustus 1980", birthday},
      {"month first", "en_US", &monthFirst, 0, "8/17/1980", birthday},
      {"month name first", "en_US", &longMonthFirst, 0, "August 17, 1980", birthday},
      {"Turkish month name", "tr_TR", &longDayFirst, 0, "17 Ağustos 1980", birthday},
      {"Turkish capitals", "tr_TR", &longDayFirst, 0, "17 AĞUSTOS 1980", birthday},
      {"from the month field", "id_ID", &dayFirst, 1, "8/1980", QDate(1980, 8, 1)},
      {"from the year field", "id_ID", &dayFirst, 2, "1980", QDate(1980, 1, 1)},
      {"day only keeps the rest", "id_ID", &dayFirst, 0, "17", QDate(1975, 1, 17)},
      {"two-digit year this century", "id_ID", &dayFirst, 0, "1/1/26", QDate(2026, 1, 1)},
      {"two-digit year not yet come", "id_ID", &dayFirst, 0, "1/1/27", QDate(1927, 1, 1)},
      {"two-digit year 80", "id_ID", &dayFirst, 0, "17/8/80", birthday},
      {"31 February", "id_ID", &dayFirst, 0, "31/2/1980", QDate(1980, 2, 29)},
      {"29 February of a common year", "id_ID", &dayFirst, 0, "29/2/1981", QDate(1981, 2, 28)},
      {"year 100", "id_ID", &dayFirst, 0, "5/6/0100", QDate(100, 6, 5)},
      {"year 99 in four digits is 100", "id_ID", &dayFirst, 0, "5/6/0099", QDate(100, 6, 5)},
      {"year 9999", "en_US", &monthFirst, 0, "9/9/9999", QDate(9999, 9, 9)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QLocale locale(QString::fromLatin1(row.locale));
    const TypedDate typed =
        ReadTypedDate(QString::fromUtf8(row.typed), *row.fields, row.start, locale);
    ASSERT_FALSE(typed.refused);
    EXPECT_EQ(ResolveTypedDate(typed, base, today), row.expected);
  }
}

TEST(TypedDate, RefusesWhatFitsNowhere) {
  const std::vector<DateField> dayFirst{Day, Month, Year};
  struct Row {
    const char* name;
    const char* typed;
  };
  const Row rows[] = {
      {"a digit after the year", "17/8/19801"},
      {"a word that is no month", "17 Xyz"},
      {"a month name in the day", "Agustus"},
      {"a fourth field", "1/2/3/4"},
  };
  const QLocale indonesian(QStringLiteral("id_ID"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(ReadTypedDate(QString::fromUtf8(row.typed), dayFirst, 0, indonesian).refused);
  }
}

TEST(TypedDate, TheFieldBeingTypedIsReported) {
  const std::vector<DateField> dayFirst{Day, Month, Year};
  const QLocale indonesian(QStringLiteral("id_ID"));
  EXPECT_EQ(ReadTypedDate(QStringLiteral("1"), dayFirst, 0, indonesian).field, 0);
  EXPECT_EQ(ReadTypedDate(QStringLiteral("17/"), dayFirst, 0, indonesian).field, 1);
  EXPECT_EQ(ReadTypedDate(QStringLiteral("17/8/19"), dayFirst, 0, indonesian).field, 2);
  EXPECT_EQ(ReadTypedDate(QStringLiteral("1"), {}, 0, indonesian).field, 0);
}

}  // namespace
}  // namespace amorine
