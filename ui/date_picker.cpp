#include "date_picker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QWheelEvent>
#include <algorithm>

#include "qt_colours.h"

namespace {

const QDate kFirstDate(100, 1, 1);
const QDate kLastDate(9999, 12, 31);

bool IsFormatLetter(QChar c) {
  return c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' || c == u's' ||
         c == u'z' || c == u'a' || c == u'A' || c == u't';
}

// Keys that only change what the next key types.
bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
      return true;
    default:
      // Dead keys add an accent to the next letter.
      return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
  }
}

}  // namespace

// Result of reading the typed text against the fields of the format.
struct DatePicker::Parse {
  bool refused = false;              // the last character fits nowhere
  int section = 0;                   // section being typed
  int day = 0, month = 0, year = 0;  // 0: not typed
  int yearDigits = 0;
};

DatePicker::DatePicker(DateStyle style, QWidget* parent) : QDateEdit(parent), style_(style) {
  // The minimum first: the default minimum would clip an earlier date set before it.
  setMinimumDate(kFirstDate);
  setMaximumDate(kLastDate);
  setCalendarPopup(true);
  setFrame(false);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, amorine::ToColor(amorine::kFieldPink));
  palette.setColor(QPalette::Window, amorine::ToColor(amorine::kFieldPink));
  setPalette(palette);
  ApplyLocale();
  StyleCalendar();
  lineEdit()->installEventFilter(this);
  // A wheel turned over a picker on the way elsewhere must not take the focus or change a date.
  setFocusPolicy(Qt::StrongFocus);
}

QString DatePicker::FourDigitYearFormat(const QString& format) {
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      result += c;
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    result += (!quoted && c == u'y') ? QStringLiteral("yyyy") : format.mid(i, run);
    i += run;
  }
  return result;
}

QString DatePicker::WithoutWeekday(const QString& format) {
  QString result;
  bool quoted = false;
  bool skippingSeparator = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (c == u'\'') {
      if (run % 2 != 0) quoted = !quoted;  // '' is a literal quote
    } else if (!quoted && c == u'd' && run >= 3) {
      skippingSeparator = true;
      i += run;
      continue;
    } else if (skippingSeparator && !quoted && !c.isLetter()) {
      i += run;
      continue;
    }
    skippingSeparator = false;
    result += format.mid(i, run);
    i += run;
  }
  // A weekday at the end leaves its separator behind.
  while (!result.isEmpty() && (result.back() == u' ' || result.back() == u',')) result.chop(1);
  return result;
}

void DatePicker::ApplyLocale() {
  // A birth date needs no weekday, and without it the long date fits its box.
  const QString format =
      style_ == DateStyle::Short
          ? FourDigitYearFormat(locale().dateFormat(QLocale::ShortFormat))
          : FourDigitYearFormat(WithoutWeekday(locale().dateFormat(QLocale::LongFormat)));
  sections_.clear();
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      quoted = !quoted;
      ++i;
      continue;
    }
    qsizetype run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    if (!quoted && IsFormatLetter(c)) {
      if (c == u'd') sections_.push_back(run >= 3 ? Field::Weekday : Field::Day);
      if (c == u'M') sections_.push_back(run >= 3 ? Field::MonthName : Field::Month);
      if (c == u'y') sections_.push_back(Field::Year);
    }
    i += run;
  }
  setDisplayFormat(format);
}

void DatePicker::StyleCalendar() {
  QCalendarWidget* calendar = calendarWidget();
  QPalette palette = calendar->palette();
  for (const auto role :
       {QPalette::Base, QPalette::AlternateBase, QPalette::Window, QPalette::Button}) {
    palette.setColor(role, amorine::ToColor(amorine::kFieldPink));
  }
  for (const auto role :
       {QPalette::Text, QPalette::WindowText, QPalette::ButtonText, QPalette::HighlightedText}) {
    palette.setColor(role, Qt::black);
  }
  // The title bar (month and year) is drawn in the highlight colour.
  palette.setColor(QPalette::Highlight, amorine::ToColor(amorine::kAccentPink));
  // Days of the neighbouring months are drawn in the disabled text colour.
  palette.setColor(QPalette::Disabled, QPalette::Text, amorine::ToColor(amorine::kGray));
  calendar->setPalette(palette);
  QTextCharFormat black;
  black.setForeground(Qt::black);
  calendar->setWeekdayTextFormat(Qt::Saturday, black);
  calendar->setWeekdayTextFormat(Qt::Sunday, black);
}

int DatePicker::MonthMatching(const QString& prefix) const {
  const QLocale here = locale();
  for (int month = 1; month <= 12; ++month) {
    for (const QString& name :
         {here.monthName(month, QLocale::LongFormat), here.monthName(month, QLocale::ShortFormat),
          here.standaloneMonthName(month, QLocale::LongFormat),
          here.standaloneMonthName(month, QLocale::ShortFormat)}) {
      if (name.startsWith(prefix, Qt::CaseInsensitive)) return month;
    }
  }
  return 0;
}

bool DatePicker::WeekdayMatching(const QString& prefix) const {
  const QLocale here = locale();
  for (int day = 1; day <= 7; ++day) {
    for (const QString& name :
         {here.dayName(day, QLocale::LongFormat), here.dayName(day, QLocale::ShortFormat)}) {
      if (name.startsWith(prefix, Qt::CaseInsensitive)) return true;
    }
  }
  return false;
}

DatePicker::Parse DatePicker::ParseEntry(const QString& typed) const {
  Parse parse;
  const int count = static_cast<int>(sections_.size());
  int current = entryStart_;
  auto skipWeekdays = [&] {
    while (current < count && sections_[current] == Field::Weekday) ++current;
  };
  skipWeekdays();

  QString token;
  bool letters = false;
  bool weekdayToken = false;
  auto maxDigits = [&](int section) { return sections_[section] == Field::Year ? 4 : 2; };
  auto maxValue = [&](int section) {
    switch (sections_[section]) {
      case Field::Day:
        return 31;
      case Field::Year:
        return 9999;
      default:
        return 12;
    }
  };
  auto store = [&](int section, const QString& text, bool isLetters) {
    switch (sections_[section]) {
      case Field::Day:
        parse.day = text.toInt();
        break;
      case Field::Month:
      case Field::MonthName:
        parse.month = isLetters ? MonthMatching(text) : text.toInt();
        break;
      case Field::Year:
        parse.year = text.toInt();
        parse.yearDigits = static_cast<int>(text.size());
        break;
      case Field::Weekday:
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
      const bool monthField = current < count && (sections_[current] == Field::MonthName ||
                                                  sections_[current] == Field::Month);
      if (monthField && MonthMatching(candidate) != 0) {
        weekdayToken = false;
      } else if ((token.isEmpty() || weekdayToken) && WeekdayMatching(candidate)) {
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
  parse.section = std::clamp(current, 0, count - 1);
  return parse;
}

void DatePicker::ShowEntry(const Parse& parse) {
  int year = entryBase_.year();
  if (parse.year != 0 || parse.yearDigits > 0) {
    year = parse.year;
    if (parse.yearDigits <= 2) {
      // Two digits mean the latest such year that is not in the future.
      const int thisYear = QDate::currentDate().year();
      year = thisYear / 100 * 100 + parse.year;
      if (year > thisYear) year -= 100;
    }
  }
  year = std::clamp(year, kFirstDate.year(), kLastDate.year());
  const int month = std::clamp(parse.month != 0 ? parse.month : entryBase_.month(), 1, 12);
  const int lastDay = QDate(year, month, 1).daysInMonth();
  const int day = std::clamp(parse.day != 0 ? parse.day : entryBase_.day(), 1, lastDay);
  setDate(QDate(year, month, day));
  // Highlight the field being typed.
  setCurrentSectionIndex(parse.section);
  QLineEdit* edit = lineEdit();
  const QString text = edit->text();
  const int start = edit->cursorPosition();
  int end = start;
  while (end < text.size() && text[end].isLetterOrNumber()) ++end;
  edit->setSelection(start, end - start);
}

void DatePicker::EndEntry() {
  entering_ = false;
  typed_.clear();
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool plainKey =
      (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
  const bool printable = plainKey && text.size() == 1 && text[0].isPrint();

  if (entering_ && event->key() == Qt::Key_Backspace && plainKey) {
    typed_.chop(1);
    if (typed_.isEmpty()) {
      setDate(entryBase_);
      setCurrentSectionIndex(entryStart_);
      EndEntry();
    } else {
      ShowEntry(ParseEntry(typed_));
    }
    event->accept();
    return;
  }
  if (entering_ && event->key() == Qt::Key_Escape) {
    setDate(entryBase_);
    EndEntry();
    event->accept();
    return;
  }
  if (IsModifierKey(event->key())) {
    // Shift (for capitals, or digits on some keyboards), AltGr and Caps Lock are part of typing.
    QDateEdit::keyPressEvent(event);
    return;
  }
  if (!printable || sections_.empty()) {
    EndEntry();
    QDateEdit::keyPressEvent(event);
    return;
  }

  if (!entering_) {
    const bool separator = !text[0].isLetterOrNumber();
    if (separator) {
      // Outside an entry a separator just moves on, as in any date box.
      setCurrentSectionIndex(std::min(currentSectionIndex() + 1, sectionCount() - 1));
      event->accept();
      return;
    }
    const bool allSelected = lineEdit()->selectedText() == lineEdit()->text();
    entryStart_ = allSelected ? 0 : std::max(0, currentSectionIndex());
    entryBase_ = date();
    entering_ = true;
  }

  const Parse parse = ParseEntry(typed_ + text);
  if (!parse.refused) {
    typed_ += text;
    ShowEntry(parse);
  }
  event->accept();
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
  EndEntry();
  QDateEdit::mousePressEvent(event);
}

void DatePicker::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QDateEdit::wheelEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
  EndEntry();
  QDateEdit::focusOutEvent(event);
}

void DatePicker::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    EndEntry();
    ApplyLocale();
  }
  QDateEdit::changeEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) EndEntry();
  return QDateEdit::eventFilter(watched, event);
}
