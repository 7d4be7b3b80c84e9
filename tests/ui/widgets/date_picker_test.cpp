#include "ui/widgets/date_picker.h"

#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <memory>
#include <ostream>

// Dates in failure messages as ISO text.
void PrintTo(const QDate& date, std::ostream* out) {
  *out << date.toString(Qt::ISODate).toStdString();
}

namespace {

// Builds pickers under a given default locale, as the program does under the user's locale.
class DatePickerTest : public ::testing::Test {
 protected:
  void TearDown() override { QLocale::setDefault(QLocale::system()); }

  std::unique_ptr<DatePicker> Make(const char* locale, DateStyle style, QDate start) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    auto picker = std::make_unique<DatePicker>(style);
    picker->setDate(start);
    picker->show();
    picker->setFocus();
    return picker;
  }

  // A user selecting everything and typing the date.
  static void TypeOver(DatePicker& picker, const QString& typed) {
    QTest::keyClick(&picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&picker, typed);
  }
};

TEST_F(DatePickerTest, FormatsFollowTheLocaleWithFourDigitYears) {
  struct Row {
    const char* locale;
    DateStyle style;
    const char* format;
  };
  const Row rows[] = {
      {"en_US", DateStyle::Short, "M/d/yyyy"},    {"id_ID", DateStyle::Short, "dd/MM/yyyy"},
      {"de_DE", DateStyle::Short, "dd.MM.yyyy"},  {"en_US", DateStyle::Long, "MMMM d, yyyy"},
      {"id_ID", DateStyle::Long, "dd MMMM yyyy"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.locale);
    EXPECT_EQ(Make(row.locale, row.style, QDate(2024, 5, 20))->displayFormat(), row.format);
  }
}

TEST_F(DatePickerTest, RangeFromYear100To9999) {
  auto picker = Make("C", DateStyle::Short, QDate(100, 1, 1));
  EXPECT_EQ(picker->date(), QDate(100, 1, 1));
  picker->setDate(QDate(99, 12, 31));
  EXPECT_EQ(picker->date(), QDate(100, 1, 1));
  picker->setDate(QDate(9999, 12, 31));
  EXPECT_EQ(picker->date(), QDate(9999, 12, 31));
  EXPECT_EQ(picker->maximumDate(), QDate(9999, 12, 31));
  EXPECT_EQ(picker->calendarWidget()->minimumDate(), QDate(100, 1, 1));
  EXPECT_TRUE(picker->text().endsWith("9999"));
}

TEST_F(DatePickerTest, TypingAWholeDateLandsInTheRightFields) {
  struct Row {
    const char* locale;
    DateStyle style;
    const char* typed;
    QDate expected;
  };
  const QDate birthday(1980, 8, 17);
  const Row rows[] = {
      {"id_ID", DateStyle::Short, "17/08/1980", birthday},
      {"id_ID", DateStyle::Short, "17-8-1980", birthday},
      {"id_ID", DateStyle::Short, "17.8.1980", birthday},
      {"id_ID", DateStyle::Short, "17 8 1980", birthday},
      {"id_ID", DateStyle::Short, "17081980", birthday},
      {"id_ID", DateStyle::Short, "17/8/80", birthday},
      {"id_ID", DateStyle::Short, "1/2/1980", QDate(1980, 2, 1)},
      {"id_ID", DateStyle::Short, "31/12/1999", QDate(1999, 12, 31)},
      {"id_ID", DateStyle::Short, "31/2/1980", QDate(1980, 2, 29)},
      {"id_ID", DateStyle::Short, "29/2/1981", QDate(1981, 2, 28)},
      {"id_ID", DateStyle::Short, "17 Agustus 1980", birthday},
      {"id_ID", DateStyle::Short, "17 agu 1980", birthday},
      {"id_ID", DateStyle::Short, "5/6/0100", QDate(100, 6, 5)},
      {"id_ID", DateStyle::Short, "5/6/0099", QDate(100, 6, 5)},
      {"id_ID", DateStyle::Long, "17/08/1980", birthday},
      {"id_ID", DateStyle::Long, "17 Agustus 1980", birthday},
      {"id_ID", DateStyle::Long, "Minggu, 17 Agustus 1980", birthday},
      {"en_US", DateStyle::Short, "8/17/1980", birthday},
      {"en_US", DateStyle::Short, "08/17/1980", birthday},
      {"en_US", DateStyle::Short, "8-17-1980", birthday},
      {"en_US", DateStyle::Short, "12/1/2001", QDate(2001, 12, 1)},
      {"en_US", DateStyle::Short, "1/12/2001", QDate(2001, 1, 12)},
      {"en_US", DateStyle::Short, "9/9/9999", QDate(9999, 9, 9)},
      {"en_US", DateStyle::Short, "8/17/80", birthday},
      {"en_US", DateStyle::Long, "8/17/1980", birthday},
      {"en_US", DateStyle::Long, "August 17, 1980", birthday},
      {"en_US", DateStyle::Long, "aug 17 1980", birthday},
      {"C", DateStyle::Short, "17/8/1980", birthday},
      {"C", DateStyle::Short, "17 Aug 1980", birthday},
      {"C", DateStyle::Short, "17-08-1980", birthday},
      {"C", DateStyle::Long, "17/8/1980", birthday},
      {"C", DateStyle::Long, "Sunday, 17 August 1980", birthday},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.locale) + (row.style == DateStyle::Short ? " short " : " long ") +
                 row.typed);
    auto picker = Make(row.locale, row.style, QDate(2024, 5, 20));
    TypeOver(*picker, QString::fromUtf8(row.typed));
    EXPECT_EQ(picker->date(), row.expected);
    QTest::keyClick(picker.get(), Qt::Key_Return);
    EXPECT_EQ(picker->date(), row.expected) << "after Enter";
  }
}

TEST_F(DatePickerTest, TwoDigitYearsCountBackFromThePickersToday) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  picker->Today = [] { return QDate(2041, 3, 1); };
  TypeOver(*picker, QStringLiteral("1/1/41"));
  EXPECT_EQ(picker->date(), QDate(2041, 1, 1));
  TypeOver(*picker, QStringLiteral("1/1/42"));
  EXPECT_EQ(picker->date(), QDate(1942, 1, 1));
}

// Clicks into the picker's text before the character at `position`.
void ClickAt(DatePicker& picker, int position) {
  auto* edit = picker.findChild<QLineEdit*>();
  edit->setCursorPosition(position);
  const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QTest::mouseClick(edit, Qt::LeftButton, {}, cursor.center() + QPoint(1, 0));
}

TEST_F(DatePickerTest, TypingFromTheFocusedFieldOn) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  // Tab focus selects the first field.
  picker->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(picker.get()));
  picker->clearFocus();
  picker->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), "20");
  QTest::keyClicks(picker.get(), "3-4-1995");
  EXPECT_EQ(picker->date(), QDate(1995, 4, 3));

  // Clicking into the year and typing changes only the year.
  ClickAt(*picker, 7);
  EXPECT_EQ(picker->currentSection(), QDateTimeEdit::YearSection);
  QTest::keyClicks(picker.get(), "1961");
  EXPECT_EQ(picker->date(), QDate(1961, 4, 3));

  // The month alone, then a separator moves on to the year.
  ClickAt(*picker, 4);
  EXPECT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
  QTest::keyClicks(picker.get(), "11/2000");
  EXPECT_EQ(picker->date(), QDate(2000, 11, 3));
}

TEST_F(DatePickerTest, AFinishedDateTakesNoMoreDigits) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  TypeOver(*picker, QStringLiteral("17/08/19801"));
  EXPECT_EQ(picker->date(), QDate(1980, 8, 17));
  QTest::keyClick(picker.get(), Qt::Key_Backspace);
  QTest::keyClicks(picker.get(), "5");
  EXPECT_EQ(picker->date(), QDate(1985, 8, 17)) << "Backspace still takes back the last digit";
}

TEST_F(DatePickerTest, ShowsEachKeyPressAndTakesBackspaceAndEscape) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  QTest::keyClick(picker.get(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(picker.get(), "17/");
  EXPECT_EQ(picker->date(), QDate(2024, 5, 17));
  EXPECT_EQ(picker->findChild<QLineEdit*>()->selectedText(), "05") << "the month is next";
  QTest::keyClicks(picker.get(), "09");
  EXPECT_EQ(picker->date(), QDate(2024, 9, 17));
  QTest::keyClick(picker.get(), Qt::Key_Backspace);
  QTest::keyClick(picker.get(), Qt::Key_Backspace);
  QTest::keyClicks(picker.get(), "/12");
  EXPECT_EQ(picker->date(), QDate(2024, 12, 17)) << "a second separator adds no empty field";
  QTest::keyClick(picker.get(), Qt::Key_Escape);
  EXPECT_EQ(picker->date(), QDate(2024, 5, 20));
}

TEST_F(DatePickerTest, CharactersThatFitNowhereAreIgnored) {
  auto picker = Make("en_US", DateStyle::Short, QDate(2024, 5, 20));
  TypeOver(*picker, QStringLiteral("x8/1q7/19800"));
  EXPECT_EQ(picker->date(), QDate(1980, 8, 17));
}

// Types as a keyboard sends keys: capitals (and, where `shiftedDigits`, digits, as on a French
// keyboard) come between a press and a release of Shift, each its own key event without text.
void TypeWithShift(QWidget* widget, const QString& text, bool shiftedDigits = false) {
  for (const QChar c : text) {
    const bool shifted = c.isUpper() || (shiftedDigits && c.isDigit());
    const auto key = c.isLetterOrNumber() && c.unicode() < 128
                         ? Qt::Key(QChar(c).toUpper().unicode())
                         : Qt::Key_unknown;
    if (shifted) QTest::keyPress(widget, Qt::Key_Shift);
    const Qt::KeyboardModifiers held = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), held);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), held);
    if (shifted) QTest::keyRelease(widget, Qt::Key_Shift, Qt::ShiftModifier);
  }
}

TEST_F(DatePickerTest, ModifierKeysAloneNeitherEndNorRestartAnEntry) {
  struct Row {
    const char* name;
    const char* locale;
    DateStyle style;
    const char* typed;
    bool shiftedDigits;
    QDate expected;
  };
  const QDate birthday(1980, 8, 17);
  const Row rows[] = {
      {"capitals", "en_GB", DateStyle::Long, "17 AUGUST 1980", false, birthday},
      {"one capital", "id_ID", DateStyle::Long, "17 Agustus 1980", false, birthday},
      {"French digits", "fr_FR", DateStyle::Short, "17/08/1980", true, birthday},
      {"Turkish capitals", "tr_TR", DateStyle::Long, "17 KASIM 1980", false, QDate(1980, 11, 17)},
      {"month first", "en_US", DateStyle::Long, "AUG 17 1980", false, birthday},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto picker = Make(row.locale, row.style, QDate(2024, 5, 20));
    QTest::keyClick(picker.get(), Qt::Key_A, Qt::ControlModifier);
    TypeWithShift(picker.get(), QString::fromUtf8(row.typed), row.shiftedDigits);
    EXPECT_EQ(picker->date(), row.expected);
  }

  // Caps Lock, AltGr and Control pressed alone in the middle of an entry change nothing either.
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  QTest::keyClick(picker.get(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(picker.get(), "1");
  for (const Qt::Key key : {Qt::Key_CapsLock, Qt::Key_AltGr, Qt::Key_Control, Qt::Key_Meta}) {
    QTest::sendKeyEvent(QTest::Press, picker.get(), key, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, picker.get(), key, QString(), Qt::NoModifier);
  }
  QTest::keyClicks(picker.get(), "7/08/1980");
  EXPECT_EQ(picker->date(), birthday);
}

// A turn of the mouse wheel by `notches`, downward for positive values, over the middle of the
// picker, delivered to its window as the window system delivers it.
void Wheel(DatePicker& picker, int notches) {
  QWidget* top = picker.window();
  const QPoint centre = picker.rect().center();
  QWheelEvent wheel(picker.mapTo(top, centre), picker.mapToGlobal(centre), QPoint(),
                    QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(top->windowHandle(), &wheel);
}

TEST_F(DatePickerTest, TheWheelStepsOnlyAFocusedPicker) {
  QLocale::setDefault(QLocale(QStringLiteral("id_ID")));  // the day first
  QWidget window;
  auto* other = new QLineEdit(&window);
  auto* picker = new DatePicker(DateStyle::Short, &window);
  picker->setDate(QDate(2024, 12, 17));
  picker->move(0, 40);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  picker->setCurrentSectionIndex(1);

  Wheel(*picker, 3);
  EXPECT_EQ(picker->date(), QDate(2024, 12, 17));
  EXPECT_TRUE(other->hasFocus()) << "the wheel took the focus";

  picker->setFocus(Qt::MouseFocusReason);
  picker->setCurrentSectionIndex(0);
  Wheel(*picker, 1);
  EXPECT_EQ(picker->date(), QDate(2024, 12, 16)) << "a focused picker still takes the wheel";
}

TEST_F(DatePickerTest, ArrowKeysStillStepTheField) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(2024, 5, 20));
  picker->setCurrentSectionIndex(0);
  QTest::keyClick(picker.get(), Qt::Key_Up);
  EXPECT_EQ(picker->date(), QDate(2024, 5, 21));
}

TEST_F(DatePickerTest, CalendarColours) {
  auto picker = Make("id_ID", DateStyle::Short, QDate(1980, 8, 17));
  EXPECT_TRUE(picker->calendarPopup());
  EXPECT_FALSE(picker->hasFrame());
  const QCalendarWidget* calendar = picker->calendarWidget();
  const QPalette palette = calendar->palette();
  EXPECT_EQ(palette.color(QPalette::Base), QColor(253, 172, 228));
  EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(palette.color(QPalette::Highlight), QColor(254, 129, 232));

  // What the calendar's cells actually get: the 1st of the month in black on field pink, a day of
  // the month before in gray.
  auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel* model = view->model();
  bool sawOwn = false, sawNeighbour = false;
  for (int row = 1; row < model->rowCount(); ++row) {
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      const int day = model->data(index).toInt();
      const QColor ink = model->data(index, Qt::ForegroundRole).value<QBrush>().color();
      const QColor paper = model->data(index, Qt::BackgroundRole).value<QBrush>().color();
      if (row == 1 && day > 20) {
        EXPECT_EQ(ink, QColor(128, 128, 128)) << day;
        sawNeighbour = true;
      } else if (row <= 3 && day == 1) {
        EXPECT_EQ(ink, QColor(Qt::black));
        EXPECT_EQ(paper, QColor(253, 172, 228));
        sawOwn = true;
      }
    }
  }
  EXPECT_TRUE(sawOwn);
  EXPECT_TRUE(sawNeighbour);
}

}  // namespace
