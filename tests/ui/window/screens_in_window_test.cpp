// The input screens where the window takes part: the focus across the window's activation, its
// toolbar, and what a screen reader may press while the window holds a run.
#include <QLabel>
#include <QWidget>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

using amorine::TextLabel;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

class ScreensInWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
  }
};

// Another window taking over is no change of field; a field focused meanwhile shows on return.
TEST_F(ScreensInWindowTest, CaptionsFollowTheWindowsOwnFocusAcrossActivation) {
  ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
  Find("txtNama2b")->setFocus(Qt::TabFocusReason);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Find<TextLabel>("lblNama2")->FontColor(), kRed);

  ClearAll();  // focuses the first name box while the window is inactive
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(Find<TextLabel>("lblNama1")->FontColor(), kBlue);
  EXPECT_EQ(Find<TextLabel>("lblNama2")->FontColor(), kGreen);
}

TEST_F(ScreensInWindowTest, AScreenReaderPressesOnlyWhatAMouseCouldClick) {
  ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
  ASSERT_NO_FATAL_FAILURE(EnterMatch(kBudi, kSari));
  Click("imgTombol2");  // home: the heart is hidden
  ASSERT_FALSE(Find("imgHeart")->isVisible());
  Press("imgHeart");
  EXPECT_FALSE(window->RunActive());
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(Find("lblBoy")->isVisible());

  Click("imgTombol2");
  ASSERT_NO_FATAL_FAILURE(EnterMatch(kBudi, kSari));
  Press("imgHeart");
  ASSERT_TRUE(window->RunActive()) << "a shown heart can be pressed";
  Press("imgTombol1");  // the window is disabled during the run
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  TickRunToEnd();
  EXPECT_TRUE(Find("lblBoy")->isVisible());
}

// The second press of a double-click on a toolbar button is a double-click, not a second click.
TEST_F(ScreensInWindowTest, ADoubleClickOnTheToolbarActsOnce) {
  ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
  DoubleClick("imgTombol2");
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Home) << "left once, not left and entered again";
  Click("imgTombol2");
  DoubleClick("imgTombol2");
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Home);
}

}  // namespace
