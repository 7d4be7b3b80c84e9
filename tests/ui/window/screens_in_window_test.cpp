// The input screens where the window takes part: the focus across the window's activation, its
// toolbar, what a screen reader may press while the window holds a run, the window's looks while
// a run holds it, and the credits dialog's hold on it.
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <string>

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
    AddCredits();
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

// A run holds the window, which keeps its looks meanwhile.
TEST_F(ScreensInWindowTest, ARunHoldsTheWindowWithoutGreyingItOut) {
  ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Personality));
  ASSERT_NO_FATAL_FAILURE(EnterReport(kBudi));
  Click("imgTunggal");
  EXPECT_FALSE(window->isEnabled());
  EXPECT_TRUE(window->Busy());
  // The disabled window keeps its looks: the progress text is not greyed out.
  const QPalette progressColours = Find("lblGenerate")->palette();
  EXPECT_EQ(progressColours.color(QPalette::Disabled, QPalette::WindowText),
            progressColours.color(QPalette::Active, QPalette::WindowText));
  EXPECT_EQ(TickRunToEnd(), 44);
  EXPECT_TRUE(window->isEnabled());
  EXPECT_FALSE(window->Busy());
}

// The exact names open the credits dialog beside the report (which names do is the screen's,
// checked with it); the dialog holds the window as a run does, though no run animates any more,
// until it closes.
TEST_F(ScreensInWindowTest, TheCreditsDialogHoldsTheWindowUntilItCloses) {
  struct Row {
    const char* nickName;
    bool opens;
  };
  for (const Row& row : {Row{"Tarvenko", true}, Row{"Tarvenko ", false}}) {
    SCOPED_TRACE(std::string("'") + row.nickName + "'");
    RunReport(
        {QStringLiteral("Kalandra Amorine"), QString::fromLatin1(row.nickName), kBudi.birthday});
    EXPECT_EQ(credits->isVisible(), row.opens);
    EXPECT_EQ(window->isEnabled(), !row.opens);
    EXPECT_EQ(window->Busy(), row.opens);
    if (row.opens) {
      EXPECT_EQ(QApplication::focusWidget() == Find("txtFullName"), false);
      credits->reject();
      EXPECT_TRUE(window->isEnabled());
      EXPECT_FALSE(window->Busy());
    } else {
      EXPECT_EQ(QApplication::focusWidget(), Find("txtFullName"));
    }
  }
}

TEST_F(MainWindowTest, ClosingTheCreditsDialogEnablesTheWindowAgain) {
  AddCredits();
  for (int round = 0; round < 2; ++round) {
    window->setEnabled(false);
    credits->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(credits.get()));
    EXPECT_FALSE(window->isEnabled());
    credits->close();
    EXPECT_FALSE(credits->isVisible());
    EXPECT_TRUE(window->isEnabled());
  }
}

}  // namespace
