#pragma once

#include <QDateEdit>
#include <QString>
#include <QStringList>
#include <vector>

enum class DateStyle { Short, Long };

// A borderless date box in the window's pink with a drop-down calendar. The date format follows
// the user's locale (short or long), always with a four-digit year, over 1 January 100 to
// 31 December 9999.
//
// Typing a whole date the way people write it works from any field: "17/08/1980", "17-8-1980",
// "17.8.80", "17081980" or "17 Agustus 1980" in a day-month-year locale, "8/17/1980" or
// "August 17, 1980" in a month-day-year one. Each run of digits or letters fills the next field
// in the format's order from where typing began (the first field when all is selected), whatever
// separator is typed; a field that cannot take another digit passes it on to the next. Month
// names and their abbreviations are recognised by their first letters, typed weekday names are
// skipped, and a year of one or two digits is the latest such year not in the future ("80" is
// 1980). The date shown follows every key press; a day beyond the month's end shows the last day.
// Modifier keys alone (Shift, AltGr, Caps Lock) neither end nor restart an entry. The mouse wheel
// steps a field only while the picker has the keyboard focus.
class DatePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit DatePicker(DateStyle style, QWidget* parent = nullptr);

  DateStyle Style() const { return style_; }

  // `format` with its year section, whatever its length, written with four digits.
  static QString FourDigitYearFormat(const QString& format);
  // The format without its weekday and the separator that follows it.
  static QString WithoutWeekday(const QString& format);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Field { Weekday, Day, Month, MonthName, Year };
  struct Parse;

  void ApplyLocale();
  void StyleCalendar();
  Parse ParseEntry(const QString& typed) const;
  void ShowEntry(const Parse& parse);
  void EndEntry();
  int MonthMatching(const QString& prefix) const;
  bool WeekdayMatching(const QString& prefix) const;

  DateStyle style_;
  std::vector<Field> sections_;  // one per section of the display format, in order
  bool entering_ = false;
  QString typed_;       // what was typed since the entry began
  int entryStart_ = 0;  // section where the entry began
  QDate entryBase_;     // date when the entry began; fields not typed keep its values
};
