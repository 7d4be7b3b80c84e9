// The Match Indicator driven as a user drives it: names typed, dates typed, the heart clicked, and
// the timer ticked by hand through the count-up to the chart.
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <array>
#include <string>

#include "main_window_fixture.h"
#include "match.h"
#include "widgets.h"

namespace {

using amorine::AspectScores;
using amorine::PictureBox;
using amorine::TextLabel;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

constexpr std::array<const char*, 9> kBars{"Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                                           "Shape6", "Shape7", "Shape8", "Shape9"};
constexpr std::array<const char*, 9> kLetters{"lblMusik",      "lblPergaulan", "lblKedewasaan",
                                              "lblKecerdasan", "lblHobi",      "lblLingkungan",
                                              "lblKesabaran",  "lblEmosi",     "lblKeterbukaan"};

class MatchScreenTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
    ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
  }

  QString Text(const char* name) { return Find<QLabel>(name)->text(); }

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

  // A count-up as the heart starts it, with the given figures.
  void StartCountUp(std::int64_t result, std::int64_t aspect) {
    amorine::MainWindowState& state = window->State();
    state.MatchResult = result;
    state.AspectScores.fill(aspect);
    state.MatchCounter = 0.0;
    state.MatchAnimating = true;
    Find("shpTampilan")->hide();
  }

  void ExpectResultHidden() {
    EXPECT_EQ(Text("lblHasil"), "0.0");
    for (const char* name : {"shpTampilan", "lblBoy", "lblGirl"}) {
      EXPECT_FALSE(Find(name)->isVisible()) << name;
    }
  }
};

TEST_F(MatchScreenTest, CountUpShowsEachStepThenTheResultWithItsBars) {
  struct Row {
    const char* name;
    std::int64_t result;
    std::vector<const char*> firstCaptions;
    int countTicks;
    const char* lastCountCaption;
    const char* resultCaption;
    int barHeight;
    int barTop;
    const char* hint;
  };
  // clang-format off
  const Row rows[] = {
      {"734", 734, {"0.0", "0.5", "0.9", "1.4", "1.9", "2.4", "2.8", "3.3"}, 157, "73.3", "73.4",
       29, 20, "Selera Musik = 73 %"},
      {"1000", 1000, {"0.0", "0.5", "0.9"}, 213, "99.6", "100.0", 40, 9, "Selera Musik = 100 %"},
      {"0", 0, {"0.0"}, 1, "0.0", "0.0", 0, 49, "Selera Musik = 0 %"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartCountUp(row.result, row.result);
    auto* bar = Find("Shape1");
    for (std::size_t i = 0; i < row.firstCaptions.size(); ++i) {
      Tick();
      EXPECT_EQ(Text("lblHasil"), row.firstCaptions[i]) << "tick " << i + 1;
    }
    Tick(row.countTicks - static_cast<int>(row.firstCaptions.size()));
    EXPECT_EQ(Text("lblHasil"), row.lastCountCaption);
    EXPECT_TRUE(window->State().MatchAnimating);
    EXPECT_FALSE(Find("shpTampilan")->isVisible());

    Tick();
    EXPECT_FALSE(window->State().MatchAnimating);
    EXPECT_EQ(Text("lblHasil"), row.resultCaption);
    EXPECT_EQ(bar->height(), row.barHeight);
    EXPECT_EQ(bar->y(), row.barTop);
    EXPECT_EQ(bar->toolTip(), row.hint);
    EXPECT_EQ(Find("lblMusik")->toolTip(), row.hint);
    EXPECT_TRUE(Find("shpTampilan")->isVisible());

    // Nothing moves once the result is up.
    Tick(3);
    EXPECT_EQ(Text("lblHasil"), row.resultCaption);
  }
}

TEST_F(MatchScreenTest, AFullMatchCountsUpThenShowsTheChartAndSigns) {
  ASSERT_NO_FATAL_FAILURE(EnterMatch(kBudi, kSari));
  QTest::mouseClick(Find("imgHeart"), Qt::LeftButton);

  EXPECT_EQ(window->State().MatchResult, 529);
  EXPECT_FALSE(window->isEnabled());
  EXPECT_EQ(Find<TextLabel>("lblBday")->FontColor(), kGreen);  // the date lost the focus
  Tick();
  EXPECT_EQ(Text("lblHasil"), "0.0");
  EXPECT_FALSE(window->isEnabled());

  const int ticks = 1 + TickToEnd();
  EXPECT_EQ(ticks, 114);  // 113 values from 0.0 to 52.6, then the result
  EXPECT_EQ(Text("lblHasil"), "52.9");
  EXPECT_TRUE(window->isEnabled());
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
  EXPECT_EQ(window->State().MatchResult, 1074);
  EXPECT_EQ(window->State().AspectScores, expected);
  EXPECT_EQ(Text("lblHasil"), "107.4");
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
    window->ClearMatchInputs();
    RunMatch();
    Type(name, "x");
    ExpectResultHidden();
  }
  for (const char* name : {"tglLahir1", "tglLahir2"}) {
    SCOPED_TRACE(name);
    window->ClearMatchInputs();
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

// Another window taking over is no change of field; a field focused meanwhile shows on return.
TEST_F(MatchScreenTest, CaptionsFollowTheWindowsOwnFocusAcrossActivation) {
  Find("txtNama2b")->setFocus(Qt::TabFocusReason);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(Find<TextLabel>("lblNama2")->FontColor(), kRed);

  window->ClearMatchInputs();  // focuses the first name box while the window is inactive
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(Find<TextLabel>("lblNama1")->FontColor(), kBlue);
  EXPECT_EQ(Find<TextLabel>("lblNama2")->FontColor(), kGreen);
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

TEST_F(MatchScreenTest, AScreenReaderPressesOnlyWhatAMouseCouldClick) {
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
  EXPECT_EQ(window->CurrentScreen(), ScreenMode::Match);
  TickToEnd();
  EXPECT_TRUE(Find("lblBoy")->isVisible());
}

// The second press of a double-click is a double-click, not a second click.
TEST_F(MatchScreenTest, ADoubleClickActsOnce) {
  Type("txtNama1a", QStringLiteral("Bu"));
  DoubleClick("imgHeart");
  EXPECT_EQ(messages.size(), 1u) << "one refusal";
  EXPECT_EQ(Find<PictureBox>("imgHeart")->Pixmap().cacheKey(),
            Find<PictureBox>("imgHeart1")->Pixmap().cacheKey());

  DoubleClick("imgTombol2");
  EXPECT_EQ(window->CurrentScreen(), ScreenMode::Home) << "left once, not left and entered again";
  Click("imgTombol2");
  DoubleClick("imgTombol2");
  EXPECT_EQ(window->CurrentScreen(), ScreenMode::Home);
}

}  // namespace
