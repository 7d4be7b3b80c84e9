// What the window's toolbar and start do with the saying, and the Couple Game notice.
#include <QLabel>
#include <QSet>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/screens/about_text.h"

namespace {

QSet<QString> AllSayings() {
  QSet<QString> sayings;
  for (quint32 i = 0; i < amorine::kWiseWordCount; ++i) sayings.insert(amorine::WiseWord(i));
  return sayings;
}

TEST_F(MainWindowTest, TheFirstSayingIsOneOfTheNineteen) {
  EXPECT_TRUE(AllSayings().contains(Find<QLabel>("lblWise")->text()))
      << Find<QLabel>("lblWise")->text().toStdString();
}

// The fourth toolbar button asks Wise Words for another saying; which one comes is the part's,
// checked with it.
TEST_F(MainWindowTest, TheFourthButtonShowsAnotherSaying) {
  auto* label = Find<QLabel>("lblWise");
  for (int i = 0; i < 3; ++i) {
    const QString previous = label->text();
    Click("imgTombol4");
    EXPECT_NE(label->text(), previous) << "click " << i;
    EXPECT_TRUE(AllSayings().contains(label->text()));
  }
}

TEST_F(MainWindowTest, TheSayingStaysAcrossScreens) {
  const QString saying = Find<QLabel>("lblWise")->text();
  for (const char* button : {"imgTombol1", "imgTombol2", "imgTombol5", "imgTombol5"}) {
    Click(button);
  }
  EXPECT_EQ(Find<QLabel>("lblWise")->text(), saying);
}

TEST_F(MainWindowTest, CoupleGameNoticeIsCaptionedWithTheTitleOfThatMoment) {
  Click("imgTombol2");
  Tick(5 * 3);  // the marquee has scrolled three characters
  const QString title = window->windowTitle();
  ASSERT_NE(title, "Kalandra Amorine 2.5 - by Tarvenko - ");
  Click("imgTombol3");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, title);
  EXPECT_EQ(messages[0].text,
            "Maaf, fungsi ini belum tersedia di versi 2.5.\r\nSilakan menunggu versi selanjutnya.");
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  EXPECT_TRUE(Find("txtNama1a")->isVisible());
}

}  // namespace
