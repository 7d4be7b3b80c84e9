// Start-up: only the home screen is built before the first paint, and no input builds another
// screen but entering it: its toolbar button, its key or a screen reader's press builds that
// screen alone, just before it is shown.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <string>

#include "ui/screens/input_screens.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/wise_words.h"
#include "ui/window/layout_table.h"
#include "ui/window/main_window.h"
#include "ui/window/window_icon.h"

namespace {

using amorine::ControlRow;
using amorine::ScreenMode;

QWidget* Control(const TUtama& window, const char* name) {
  return window.findChild<QWidget*>(QLatin1String(name));
}

// Whether exactly the home screen's controls and those of the screens `entered` are built.
void ExpectBuilt(const TUtama& window, std::initializer_list<ScreenMode> entered) {
  QSet<QString> expected;
  const auto expect = [&expected](std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) expected.insert(QLatin1String(row.name));
  };
  expect(amorine::LayoutTable());
  expect(amorine::WiseWords::Rows());
  for (const ScreenMode mode : entered) {
    const amorine::ScreenEntry* screen = amorine::FindScreen(mode);
    ASSERT_NE(screen, nullptr);
    expect(screen->rows());
    if (screen->inputs) expect(amorine::InputScreens::Rows());
  }
  for (const ControlRow* row : amorine::WholeLayout()) {
    EXPECT_EQ(Control(window, row->name) != nullptr, expected.contains(QLatin1String(row->name)))
        << row->name;
  }
}

// A fresh window with its timer stopped and today fixed, shown and painted.
struct FreshWindow {
  static inline const QDate kToday{2024, 2, 29};
  TUtama window;

  FreshWindow() {
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    window.Today = [] { return kToday; };
  }
  bool Show() {
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();  // painted and idle
    return exposed;
  }
};

TEST(StartUpTest, TheHomeScreenComesFirstAndNoInputBuildsAnotherScreen) {
  FreshWindow fresh;
  SCOPED_TRACE("before the first paint");
  ExpectBuilt(fresh.window, {});
  ASSERT_TRUE(fresh.Show());
  ExpectBuilt(fresh.window, {});

  // The first input makes the keys, the menus and the history, and builds no screen.
  QTest::keyClick(&fresh.window, Qt::Key_Shift);
  QTest::mouseMove(Control(fresh.window, "imgTombol1"));
  QTest::mouseClick(Control(fresh.window, "imgBelakang"), Qt::RightButton, {}, QPoint(256, 300));
  ExpectBuilt(fresh.window, {});
  EXPECT_FALSE(Control(fresh.window, "txtNama1a"));
  EXPECT_TRUE(Control(fresh.window, "lblWise")->isVisible());
}

// However a screen is entered for the first time, it is built then, alone, and shown at once
// with today's dates; entering another screen later builds that one beside it.
TEST(StartUpTest, EnteringAScreenBuildsThatScreenAlone) {
  struct Way {
    const char* name;
    std::function<void(TUtama& window, const char* button, Qt::Key key)> enter;
  };
  const Way ways[] = {
      {"a click with no motion before it",
       [](TUtama& window, const char* button, Qt::Key) {
         QTest::mouseClick(Control(window, button), Qt::LeftButton);
       }},
      {"its key",
       [](TUtama& window, const char*, Qt::Key key) {
         window.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
         QTest::keyClick(&window, key, Qt::AltModifier);
       }},
      {"a screen reader's press",
       [](TUtama& window, const char* button, Qt::Key) {
         QAccessible::queryAccessibleInterface(Control(window, button))
             ->actionInterface()
             ->doAction(QAccessibleActionInterface::pressAction());
       }},
  };
  struct Entry {
    ScreenMode screen;
    const char* button;
    Qt::Key key;
    const char* shown;  // a control of the screen
  };
  const Entry entries[] = {
      {ScreenMode::Match, "imgTombol2", Qt::Key_2, "txtNama1a"},
      {ScreenMode::Personality, "imgTombol1", Qt::Key_1, "txtFullName"},
      {ScreenMode::About, "imgTombol5", Qt::Key_5, "txtAbout"},
  };
  for (const Way& way : ways) {
    for (const Entry& entry : entries) {
      SCOPED_TRACE(std::string(way.name) + ", " + entry.button);
      FreshWindow fresh;
      ASSERT_TRUE(fresh.Show());
      way.enter(fresh.window, entry.button, entry.key);
      ExpectBuilt(fresh.window, {entry.screen});
      ASSERT_TRUE(Control(fresh.window, entry.shown));
      EXPECT_TRUE(Control(fresh.window, entry.shown)->isVisible());
    }
  }
}

TEST(StartUpTest, TheFirstScreenEnteredShowsWhatASecondEntryShows) {
  FreshWindow fresh;
  ASSERT_TRUE(fresh.Show());
  QTest::mouseClick(Control(fresh.window, "imgTombol2"), Qt::LeftButton);
  ExpectBuilt(fresh.window, {ScreenMode::Match});
  EXPECT_TRUE(Control(fresh.window, "txtNama1a")->isVisible());
  EXPECT_FALSE(Control(fresh.window, "shpTampilan")->isVisible());
  EXPECT_FALSE(Control(fresh.window, "lblBoy")->isVisible());
  EXPECT_EQ(fresh.window.findChild<QDateEdit*>(QStringLiteral("tglLahir1"))->date(),
            FreshWindow::kToday);
  EXPECT_TRUE(Control(fresh.window, "btnCadangan")->isVisible());

  // The Personality Analyzer next, from the Match Indicator: the controls both share stay.
  QWidget* clearAll = Control(fresh.window, "lblClear");
  QTest::mouseClick(Control(fresh.window, "imgTombol1"), Qt::LeftButton);
  ExpectBuilt(fresh.window, {ScreenMode::Match, ScreenMode::Personality});
  EXPECT_EQ(Control(fresh.window, "lblClear"), clearAll);
  EXPECT_TRUE(clearAll->isVisible());
  EXPECT_TRUE(Control(fresh.window, "txtFullName")->isVisible());
  EXPECT_FALSE(Control(fresh.window, "txtNama1a")->isVisible());
  EXPECT_FALSE(Control(fresh.window, "blkPersonal")->isVisible());
  EXPECT_EQ(fresh.window.findChild<QDateEdit*>(QStringLiteral("dtpBirthday"))->date(),
            FreshWindow::kToday);
}

}  // namespace

// The program's icon waits for the first paint, then reaches the window already shown.
TEST(StartUpTest, TheIconArrivesRightAfterTheFirstPaint) {
  QPixmap picture(16, 16);
  picture.fill(Qt::magenta);
  const QIcon icon(picture);
  amorine::SetWindowIconAfterFirstPaint(icon);
  QCoreApplication::processEvents();
  EXPECT_NE(QApplication::windowIcon().cacheKey(), icon.cacheKey()) << "given before any paint";

  QWidget window;
  window.resize(40, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::windowIcon().cacheKey(), icon.cacheKey());
  EXPECT_EQ(window.windowIcon().cacheKey(), icon.cacheKey());
}
