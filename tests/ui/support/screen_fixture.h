#pragma once

// The screens without the window: each built on one bare widget from its own rows of the layout,
// with the rows both input screens share, as the window builds them when a screen is first
// entered. Today's date is fixed, messages are collected, the credits dialog is only counted, and
// the tests tick the runs by hand. Nothing here comes from the window.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/texts.h"
#include "engine/match.h"
#include "tests/support/input_driver.h"
#include "tests/ui/support/mouse_clicks.h"
#include "tests/ui/support/printers.h"
#include "ui/screens/about_panel.h"
#include "ui/screens/input_screens.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/screen_part.h"
#include "ui/screens/window_services.h"
#include "ui/screens/wise_words.h"
#include "ui/widgets/accessible_buttons.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_row.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/widgets.h"

using amorine::ScreenMode;
using amorine::harness::kBars;
using amorine::harness::kBudi;
using amorine::harness::kLetters;
using amorine::harness::kSari;
using amorine::harness::Person;

// Every screen of the toolbar, the controls the input screens share and the saying, built on a
// plain widget that is not shown; ShowActive shows it as a user who clicked it sees it, and Enter
// switches screens as the toolbar does. Until a screen is entered, every screen's controls show at
// once.
class ScreenTest : public ::testing::Test {
 protected:
  struct Message {
    QString caption;
    QString text;
  };

  static inline const QDate kToday{2024, 2, 29};
  // What the screens read from the clock; a test moves it on as time passes.
  QDateTime clock{kToday, QTime(20, 15, 42)};

  ScreenTest() {
    services.today = [this] { return clock.date(); };
    services.now = [this] { return clock; };
    services.showMessage = [this](const QString& caption, const QString& text) {
      messages.push_back({caption, text});
    };
    services.showRichMessage = services.showMessage;
    // Where the window opens its credits dialog, which keeps the window disabled until it closes.
    services.revealCredits = [this] {
      ++creditsRevealed;
      return true;
    };
    services.busy = [this] { return RunActive(); };
    // Only the window's keys press controls as clicks do.
    services.pressAsClick = [](QWidget&) { return false; };
    // Screen readers see the pictures and labels through our own interfaces, as in the window.
    amorine::InstallAccessibleButtons();

    // The saying, then each screen's rows with those both input screens share, as the window makes
    // them; every screen is built at once.
    for (const amorine::ScreenEntry& entry : amorine::ScreenList()) {
      screens_.push_back({entry.mode, entry.rows(), Part(entry.mode)});
    }
    Make(amorine::WiseWords::Rows(), Owner::Home);
    Make(amorine::InputScreens::Rows(), Owner::Inputs);
    for (const Screen& screen : screens_) Make(screen.rows, Owner::Screen, screen.mode);
    wiseWords = std::make_unique<amorine::WiseWords>(window);
    inputs = std::make_unique<amorine::InputScreens>(window, services);
    for (const Screen& screen : screens_) screen.part->Build(inputs.get());
  }

  ~ScreenTest() override {
    // Hidden while the screens are whole: hiding moves the focus, which their handlers follow.
    window.hide();
  }

  // Shows the widget and makes it the active window, as for a user who clicked it: focus, key
  // events and the name boxes' notices need it.
  void ShowActive() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // Enters `mode` afresh as the toolbar does: its controls shown and the other screens' hidden, a
  // run's display hidden, the entered screen's inputs reset, the dates showing today; a screen
  // without fields leaves the focus with the window. Entering a screen on display enters it again.
  void Enter(ScreenMode mode) {
    const amorine::ScreenEntry* entered = amorine::FindScreen(mode);
    const bool inputsShown = entered != nullptr && entered->inputs;
    for (const bool show : {false, true}) {
      for (const Made& control : made_) {
        if (control.owner == Owner::Home || control.row->parent != nullptr ||
            (control.row->flags & amorine::kOutsideHeart)) {
          continue;
        }
        const bool shown = !(control.row->flags & amorine::kRunDisplay) &&
                           (control.owner == Owner::Inputs ? inputsShown : control.mode == mode);
        if (shown == show) control.widget->setVisible(show);
      }
    }
    for (const Screen& screen : screens_) {
      if (screen.mode == mode) screen.part->Entered();
    }
    for (const Screen& screen : screens_) screen.part->ShowToday(services.today());
    if (!inputsShown) window.setFocus(Qt::OtherFocusReason);
  }

  // A run animates on one of the screens.
  bool RunActive() const {
    for (const Screen& screen : screens_) {
      if (screen.part->Running()) return true;
    }
    return false;
  }

  // One timer tick, as the window hands it to the running screens.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      for (const Screen& screen : screens_) {
        if (screen.part->Running()) screen.part->Tick();
      }
    }
  }

  // Ticks until the run ends; returns the ticks taken.
  int TickRunToEnd(int limit = 1000000) {
    int ticks = 0;
    for (; RunActive() && ticks < limit; ++ticks) Tick();
    return ticks;
  }

  template <class T = QWidget>
  T* Find(const char* name) {
    T* widget = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  QString Text(const char* name) { return Find<QLabel>(name)->text(); }

  void SetText(const char* box, const char* text) {
    Find<QLineEdit>(box)->setText(QString::fromUtf8(text));
  }

  void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Find(name), button);
  }

  void DoubleClick(const char* name) {
    QWidget* control = Find(name);
    DoubleClickAt(control, control->rect().center());
  }

  // "Clear All" clicked on the input screen on display.
  void ClearAll() { Click("lblClear"); }

  // What a screen reader sees of a control.
  QAccessibleInterface* Accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(Find(name));
  }
  QString AccessibleName(const char* name) { return Accessible(name)->text(QAccessible::Name); }

  // Typing as a user types, over what the boxes held; the screen must be on display.
  void Type(const char* box, const QString& text) { driver.Type(box, text); }
  void TypeDate(const char* picker, const QDate& date) { driver.TypeDate(picker, date); }
  void EnterMatch(const Person& man, const Person& woman) {
    driver.EnterMatch(man, woman, amorine::harness::Entry::Typed);
    ASSERT_EQ(Find<QDateEdit>("tglLahir1")->date(), man.birthday);
    ASSERT_EQ(Find<QDateEdit>("tglLahir2")->date(), woman.birthday);
  }
  void EnterReport(const Person& person) {
    driver.EnterReport(person, amorine::harness::Entry::Typed);
    ASSERT_EQ(Find<QDateEdit>("dtpBirthday")->date(), person.birthday);
  }

  // A whole run as a user makes it: the screen entered unless it is on display, the names and
  // dates typed, the heart clicked and the run ticked until its result shows.
  void RunMatch(const Person& man = kBudi, const Person& woman = kSari) {
    if (!match.OnDisplay()) Enter(ScreenMode::Match);
    ASSERT_NO_FATAL_FAILURE(EnterMatch(man, woman));
    Click("imgHeart");
    ASSERT_TRUE(match.Running());
    TickRunToEnd();
    ASSERT_TRUE(Find("shpTampilan")->isVisible());
    ASSERT_TRUE(match.Result().has_value());
  }
  void RunReport(const Person& person = kBudi) {
    if (!personality.OnDisplay()) Enter(ScreenMode::Personality);
    ASSERT_NO_FATAL_FAILURE(EnterReport(person));
    Click("imgTunggal");
    ASSERT_TRUE(personality.Running());
    TickRunToEnd();
    ASSERT_TRUE(Find("blkPersonal")->isVisible());
    ASSERT_TRUE(personality.Report().has_value());
  }

  // The chart as it shows `aspects`: each bar's height out of 40 pixels, standing on the chart's
  // floor, and the hint of the bar and of its letter; and the aspects of the card a user copies
  // or saves, which draws its bars to the per mille.
  void ExpectChartOf(const amorine::AspectScores& aspects) {
    for (std::size_t n = 0; n < kBars.size(); ++n) {
      SCOPED_TRACE(kBars[n]);
      const QWidget* bar = Find(kBars[n]);
      const auto height = static_cast<int>(aspects[n] * 4 / 100);
      EXPECT_EQ(bar->height(), height);
      EXPECT_EQ(bar->y(), 49 - height);
      const QString hint =
          amorine::AspectName(n) + QStringLiteral(" = ") + amorine::AspectPercentText(aspects[n]);
      EXPECT_EQ(bar->toolTip(), hint);
      EXPECT_EQ(Find(kLetters[n])->toolTip(), hint);
    }
    const auto card = match.Result();
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->aspects, aspects);
  }

  QWidget window;
  amorine::PictureCache pictures{window, false};
  amorine::WindowServices services;
  std::vector<Message> messages;
  int creditsRevealed = 0;  // how often a screen opened the credits dialog
  std::unique_ptr<amorine::WiseWords> wiseWords;
  std::unique_ptr<amorine::InputScreens> inputs;
  amorine::PersonalityAnalyzer personality{window, services};
  amorine::MatchIndicator match{window, services};
  amorine::AboutPanel about{window};
  amorine::harness::InputDriver driver{window};

 private:
  enum class Owner { Home, Inputs, Screen };
  struct Made {
    const amorine::ControlRow* row;
    QWidget* widget;
    Owner owner;
    ScreenMode mode;
  };
  struct Screen {
    ScreenMode mode;
    std::span<const amorine::ControlRow> rows;
    amorine::ScreenPart* part;
  };

  amorine::ScreenPart* Part(ScreenMode mode) {
    switch (mode) {
      case ScreenMode::Personality:
        return &personality;
      case ScreenMode::Match:
        return &match;
      case ScreenMode::About:
        return &about;
      case ScreenMode::Home:
        break;
    }
    ADD_FAILURE() << "no part for " << mode;
    return nullptr;
  }

  void Make(std::span<const amorine::ControlRow> rows, Owner owner,
            ScreenMode mode = ScreenMode::Home) {
    const std::vector<QWidget*> widgets = amorine::CreateControls(rows, window, pictures);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      made_.push_back({&rows[i], widgets[i], owner, mode});
      // A two-digit year typed into a date box counts back from today, as in the window.
      if (auto* picker = qobject_cast<DatePicker*>(widgets[i])) picker->Today = services.today;
    }
  }

  std::vector<Made> made_;
  // The screens in the order of the list of screens, whose timer tick they share in that order.
  std::vector<Screen> screens_;
};
