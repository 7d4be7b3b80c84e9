#include "ui/widgets/date_picker.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QWheelEvent>
#include <algorithm>

#include "core/program_texts.h"
#include "core/typed_date.h"
#include "ui/widgets/qt_colours.h"

namespace {

const QDate kFirstDate(amorine::kFirstBirthDate.year, amorine::kFirstBirthDate.month,
                       amorine::kFirstBirthDate.day);
const QDate kLastDate(amorine::kLastBirthDate.year, amorine::kLastBirthDate.month,
                      amorine::kLastBirthDate.day);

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

void DatePicker::ApplyLocale() {
  // A birth date needs no weekday, and without it the long date fits its box.
  const QString format =
      style_ == DateStyle::Short
          ? amorine::FourDigitYearFormat(locale().dateFormat(QLocale::ShortFormat))
          : amorine::FourDigitYearFormat(
                amorine::WithoutWeekday(locale().dateFormat(QLocale::LongFormat)));
  sections_ = amorine::FormatFields(format);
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

void DatePicker::ShowEntry(const amorine::TypedDate& typed) {
  setDate(amorine::ResolveTypedDate(typed, entryBase_, Today()));
  // Highlight the field being typed.
  setCurrentSectionIndex(typed.field);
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
      ShowEntry(amorine::ReadTypedDate(typed_, sections_, entryStart_, locale()));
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

  const amorine::TypedDate typed =
      amorine::ReadTypedDate(typed_ + text, sections_, entryStart_, locale());
  if (!typed.refused) {
    typed_ += text;
    ShowEntry(typed);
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
