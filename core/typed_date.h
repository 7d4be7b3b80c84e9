#pragma once

// Reading a date as people type it into a date box, against the box's display format and locale.
// Qt Core only: the date box feeds it what was typed and shows what it gives back.

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <vector>

namespace amorine {

// The sections of a display format that a typed date fills, in order.
enum class DateField { Weekday, Day, Month, MonthName, Year };

// One run of equal characters of a display format: a section ("dd", "MMMM", "yyyy"), a literal
// (separators, quoted text) or a quote mark run.
struct FormatRun {
  QStringView text;
  bool section = false;  // an unquoted run of a format letter
  bool quote = false;    // a run of quote marks; "''" stands for one literal quote
  bool quoted = false;   // inside quotes
};

// The format cut into runs; the one scan that every reading of a format uses.
std::vector<FormatRun> FormatRuns(QStringView format);

// `format` with its year section, whatever its length, written with four digits.
QString FourDigitYearFormat(const QString& format);
// The format without its weekday and the separator that follows it.
QString WithoutWeekday(const QString& format);
// The date sections of the format, in order (hours and the like are left out).
std::vector<DateField> FormatFields(const QString& format);

// What the typed text gives, field by field; 0 where a field was not typed.
struct TypedDate {
  bool refused = false;  // the last character fits nowhere
  int field = 0;         // the field being typed
  int day = 0;
  int month = 0;
  int year = 0;
  int yearDigits = 0;
};

// Reads `typed` into `fields` from `startField` on: each run of digits or letters fills the next
// field whatever separator is typed, a field that cannot take another digit passes it on, month
// names and abbreviations of `locale` are recognised by their first letters, and weekday names
// are skipped.
TypedDate ReadTypedDate(const QString& typed, const std::vector<DateField>& fields, int startField,
                        const QLocale& locale);

// The date shown for `typed`: fields not typed keep those of `base`; a year of one or two digits
// is the latest such year not after `today`'s; a day beyond the month's end is its last day; the
// year stays within 100 .. 9999.
QDate ResolveTypedDate(const TypedDate& typed, const QDate& base, const QDate& today);

}  // namespace amorine
