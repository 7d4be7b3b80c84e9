#pragma once

#include <QDateEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/typed_date.h"

enum class DateStyle { Short, Long };

// A borderless date box in the window's pink with a drop-down calendar. The date format follows
// the user's locale (short or long), always with a four-digit year, over 1 January 100 to
// 31 December 9999. A whole date can be typed the way people write it, from any field
// (typed_date.h reads it); modifier keys alone (Shift, AltGr, Caps Lock) neither end nor restart
// an entry. The mouse wheel steps a field only while the picker has the keyboard focus.
class DatePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit DatePicker(DateStyle style, QWidget* parent = nullptr);

  DateStyle Style() const { return style_; }

  // Today's date, which a typed year of two digits counts back from; the window sets its own.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLocale();
  void StyleCalendar();
  void ShowEntry(const amorine::TypedDate& typed);
  void EndEntry();

  DateStyle style_;
  std::vector<amorine::DateField> sections_;  // one per section of the display format, in order
  bool entering_ = false;
  QString typed_;       // what was typed since the entry began
  int entryStart_ = 0;  // section where the entry began
  QDate entryBase_;     // date when the entry began; fields not typed keep its values
};
