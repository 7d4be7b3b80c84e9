// Wise Words, the About panel, the Couple Game notice and the credits dialog's hold on the window.
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/screens/about_text.h"
#include "ui/screens/wise_words.h"
#include "ui/widgets/widgets.h"
#include "ui/window/credits_dialog.h"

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

// Whatever saying a start shows first, the first click shows another one. The part alone, started
// many times: each start draws its first saying at random, so a first saying the part did not keep
// as the one on display comes up again about once in eighteen starts.
TEST(WiseWordsPart, TheFirstClickNeverRepeatsTheFirstSaying) {
  for (int start = 0; start < 400; ++start) {
    QWidget window;
    auto* label = new amorine::TextLabel(&window);
    label->setObjectName(QStringLiteral("lblWise"));
    amorine::WiseWords wiseWords(window);
    wiseWords.ShowFirstSaying();
    const QString first = label->text();
    ASSERT_TRUE(AllSayings().contains(first));
    wiseWords.ShowAnotherSaying();
    ASSERT_NE(label->text(), first) << "start " << start;
  }
}

TEST_F(MainWindowTest, WiseWordsNeverShowTheSameSayingTwiceInARow) {
  const QSet<QString> sayings = AllSayings();
  auto* label = Find<QLabel>("lblWise");
  QSet<QString> seen;
  QString previous = label->text();
  for (int i = 0; i < 400; ++i) {
    Click("imgTombol4");
    const QString shown = label->text();
    ASSERT_NE(shown, previous) << "click " << i;
    ASSERT_TRUE(sayings.contains(shown));
    seen.insert(shown);
    previous = shown;
  }
  // Each of the others can come next: 400 draws miss one of them with odds below 1e-8.
  EXPECT_EQ(seen.size(), amorine::kWiseWordCount);
}

TEST_F(MainWindowTest, TheSayingStaysAcrossScreens) {
  const QString saying = Find<QLabel>("lblWise")->text();
  for (const char* button : {"imgTombol1", "imgTombol2", "imgTombol5", "imgTombol5"}) {
    Click(button);
  }
  EXPECT_EQ(Find<QLabel>("lblWise")->text(), saying);
}

TEST_F(MainWindowTest, AboutPanelHoldsItsSeventeenLinesReadOnly) {
  auto* pane = Find<QPlainTextEdit>("txtAbout");
  const QStringList lines = amorine::AboutLines();
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(pane->toPlainText(), lines.join('\n'));
  EXPECT_EQ(pane->document()->blockCount(), 17);
  EXPECT_TRUE(pane->isReadOnly());
  EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  Click("imgTombol5");
  pane->setFocus();
  QTest::keyClick(pane, Qt::Key_Return);
  QTest::keyClick(pane, Qt::Key_Enter);
  QTest::keyClicks(pane, "x");
  EXPECT_EQ(pane->toPlainText(), lines.join('\n'));
}

TEST_F(MainWindowTest, AboutPanelNamesMakerAndTeamInItsHints) {
  EXPECT_EQ(Find("lblKalandra")->toolTip(),
            "Kalandra Software Inc. - Tarvenko Software Development Studio");
  EXPECT_EQ(Find("lblPellum")->toolTip(),
            "Pellum Programming Team - email : " + amorine::TeamEmailAddress());
  EXPECT_TRUE(Find<QLabel>("lblKalandra")->text().isEmpty());
  EXPECT_EQ(Find<QLabel>("lblKhusus")->text(),
            "Edisi khusus Bahasa Indonesia " + amorine::AuthorWebAddress());
  EXPECT_EQ(Find<QLabel>("lblSpecialThanks")->text(), "Special Thanks To");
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
