#include "core/typed_date.h"

#include <algorithm>

namespace amorine {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

bool IsFormatLetter(QChar c) {
  return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' || c == u's' ||
         c == u'z' || c == u'a' || c == u'A' || c == u't';
}

int MonthMatching(const QLocale& locale, const QString& prefix) {
  for (int month = 1; month <= 12; ++month) {
    for (const QString& name : {locale.monthName(month, QLocale::LongFormat),
                                locale.monthName(month, QLocale::ShortFormat),
                                locale.standaloneMonthName(month, QLocale::LongFormat),
                                locale.standaloneMonthName(month, QLocale::ShortFormat)}) {
      if (name.startsWith(prefix, Qt::CaseInsensitive)) return month;
    }
  }
  return 0;
}

bool WeekdayMatching(const QLocale& locale, const QString& prefix) {
  for (int day = 1; day <= 7; ++day) {
    for (const QString& name :
         {locale.dayName(day, QLocale::LongFormat), locale.dayName(day, QLocale::ShortFormat)}) {
      if (name.startsWith(prefix, Qt::CaseInsensitive)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<FormatRun> FormatRuns(QStringView format) {
  std::vector<FormatRun> runs;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype length = 1;
    while (i + length < format.size() && format[i + length] == c) ++length;
    FormatRun run{format.mid(i, length), false, c == u'\'', quoted};
    if (run.quote) {
      if (length % 2 != 0) quoted = !quoted;
    } else {
      run.section = !quoted && IsFormatLetter(c);
    }
    runs.push_back(run);
    i += length;
  }
  return runs;
}

QString FourDigitYearFormat(const QString& format) {
  QString result;
  for (const FormatRun& run : FormatRuns(format)) {
    result +=
        run.section && run.text.front() == u'y' ? QStringLiteral("yyyy") : run.text.toString();
  }
  return result;
}

QString WithoutWeekday(const QString& format) {
  QString result;
  bool skippingSeparator = false;
  for (const FormatRun& run : FormatRuns(format)) {
    if (run.section && run.text.front() == u'd' && run.text.size() >= 3) {
      skippingSeparator = true;
      continue;
    }
    if (skippingSeparator && !run.quote && !run.quoted && !run.text.front().isLetter()) continue;
    skippingSeparator = false;
    result += run.text;
  }
  // A weekday at the end leaves its separator behind.
  while (!result.isEmpty() && (result.back() == u' ' || result.back() == u',')) result.chop(1);
  return result;
}

std::vector<DateField> FormatFields(const QString& format) {
  std::vector<DateField> fields;
  for (const FormatRun& run : FormatRuns(format)) {
    if (!run.section) continue;
    const bool named = run.text.size() >= 3;
    const QChar c = run.text.front();
    if (c == u'd') fields.push_back(named ? DateField::Weekday : DateField::Day);
    if (c == u'M') fields.push_back(named ? DateField::MonthName : DateField::Month);
    if (c == u'y') fields.push_back(DateField::Year);
  }
  return fields;
}

TypedDate ReadTypedDate(const QString& typed, const std::vector<DateField>& fields, int startField,
                        const QLocale& locale) {
  TypedDate parse;
  const int count = static_cast<int>(fields.size());
  int current = startField;
  auto skipWeekdays = [&] {
    while (current < count && fields[current] == DateField::Weekday) ++current;
  };
  skipWeekdays();

  QString token;
  bool letters = false;
  bool weekdayToken = false;
  auto maxDigits = [&](int field) { return fields[field] == DateField::Year ? 4 : 2; };
  auto maxValue = [&](int field) {
    switch (fields[field]) {
      case DateField::Day:
        return 31;
      case DateField::Year:
        return kLastYear;
      default:
        return 12;
    }
  };
  auto store = [&](int field, const QString& text, bool isLetters) {
    switch (fields[field]) {
      case DateField::Day:
        parse.day = text.toInt();
        break;
      case DateField::Month:
      case DateField::MonthName:
        parse.month = isLetters ? MonthMatching(locale, text) : text.toInt();
        break;
      case DateField::Year:
        parse.year = text.toInt();
        parse.yearDigits = static_cast<int>(text.size());
        break;
      case DateField::Weekday:
        break;
    }
  };
  auto finishToken = [&] {
    if (token.isEmpty()) return;
    if (!weekdayToken) {
      store(current, token, letters);
      ++current;
      skipWeekdays();
    }
    token.clear();
    letters = false;
    weekdayToken = false;
  };

  for (const QChar c : typed) {
    if (c.isDigit()) {
      if (letters) finishToken();
      if (current < count && !token.isEmpty() &&
          (token.size() >= maxDigits(current) ||
           token.toInt() * 10 + c.digitValue() > maxValue(current))) {
        finishToken();
      }
      if (current >= count) {
        parse.refused = true;
        break;
      }
      token += QChar(u'0' + c.digitValue());
    } else if (c.isLetter()) {
      if (!token.isEmpty() && !letters) finishToken();
      const QString candidate = token + c;
      const bool monthField = current < count && (fields[current] == DateField::MonthName ||
                                                  fields[current] == DateField::Month);
      if (monthField && MonthMatching(locale, candidate) != 0) {
        weekdayToken = false;
      } else if ((token.isEmpty() || weekdayToken) && WeekdayMatching(locale, candidate)) {
        weekdayToken = true;
      } else {
        parse.refused = true;
        break;
      }
      token = candidate;
      letters = true;
    } else {
      finishToken();  // any separator ends a field
    }
  }
  if (parse.refused) return parse;

  if (!token.isEmpty() && !weekdayToken && current < count) store(current, token, letters);
  parse.field = std::clamp(current, 0, std::max(count - 1, 0));
  return parse;
}

QDate ResolveTypedDate(const TypedDate& typed, const QDate& base, const QDate& today) {
  int year = base.year();
  if (typed.year != 0 || typed.yearDigits > 0) {
    year = typed.year;
    if (typed.yearDigits <= 2) {
      const int thisYear = today.year();
      year = thisYear / 100 * 100 + typed.year;
      if (year > thisYear) year -= 100;
    }
  }
  year = std::clamp(year, kFirstYear, kLastYear);
  const int month = std::clamp(typed.month != 0 ? typed.month : base.month(), 1, 12);
  const int lastDay = QDate(year, month, 1).daysInMonth();
  const int day = std::clamp(typed.day != 0 ? typed.day : base.day(), 1, lastDay);
  return {year, month, day};
}

}  // namespace amorine
