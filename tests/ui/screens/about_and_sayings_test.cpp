// Wise Words and the About panel on a bare widget built from their rows: the sayings' rotation, the
// About text and the panel's hints.
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>

#include "tests/ui/support/screen_fixture.h"
#include "ui/screens/about_text.h"
#include "ui/screens/wise_words.h"
#include "ui/widgets/widgets.h"

namespace {

QSet<QString> AllSayings() {
  QSet<QString> sayings;
  for (quint32 i = 0; i < amorine::kWiseWordCount; ++i) sayings.insert(amorine::WiseWord(i));
  return sayings;
}

class AboutAndSayingsTest : public ScreenTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ShowActive()); }
};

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

// Each request, as the fourth toolbar button makes it, shows another saying.
TEST_F(AboutAndSayingsTest, WiseWordsNeverShowTheSameSayingTwiceInARow) {
  const QSet<QString> sayings = AllSayings();
  auto* label = Find<QLabel>("lblWise");
  wiseWords->ShowFirstSaying();  // as the window's start does
  QSet<QString> seen;
  QString previous = label->text();
  for (int i = 0; i < 400; ++i) {
    wiseWords->ShowAnotherSaying();
    const QString shown = label->text();
    ASSERT_NE(shown, previous) << "click " << i;
    ASSERT_TRUE(sayings.contains(shown));
    seen.insert(shown);
    previous = shown;
  }
  // Each of the others can come next: 400 draws miss one of them with odds below 1e-8.
  EXPECT_EQ(seen.size(), amorine::kWiseWordCount);
}

TEST_F(AboutAndSayingsTest, AboutPanelHoldsItsSeventeenLinesReadOnly) {
  auto* pane = Find<QPlainTextEdit>("txtAbout");
  const QStringList lines = amorine::AboutLines();
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(pane->toPlainText(), lines.join('\n'));
  EXPECT_EQ(pane->document()->blockCount(), 17);
  EXPECT_TRUE(pane->isReadOnly());
  EXPECT_EQ(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  Enter(ScreenMode::About);
  pane->setFocus();
  QTest::keyClick(pane, Qt::Key_Return);
  QTest::keyClick(pane, Qt::Key_Enter);
  QTest::keyClicks(pane, "x");
  EXPECT_EQ(pane->toPlainText(), lines.join('\n'));
}

TEST_F(AboutAndSayingsTest, AboutPanelNamesMakerAndTeamInItsHints) {
  EXPECT_EQ(Find("lblKalandra")->toolTip(),
            "Kalandra Software Inc. - Tarvenko Software Development Studio");
  EXPECT_EQ(Find("lblPellum")->toolTip(),
            "Pellum Programming Team - email : " + amorine::TeamEmailAddress());
  EXPECT_TRUE(Find<QLabel>("lblKalandra")->text().isEmpty());
  EXPECT_EQ(Find<QLabel>("lblKhusus")->text(),
            "Edisi khusus Bahasa Indonesia " + amorine::AuthorWebAddress());
  EXPECT_EQ(Find<QLabel>("lblSpecialThanks")->text(), "Special Thanks To");
}

}  // namespace
