// Screens and toolbar: the transitions, what each screen shows, the resets on entering a screen
// and the pressed looks of the toolbar.
#include <QDateEdit>
#include <QLineEdit>
#include <functional>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

class ScreensTest : public MainWindowTest {
 protected:
  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  QDate DateOf(const char* name) { return Find<QDateEdit>(name)->date(); }
};

TEST_F(ScreensTest, ToolbarTogglesFollowTheTransitionTable) {
  using enum ScreenMode;
  struct Row {
    ScreenMode from;
    const char* button;
    ScreenMode to;
  };
  const Row rows[] = {
      {Home, "imgTombol1", Personality},  {Home, "imgTombol2", Match},
      {Home, "imgTombol5", About},        {Personality, "imgTombol1", Home},
      {Personality, "imgTombol2", Match}, {Personality, "imgTombol5", About},
      {Match, "imgTombol1", Personality}, {Match, "imgTombol2", Home},
      {Match, "imgTombol5", About},       {About, "imgTombol1", Personality},
      {About, "imgTombol2", Match},       {About, "imgTombol5", Home},
      {Home, "imgTombol3", Home},         {Personality, "imgTombol3", Personality},
      {Match, "imgTombol4", Match},       {About, "imgTombol4", About},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.button << " on " << row.from);
    EnterScreen(row.from);
    Click(row.button);
    EXPECT_EQ(driver->ScreenOnDisplay(), row.to);
  }
}

TEST_F(ScreensTest, EachScreenShowsItsOwnControls) {
  struct Group {
    std::vector<const char*> controls;
    std::array<bool, 4> shownOn;  // home, Personality Analyzer, Match Indicator, About
  };
  const std::vector<Group> groups{
      {{"txtNama1a", "txtNama1b", "txtNama2a", "txtNama2b", "blk1a",     "blk1b",
        "blk2a",     "blk2b",     "byg1a",     "byg1b",     "byg2a",     "byg2b",
        "lblNama1",  "lblNama2",  "lblBday",   "imgMale",   "imgFemale", "imgHeart",
        "tglLahir1", "tglLahir2", "lblHasil",  "lblPersen"},
       {false, false, true, false}},
      {{"bvlClear", "lblClear", "imgPita", "lblKhusus", "bvlGaris"}, {false, true, true, false}},
      {{"txtFullName", "txtNickName", "blkFullName", "blkNickName", "bygFullName", "bygNickName",
        "lblFullName", "lblNickName", "lblBirthday", "imgCowok", "imgCewek", "bvlCowok", "bvlCewek",
        "imgTunggal", "dtpBirthday"},
       {false, true, false, false}},
      {{"pAbout", "bygAbout"}, {false, false, false, true}},
      {{"lblBoy", "lblGirl", "shpTampilan", "blkPersonal", "bygPersonal", "lblZodiak",
        "indikatorDasar", "indikator", "lblGenerate"},
       {false, false, false, false}},
      {{"imgBelakang", "imgMin", "imgExit", "lblMin", "lblExit", "imgTombol1", "imgTombol2",
        "imgTombol3", "imgTombol4", "imgTombol5", "lblWise", "btnCadangan"},
       {true, true, true, true}},
  };
  const std::array<ScreenMode, 4> screens{ScreenMode::Home, ScreenMode::Personality,
                                          ScreenMode::Match, ScreenMode::About};
  for (std::size_t m = 0; m < screens.size(); ++m) {
    // Results on display before the switch must be hidden by it.
    for (const char* name : groups[4].controls) Find(name)->show();
    EnterScreen(screens[m]);
    for (const Group& group : groups) {
      for (const char* name : group.controls) {
        EXPECT_EQ(Find(name)->isVisible(), group.shownOn[m]) << name << " on " << screens[m];
      }
    }
  }
}

TEST_F(ScreensTest, EnteringTheMatchIndicatorEmptiesItsNamesAndShowsToday) {
  Click("imgTombol2");
  ASSERT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  EXPECT_EQ(window->focusWidget(), Find("txtNama1a"));
  for (const char* name : {"txtNama1a", "txtNama1b", "txtNama2a", "txtNama2b"}) {
    QTest::keyClicks(Find(name), "Budi");
  }
  Find<QDateEdit>("tglLahir1")->setDate(QDate(1980, 8, 17));
  Click("imgTombol2");  // home
  EXPECT_EQ(Text("txtNama1a"), "Budi");
  Click("imgTombol2");  // the Match Indicator again
  for (const char* name : {"txtNama1a", "txtNama1b", "txtNama2a", "txtNama2b"}) {
    EXPECT_TRUE(Text(name).isEmpty()) << name;
  }
  EXPECT_EQ(DateOf("tglLahir1"), kToday);
  EXPECT_EQ(DateOf("tglLahir2"), kToday);
  EXPECT_EQ(window->focusWidget(), Find("txtNama1a"));
}

TEST_F(ScreensTest, SwitchingBetweenInputScreensLosesWhatWasTyped) {
  Click("imgTombol2");
  QTest::keyClicks(Find("txtNama2b"), "Sari");
  Click("imgTombol1");
  ASSERT_EQ(driver->ScreenOnDisplay(), ScreenMode::Personality);
  EXPECT_EQ(window->focusWidget(), Find("txtFullName"));
  QTest::keyClicks(Find("txtFullName"), "Sari Dewi");
  QTest::keyClicks(Find("txtNickName"), "Sari");
  Click("imgTombol2");
  EXPECT_TRUE(Text("txtNama2b").isEmpty());
  Click("imgTombol1");
  EXPECT_TRUE(Text("txtFullName").isEmpty());
  EXPECT_TRUE(Text("txtNickName").isEmpty());
  EXPECT_EQ(DateOf("dtpBirthday"), kToday);
}

TEST_F(ScreensTest, ResetsSetTheFixedDateAndFocusTheFirstBox) {
  EnterScreen(ScreenMode::Match);
  QTest::keyClicks(Find("txtNama1a"), "Budi");
  ClearAll();
  EXPECT_TRUE(Text("txtNama1a").isEmpty());
  EXPECT_EQ(DateOf("tglLahir1"), QDate(1975, 1, 1));
  EXPECT_EQ(DateOf("tglLahir2"), QDate(1975, 1, 1));
  EXPECT_EQ(window->focusWidget(), Find("txtNama1a"));

  EnterScreen(ScreenMode::Personality);
  QTest::keyClicks(Find("txtNickName"), "Ani");
  ClearAll();
  EXPECT_TRUE(Text("txtNickName").isEmpty());
  EXPECT_EQ(DateOf("dtpBirthday"), QDate(1975, 1, 1));
  EXPECT_EQ(window->focusWidget(), Find("txtFullName"));
}

TEST_F(ScreensTest, HomeAndAboutShowTodayInEveryPickerToo) {
  for (const ScreenMode screen : {ScreenMode::Home, ScreenMode::About}) {
    SCOPED_TRACE(testing::Message() << screen);
    Find<QDateEdit>("dtpBirthday")->setDate(QDate(1990, 1, 1));
    EnterScreen(screen);
    EXPECT_EQ(DateOf("dtpBirthday"), kToday);
    EXPECT_EQ(DateOf("tglLahir1"), kToday);
  }
}

// Dates set by the program are no input change; a date the user changes is.
TEST_F(ScreensTest, OnlyTheUserChangingADateHidesAResult) {
  EnterScreen(ScreenMode::Match);
  auto* result = Find<QLabel>("lblHasil");
  result->setText("73.4");
  Find("lblBoy")->show();
  ClearAll();
  driver->EnterScreen(ScreenMode::Match);
  Find("lblBoy")->show();
  ClearAll();
  EXPECT_EQ(result->text(), "73.4");
  EXPECT_TRUE(Find("lblBoy")->isVisible());

  auto* picker = Find<QDateEdit>("tglLahir2");
  picker->setFocus();
  QTest::keyClick(picker, Qt::Key_Up);
  EXPECT_EQ(result->text(), "0.0");
  EXPECT_FALSE(Find("lblBoy")->isVisible());
}

TEST_F(ScreensTest, EmptyingANameBoxHidesTheResult) {
  EnterScreen(ScreenMode::Match);
  QTest::keyClicks(Find("txtNama1a"), "Budi");
  Find<QLabel>("lblHasil")->setText("73.4");
  for (const char* name : {"shpTampilan", "lblBoy", "lblGirl"}) Find(name)->show();
  ClearAll();
  EXPECT_EQ(Find<QLabel>("lblHasil")->text(), "0.0");
  for (const char* name : {"shpTampilan", "lblBoy", "lblGirl"}) {
    EXPECT_FALSE(Find(name)->isVisible()) << name;
  }

  EnterScreen(ScreenMode::Personality);
  QTest::keyClicks(Find("txtFullName"), "Sari");
  for (const char* name : {"blkPersonal", "bygPersonal", "lblZodiak"}) Find(name)->show();
  QTest::keyClick(Find("txtFullName"), Qt::Key_Backspace);
  for (const char* name : {"blkPersonal", "bygPersonal", "lblZodiak"}) {
    EXPECT_FALSE(Find(name)->isVisible()) << name;
  }
}

TEST_F(ScreensTest, ToolbarButtonsLookPressedWhileHeldWithoutMoving) {
  for (int n = 1; n <= 5; ++n) {
    const QByteArray name = "imgTombol" + QByteArray::number(n);
    auto* button = Find<amorine::PictureBox>(name.constData());
    const auto released = Find<amorine::PictureBox>((name + "a").constData())->Pixmap().cacheKey();
    const auto pressed = Find<amorine::PictureBox>((name + "b").constData())->Pixmap().cacheKey();
    const QRect place = button->geometry();
    for (const Qt::MouseButton mouse : {Qt::RightButton, Qt::MiddleButton}) {
      SCOPED_TRACE(testing::Message() << name.constData() << ", " << ButtonName(mouse));
      const ScreenMode screen = driver->ScreenOnDisplay();
      QTest::mousePress(button, mouse);
      EXPECT_EQ(button->Pixmap().cacheKey(), pressed);
      EXPECT_EQ(button->geometry(), place);
      QTest::mouseRelease(button, mouse, {}, QPoint(-50, -50));
      EXPECT_EQ(button->Pixmap().cacheKey(), released);
      EXPECT_EQ(button->geometry(), place);
      EXPECT_EQ(driver->ScreenOnDisplay(), screen);  // no click without the left button
    }
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScreensTest, AClickRunsWhileTheButtonStillLooksPressed) {
  auto* button = Find<amorine::PictureBox>("imgTombol3");
  const auto pressed = Find<amorine::PictureBox>("imgTombol3b")->Pixmap().cacheKey();
  qint64 lookDuringClick = 0;
  onMessage = [&] { lookDuringClick = button->Pixmap().cacheKey(); };
  Click("imgTombol3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(lookDuringClick, pressed);
  EXPECT_EQ(button->Pixmap().cacheKey(),
            Find<amorine::PictureBox>("imgTombol3a")->Pixmap().cacheKey());
}

TEST_F(ScreensTest, ALeftPressReleasedOutsideIsNoClick) {
  QTest::mousePress(Find("imgTombol2"), Qt::LeftButton);
  QTest::mouseRelease(Find("imgTombol2"), Qt::LeftButton, {}, QPoint(-5, 10));
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Home);
}

// On the platform the program comes from, the second press of a double-click is a double-click:
// a picture or label reacts to it as to a press, but it makes no second click.
TEST_F(ScreensTest, ADoubleClickClicksOnce) {
  struct Row {
    const char* name;
    ScreenMode screen;
    const char* control;
    std::function<void()> check;
  };
  const auto looksReleased = [this](const char* button, const char* released) {
    EXPECT_EQ(Find<amorine::PictureBox>(button)->Pixmap().cacheKey(),
              Find<amorine::PictureBox>(released)->Pixmap().cacheKey());
  };
  const Row rows[] = {
      {"Match Indicator button", ScreenMode::Home, "imgTombol2",
       [&] {
         EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
         looksReleased("imgTombol2", "imgTombol2a");
       }},
      {"Personality Analyzer button", ScreenMode::Home, "imgTombol1",
       [&] { EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Personality); }},
      {"About button", ScreenMode::Home, "imgTombol5",
       [&] { EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::About); }},
      {"Couple Game button", ScreenMode::Home, "imgTombol3",
       [&] { EXPECT_EQ(messages.size(), 1u); }},
      {"report heart", ScreenMode::Personality, "imgTunggal",
       [&] {
         EXPECT_EQ(messages.size(), 1u) << "one refusal of the empty names";
         looksReleased("imgTunggal", "imgHeart1");
       }},
      {"selector", ScreenMode::Personality, "imgCewek",
       [&] {
         EXPECT_EQ(Find<amorine::Bevel>("bvlCewek")->Style(), amorine::BevelStyle::Lowered);
         EXPECT_EQ(Find<amorine::Bevel>("bvlCowok")->Style(), amorine::BevelStyle::Raised);
         EXPECT_EQ(Find("imgCewek")->pos(), QPoint(185, 247)) << "moved once";
         EXPECT_EQ(Find("imgCowok")->pos(), QPoint(76, 245));
       }},
      {"Clear All", ScreenMode::Match, "lblClear",
       [&] {
         EXPECT_TRUE(Text("txtNama1a").isEmpty());
         EXPECT_EQ(Find("lblClear")->pos(), QPoint(224, 392)) << "back at rest";
       }},
      {"exit bead", ScreenMode::Home, "lblExit", [&] { EXPECT_EQ(terminations, 1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EnterScreen(row.screen);
    if (row.screen == ScreenMode::Match) QTest::keyClicks(Find("txtNama1a"), "Budi");
    messages.clear();
    terminations = 0;
    DoubleClick(row.control);
    row.check();
  }
}

// The rose ribbon belongs to the edition caption: no empty band where the caption is hidden.
TEST_F(ScreensTest, TheRibbonShowsExactlyWithItsCaption) {
  for (const ScreenMode screen :
       {ScreenMode::Home, ScreenMode::Personality, ScreenMode::Match, ScreenMode::About}) {
    SCOPED_TRACE(testing::Message() << screen);
    EnterScreen(screen);
    const bool caption = Find("lblKhusus")->isVisible();
    EXPECT_EQ(Find("imgPita")->isVisible(), caption);
    // What the window shows at the ribbon's left end, beside the caption's box: the ribbon's deep
    // rose or the pink ground.
    const QColor shown = window->grab(QRect(29, 117, 1, 1)).toImage().pixelColor(0, 0);
    EXPECT_EQ(shown.green() < 100, caption) << shown.name().toStdString();
  }
}

}  // namespace
