// The Match Indicator driven as a user drives it, on a bare widget built from its rows: names
// typed, dates typed, the heart clicked, and the run ticked by hand through the count-up to the
// chart.
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <array>
#include <string>

#include "engine/match.h"
#include "tests/ui/support/screen_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

using amorine::AspectScores;
using amorine::PictureBox;
using amorine::TextLabel;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

class MatchScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Enter(ScreenMode::Match);
  }

  // Letters a keyboard layout lacks come from an input method or a compose key as committed text.
  void Compose(const char* box, const QString& text) {
    QWidget* edit = Find(box);
    edit->setFocus(Qt::TabFocusReason);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(edit, &typed);
  }

  // Ticks until the count-up has shown the result; returns the number of ticks it took.
  int TickToEnd() { return TickRunToEnd(); }

  void ExpectResultHidden() {
    EXPECT_EQ(Text("lblHasil"), "0.0");
    for (const char* name : {"shpTampilan", "lblBoy", "lblGirl"}) {
      EXPECT_FALSE(Find(name)->isVisible()) << name;
    }
  }
};

// Couples whose match is 73.4 %, exactly 100 % (born a century apart) and the lowest a match
// reaches, each with a bar at a telling height: 73 %, full and empty.
TEST_F(MatchScreenTest, CountUpShowsEachStepThenTheResultWithItsBars) {
  struct Row {
    const char* name;
    Person man;
    Person woman;
    std::vector<const char*> firstCaptions;
    int countTicks;
    const char* lastCountCaption;
    const char* resultCaption;
    std::size_t bar;  // 0 for Shape1 and its letter
    int barHeight;
    int barTop;
    const char* hint;
  };
  // clang-format off
  const Row rows[] = {
      {"73.4 %",
       {QStringLiteral("Teguh Halim"), QStringLiteral("Teguh"), QDate(1956, 12, 8)},
       {QStringLiteral("Irma Pratama"), QStringLiteral("Irma"), QDate(1957, 6, 10)},
       {"0.0", "0.5", "0.9", "1.4", "1.9", "2.4", "2.8", "3.3"}, 157, "73.3", "73.4",
       0, 29, 20, "Selera Musik = 73 %"},
      {"100 %",
       {QStringLiteral("Rizky Nugroho"), QStringLiteral("Rizky"), QDate(1903, 2, 19)},
       {QStringLiteral("Siti Nugroho"), QStringLiteral("Siti"), QDate(2015, 1, 23)},
       {"0.0", "0.5", "0.9"}, 213, "99.6", "100.0",
       0, 40, 9, "Selera Musik = 100 %"},
      {"1.2 %, an empty bar",
       {QStringLiteral("Joko Rahayu"), QStringLiteral("Joko"), QDate(1916, 8, 27)},
       {QStringLiteral("Wulan Wijaya"), QStringLiteral("Wulan"), QDate(1950, 9, 12)},
       {"0.0", "0.5", "0.9"}, 3, "0.9", "1.2",
       5, 0, 49, "Kecocokan Lingkungan = 0 %"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Enter(ScreenMode::Match);
    ASSERT_NO_FATAL_FAILURE(EnterMatch(row.man, row.woman));
    Click("imgHeart");
    ASSERT_TRUE(RunActive());
    for (std::size_t i = 0; i < row.firstCaptions.size(); ++i) {
      Tick();
      EXPECT_EQ(Text("lblHasil"), row.firstCaptions[i]) << "tick " << i + 1;
    }
    Tick(row.countTicks - static_cast<int>(row.firstCaptions.size()));
    EXPECT_EQ(Text("lblHasil"), row.lastCountCaption);
    EXPECT_TRUE(RunActive());
    EXPECT_FALSE(Find("shpTampilan")->isVisible());

    Tick();
    EXPECT_FALSE(RunActive());
    EXPECT_EQ(Text("lblHasil"), row.resultCaption);
    const QWidget* bar = Find(kBars[row.bar]);
    EXPECT_EQ(bar->height(), row.barHeight);
    EXPECT_EQ(bar->y(), row.barTop);
    EXPECT_EQ(bar->toolTip(), row.hint);
    EXPECT_EQ(Find(kLetters[row.bar])->toolTip(), row.hint);
    EXPECT_TRUE(Find("shpTampilan")->isVisible());

    // Nothing moves once the result is up.
    Tick(3);
    EXPECT_EQ(Text("lblHasil"), row.resultCaption);
  }
}

TEST_F(MatchScreenTest, AFullMatchCountsUpThenShowsTheChartAndSigns) {
  ASSERT_NO_FATAL_FAILURE(EnterMatch(kBudi, kSari));
  QTest::mouseClick(Find("imgHeart"), Qt::LeftButton);

  EXPECT_TRUE(RunActive());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_EQ(Find<TextLabel>("lblBday")->FontColor(), kGreen);  // the date lost the focus
  Tick();
  EXPECT_EQ(Text("lblHasil"), "0.0");
  EXPECT_FALSE(window.isEnabled());

  const int ticks = 1 + TickToEnd();
  EXPECT_EQ(ticks, 114);  // 113 values from 0.0 to 52.6, then the result
  EXPECT_EQ(Text("lblHasil"), "52.9");
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Find("txtNama1a"));
  EXPECT_EQ(Find<TextLabel>("lblNama1")->FontColor(), kBlue);

  struct Bar {
    int height;
    const char* hint;
  };
  const std::array<Bar, 9> bars{{
      {24, "Selera Musik = 62 %"},
      {24, "Pergaulan = 62 %"},
      {22, "Kedewasaan = 56 %"},
      {22, "Kecerdasan = 56 %"},
      {18, "Kecocokan Hobi = 47 %"},
      {22, "Kecocokan Lingkungan = 56 %"},
      {23, "Tingkat Kesabaran = 58 %"},
      {22, "Faktor Emosi = 56 %"},
      {21, "Keterbukaan = 54 %"},
  }};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    QWidget* bar = Find(kBars[i]);
    EXPECT_EQ(bar->height(), bars[i].height) << kBars[i];
    EXPECT_EQ(bar->y() + bar->height(), 49) << kBars[i];
    EXPECT_EQ(bar->toolTip(), bars[i].hint) << kBars[i];
    EXPECT_EQ(Find(kLetters[i])->toolTip(), bars[i].hint) << kLetters[i];
  }
  EXPECT_TRUE(Find("shpTampilan")->isVisible());
  EXPECT_EQ(Text("lblBoy"), "Leo Boy");
  EXPECT_EQ(Text("lblGirl"), "Pisces Girl");
  EXPECT_TRUE(Find("lblBoy")->isVisible());
  EXPECT_TRUE(Find("lblGirl")->isVisible());
}

// Typed names reach the engine as Western single-byte text: 'É' is the byte 201, which puts the
// initials far apart and the score above 100 %.
TEST_F(MatchScreenTest, AnAccentedInitialReachesTheEngineAsItsWesternByte) {
  const QDate newYear(1975, 1, 1);
  ASSERT_NO_FATAL_FAILURE(
      RunMatch({QStringLiteral("Émil Varo"), QStringLiteral("Emil"), newYear},
               {QStringLiteral("Anna Maria"), QStringLiteral("Anna"), newYear}));
  AspectScores expected{};
  const std::int32_t score = amorine::ComputeMatch("\xC9mil Varo", "Emil", {1975, 1, 1},
                                                   "Anna Maria", "Anna", {1975, 1, 1}, expected);
  EXPECT_EQ(score, 1074);
  EXPECT_EQ(Text("lblHasil"), "107.4");
  ExpectChartOf(expected);
}

// A character the Western set lacks is changed or refused where it is typed, and the box says so.
TEST_F(MatchScreenTest, NameBoxesTellWhenACharacterHadToChange) {
  auto* box = Find<QLineEdit>("txtNama1a");
  Compose("txtNama1a", QStringLiteral("Łukasz"));
  EXPECT_EQ(box->text(), "Lukasz");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Karakter yang tidak dapat dipakai diganti dengan huruf terdekat.");
  QToolTip::hideText();

  box->insert(QStringLiteral("\U0001F600"));
  EXPECT_EQ(box->text(), "Lukasz");
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Karakter ini tidak dapat dipakai dalam nama.");
  QToolTip::hideText();

  // What the set holds passes silently.
  Compose("txtNama2a", QStringLiteral("Ñoño Émil"));
  EXPECT_EQ(Find<QLineEdit>("txtNama2a")->text(), QStringLiteral("Ñoño Émil"));
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(MatchScreenTest, EveryInputChangeHidesTheResult) {
  const char* const boxes[] = {"txtNama1a", "txtNama1b", "txtNama2a", "txtNama2b"};
  for (const char* name : boxes) {
    SCOPED_TRACE(name);
    ClearAll();
    RunMatch();
    Type(name, "x");
    ExpectResultHidden();
  }
  for (const char* name : {"tglLahir1", "tglLahir2"}) {
    SCOPED_TRACE(name);
    ClearAll();
    RunMatch();
    auto* picker = Find<QDateEdit>(name);
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_Up);
    ExpectResultHidden();
  }
}

// A second click without a change counts up again from 0.0 with the chart hidden; the sign
// captions stay.
TEST_F(MatchScreenTest, ASecondClickRestartsTheCountUpKeepingTheCaptions) {
  RunMatch();
  Click("imgHeart");
  EXPECT_FALSE(Find("shpTampilan")->isVisible());
  EXPECT_TRUE(Find("lblBoy")->isVisible());
  EXPECT_TRUE(Find("lblGirl")->isVisible());
  EXPECT_EQ(Text("lblHasil"), "52.9");
  Tick();
  EXPECT_EQ(Text("lblHasil"), "0.0");
  Tick();
  EXPECT_EQ(Text("lblHasil"), "0.5");
  EXPECT_EQ(TickToEnd(), 112);
  EXPECT_EQ(Text("lblHasil"), "52.9");
  EXPECT_TRUE(Find("shpTampilan")->isVisible());
}

TEST_F(MatchScreenTest, CaptionsShowWhoseFieldHasTheFocus) {
  struct Row {
    const char* input;
    const char* caption;
    QColor colour;
  };
  const Row rows[] = {
      {"txtNama1a", "lblNama1", kBlue}, {"txtNama1b", "lblNama2", kBlue},
      {"tglLahir1", "lblBday", kBlue},  {"txtNama2a", "lblNama1", kRed},
      {"txtNama2b", "lblNama2", kRed},  {"tglLahir2", "lblBday", kRed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    Find(row.input)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Find<TextLabel>(row.caption)->FontColor(), row.colour);
    for (const char* other : {"lblNama1", "lblNama2", "lblBday"}) {
      if (std::string(other) != row.caption) {
        EXPECT_EQ(Find<TextLabel>(other)->FontColor(), kGreen) << other;
      }
    }
    Find("btnCadangan")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Find<TextLabel>(row.caption)->FontColor(), kGreen);
  }
}

// Screen readers read what the screen shows, during the count-up and after it.
TEST_F(MatchScreenTest, ScreenReadersReadTheResultAsItIsShown) {
  ASSERT_NO_FATAL_FAILURE(EnterMatch(kBudi, kSari));
  Click("imgHeart");
  Tick(20);
  ASSERT_NE(Text("lblHasil"), "0.0");
  EXPECT_EQ(AccessibleName("lblHasil"), Text("lblHasil"));
  TickToEnd();
  for (const char* name : {"lblHasil", "lblBoy", "lblGirl"}) {
    EXPECT_EQ(AccessibleName(name), Text(name)) << name;
  }
}

// The second press of a double-click on the heart is a double-click, not a second click.
TEST_F(MatchScreenTest, ADoubleClickOnTheHeartActsOnce) {
  Type("txtNama1a", QStringLiteral("Bu"));
  DoubleClick("imgHeart");
  EXPECT_EQ(messages.size(), 1u) << "one refusal";
  EXPECT_EQ(Find<PictureBox>("imgHeart")->Pixmap().cacheKey(),
            Find<PictureBox>("imgHeart1")->Pixmap().cacheKey());
}

}  // namespace
