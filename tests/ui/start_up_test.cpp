// Start-up: only the home screen is built before the first paint; every other control follows
// at the first input, which finds them built. A window left alone never builds them.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "layout_table.h"
#include "main_window.h"

namespace {

using amorine::ControlSpec;
using amorine::LayoutTable;
using amorine::Screen;

bool Built(const TUtama& window, const char* name) {
  return window.findChild<QWidget*>(QLatin1String(name)) != nullptr;
}

TEST(StartUpTest, TheHomeScreenComesFirstAndTheOtherScreensWithTheFirstInput) {
  TUtama window;
  window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
  for (const ControlSpec& row : LayoutTable()) {
    EXPECT_EQ(Built(window, row.name), row.screen == Screen::Home) << row.name;
  }
  EXPECT_FALSE(window.ScreensBuilt());

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();  // painted and idle
  EXPECT_FALSE(window.ScreensBuilt());

  QTest::keyClick(&window, Qt::Key_Shift);
  ASSERT_TRUE(window.ScreensBuilt());
  for (const ControlSpec& row : LayoutTable()) EXPECT_TRUE(Built(window, row.name)) << row.name;
  EXPECT_EQ(window.CurrentScreen(), amorine::ScreenMode::Home);
}

TEST(StartUpTest, ThePointerMovingOverTheWindowBuildsThemBeforeItClicks) {
  TUtama window;
  window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseMove(window.findChild<QWidget*>(QStringLiteral("imgTombol1")));
  EXPECT_TRUE(window.ScreensBuilt());
  EXPECT_EQ(window.CurrentScreen(), amorine::ScreenMode::Home);
}

TEST(StartUpTest, AClickBeforeTheScreensAreBuiltFindsThemBuilt) {
  TUtama window;
  window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
  const QDate today(2024, 2, 29);
  window.Today = [today] { return today; };
  window.show();
  ASSERT_FALSE(window.ScreensBuilt());

  QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("imgTombol2")), Qt::LeftButton);
  ASSERT_TRUE(window.ScreensBuilt());
  EXPECT_EQ(window.CurrentScreen(), amorine::ScreenMode::Match);
  EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("txtNama1a"))->isVisible());
  EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("txtFullName"))->isVisible());
  EXPECT_EQ(window.findChild<QDateEdit*>(QStringLiteral("tglLahir1"))->date(), today);
  EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("btnCadangan"))->isVisible());
}

}  // namespace
