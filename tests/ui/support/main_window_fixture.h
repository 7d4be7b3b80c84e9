#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "core/texts.h"
#include "engine/match.h"
#include "tests/support/window_driver.h"
#include "tests/ui/support/mouse_clicks.h"
#include "tests/ui/support/printers.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"

using amorine::ScreenMode;
using amorine::harness::kBars;
using amorine::harness::kBudi;
using amorine::harness::kLetters;
using amorine::harness::kSari;
using amorine::harness::Person;
using amorine::harness::TypeText;

// A freshly created main window, shown offscreen, with its timer stopped so that tests tick it by
// hand, today's date fixed, and message boxes and the program's end answered by the fixture.
class MainWindowTest : public ::testing::Test {
 protected:
  struct Message {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::PlainText;
  };

  static inline const QDate kToday{2024, 2, 29};
  // What the window reads from the clock, today's date with it; a test moves it on.
  QDateTime clock{kToday, QTime(20, 15, 42)};

  void SetUp() override {
    window = std::make_unique<TUtama>();
    Timer()->stop();
    window->Now = [this] { return clock; };
    programMessage = window->ShowMessage;
    window->ShowMessage = [this](const QString& caption, const QString& text) {
      messages.push_back({caption, text});
      if (onMessage) onMessage();
    };
    window->ShowRichMessage = [this](const QString& caption, const QString& text) {
      messages.push_back({caption, text, Qt::RichText});
      if (onMessage) onMessage();
    };
    window->Terminate = [this] { ++terminations; };
    driver = std::make_unique<amorine::harness::WindowDriver>(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Every screen, as a user entering each of them once builds them.
    amorine::harness::VisitEveryScreen(*window);
    Timer()->stop();
  }

  QTimer* Timer() { return window->findChild<QTimer*>(QStringLiteral("Timer1")); }

  // Focus and key events reach the window only while it is active, as for a user who clicked it.
  void Activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The credits dialog, created beside the window as the program does.
  void AddCredits() {
    credits = std::make_unique<TfrmEaster>(window.get());
    window->SetCreditsDialog(credits.get());
  }

  template <class T = QWidget>
  T* Find(const char* name) {
    T* widget = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Find(name), button);
  }

  // "Clear All" clicked on the input screen on display.
  void ClearAll() { Click("lblClear"); }

  void DoubleClick(const char* name) {
    QWidget* control = Find(name);
    DoubleClickAt(control, control->rect().center());
  }

  // What a screen reader sees of a control, and its press action.
  QAccessibleInterface* Accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(Find(name));
  }
  QString AccessibleName(const char* name) { return Accessible(name)->text(QAccessible::Name); }
  void Press(const char* name) {
    Accessible(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) window->Timer1Timer();
  }

  // Enters a screen afresh by the toolbar, as a user does (the driver says how).
  void EnterScreen(ScreenMode screen) {
    driver->EnterScreen(screen);
    ASSERT_EQ(driver->ScreenOnDisplay(), screen);
  }

  // The helpers shared with the soak: typing as a user types, and ticking a run to its end.
  void Type(const char* box, const QString& text) { driver->Type(box, text); }
  void TypeDate(const char* picker, const QDate& date) { driver->TypeDate(picker, date); }
  int TickRunToEnd() { return driver->TickRunToEnd(0); }

  // The names and dates of a screen typed as a user types them, over what the boxes held; the
  // screen must be on display.
  void EnterMatch(const Person& man, const Person& woman) {
    driver->EnterMatch(man, woman, amorine::harness::Entry::Typed);
    ASSERT_EQ(Find<QDateEdit>("tglLahir1")->date(), man.birthday);
    ASSERT_EQ(Find<QDateEdit>("tglLahir2")->date(), woman.birthday);
  }
  void EnterReport(const Person& person) {
    driver->EnterReport(person, amorine::harness::Entry::Typed);
    ASSERT_EQ(Find<QDateEdit>("dtpBirthday")->date(), person.birthday);
  }

  // A whole run as a user makes it: the screen entered unless it is on display, the names and
  // dates typed, the heart clicked and the run ticked until its result shows.
  void RunMatch(const Person& man = kBudi, const Person& woman = kSari) {
    if (driver->ScreenOnDisplay() != ScreenMode::Match) {
      ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
    }
    ASSERT_NO_FATAL_FAILURE(EnterMatch(man, woman));
    Click("imgHeart");
    ASSERT_TRUE(window->RunActive());
    TickRunToEnd();
    ASSERT_TRUE(Find("shpTampilan")->isVisible());
    ASSERT_TRUE(driver->MatchResult().has_value());
  }
  void RunReport(const Person& person = kBudi) {
    if (driver->ScreenOnDisplay() != ScreenMode::Personality) {
      ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Personality));
    }
    ASSERT_NO_FATAL_FAILURE(EnterReport(person));
    Click("imgTunggal");
    ASSERT_TRUE(window->RunActive());
    TickRunToEnd();
    ASSERT_TRUE(Find("blkPersonal")->isVisible());
    ASSERT_TRUE(driver->ReportResult().has_value());
  }

  std::unique_ptr<TUtama> window;
  std::unique_ptr<amorine::harness::WindowDriver> driver;
  std::unique_ptr<TfrmEaster> credits;  // after the window, so it goes first
  std::vector<Message> messages;
  std::function<void()> onMessage;
  std::function<void(const QString&, const QString&)> programMessage;  // the window's own box
  int terminations = 0;
};
