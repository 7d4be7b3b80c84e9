// The Personality Analyzer driven as a user drives it, on a bare widget built from its rows: names
// typed, the date typed, the selector pressed, the heart clicked, and the run ticked by hand
// through the progress to the report.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <memory>
#include <string>

#include "report/report.h"
#include "tests/ui/support/screen_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

using amorine::BevelStyle;
using amorine::TextLabel;

// Drives the personality screen through simulated input and checks what it shows. Every test
// starts with the screen entered; a run disables the window, advances only when the test ticks it,
// and ends with the report on display. The fixture's helpers check the report's visibility and
// rebuild the expected pane text straight from the report builder. The tests share the fixture's
// window and its count of credits requests, so steps that depend on a finished run repeat it
// first.
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

class PersonalityScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper returns from that helper alone; the wrapper makes SetUp
    // stop too. The window has to be shown first, because isVisible() is false for a child while
    // its parents are hidden.
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    Enter(ScreenMode::Personality);
  }

  QString PaneText(const char* name) { return Find<QPlainTextEdit>(name)->toPlainText(); }

  // This hides the base class's two-argument TypeDate, hence the qualified call. Reading the date
  // back catches an entry the edit did not take, which would otherwise mislead the check that
  // follows.
  void TypeDate(const QDate& date) {
    ScreenTest::TypeDate("dtpBirthday", date);
    ASSERT_EQ(Find<QDateEdit>("dtpBirthday")->date(), date);
  }

  int TickToEnd() { return TickRunToEnd(); }

  void ExpectReportShown(bool shown) {
    for (const char* name : {"blkPersonal", "bygPersonal", "lblZodiak"}) {
      EXPECT_EQ(Find(name)->isVisible(), shown) << name;
    }
  }

  // The report as the builder gives it for the same input, in the panes' two groups.
  static std::pair<QString, QString> ExpectedPanes(const char* fullName, const char* nickName,
                                                   bool isBoy) {
    amorine::ReportSections sections;
    // Both dates are fixed here and have to agree with the typed birthday and the fixture's clock:
    // born on 17 August 1980, outlook for 29 February 2024.
    amorine::BuildPersonalityReport(fullName, nickName, {1980, 8, 17}, sections, isBoy,
                                    {2024, 2, 29});
    // Newlines go between lines and not after the last, across groups too, so an empty group
    // leaves no blank line.
    const auto join = [](std::initializer_list<const std::vector<std::string>*> groups) {
      QStringList lines;
      for (const auto* group : groups) {
        for (const std::string& line : *group) lines.append(QString::fromLatin1(line));
      }
      return lines.join(QLatin1Char('\n'));
    };
    // The order of the sections matters, since each pane is compared as one whole string.
    return {join({&sections.SifatUmum, &sections.WarnaFavorit}),
            join({&sections.Keberuntungan, &sections.Kesehatan, &sections.Keuangan,
                  &sections.Pergaulan, &sections.LoveStory})};
  }
};

TEST_F(PersonalityScreenTest, TheProgressRunsFortyThreeStepsThenShowsTheReport) {
  ASSERT_NO_FATAL_FAILURE(EnterReport(kBudi));
  Click("imgTunggal");
  EXPECT_FALSE(window.isEnabled());
  for (const char* name : {"indikator", "indikatorDasar", "lblGenerate"}) {
    EXPECT_TRUE(Find(name)->isVisible()) << name;
  }
  ExpectReportShown(false);

  struct Row {
    int tick;
    const char* caption;
    int width;
  };
  // Tick n shows (n - 1) * 2.35 percent, and the bar is three pixels wide per percent, rounded.
  // Tick 11 gives 23.5 and 70.5, so 71 pixels; tick 43 gives 98.7 and 296.1, so 296. One more step
  // would be 101.05, past the end, so tick 44 completes at 300.
  const Row rows[] = {
      {1, "0.0 %", 0},     {2, "2.3 %", 7},     {3, "4.7 %", 14},
      {4, "7.0 %", 21},    {11, "23.5 %", 71},  {21, "47.0 %", 141},
      {31, "70.5 %", 212}, {43, "98.7 %", 296}, {44, "Completed", 300},
  };
  auto* bar = Find("indikator");
  int tick = 0;
  for (const Row& row : rows) {
    // The table holds ticks counted from the click, so just the difference is run: from row 4 to
    // row 11 that is seven ticks.
    Tick(row.tick - tick);
    tick = row.tick;
    EXPECT_EQ(Text("lblGenerate"), row.caption) << "tick " << row.tick;
    EXPECT_EQ(bar->width(), row.width) << "tick " << row.tick;
    EXPECT_EQ(window.isEnabled(), row.tick == 44) << "tick " << row.tick;
    EXPECT_EQ(RunActive(), row.tick != 44) << "tick " << row.tick;
  }
  EXPECT_FALSE(RunActive());
  for (const char* name : {"indikator", "indikatorDasar", "lblGenerate"}) {
    EXPECT_FALSE(Find(name)->isVisible()) << name;
  }
  ExpectReportShown(true);
  EXPECT_EQ(Text("lblZodiak"), "Leo Boy");
  EXPECT_EQ(Find<TextLabel>("lblZodiak")->FontColor(), kNavy);
  const auto [personalityPane, today] = ExpectedPanes("Budi Santoso", "Budi", true);
  EXPECT_EQ(PaneText("txtZod"), personalityPane);
  EXPECT_EQ(PaneText("txtHariIni"), today);
  // The expected text comes from the same builder, so these literal headings also prove that the
  // panes are filled and not swapped.
  EXPECT_TRUE(PaneText("txtZod").startsWith("o> Sifat Umum :\n"));
  EXPECT_TRUE(PaneText("txtHariIni").startsWith("o> Keberuntungan :\n"));
  EXPECT_EQ(QApplication::focusWidget(), Find("txtFullName"));
  EXPECT_EQ(creditsRevealed, 0);
}

// The panes are emptied before each fill, so a second run shows its report once.
TEST_F(PersonalityScreenTest, ASecondRunReplacesTheReport) {
  RunReport();
  // The press switches to the girl, so the second report differs from the first and leftover text
  // would show up in the comparison.
  QTest::mousePress(Find("imgCewek"), Qt::LeftButton);
  QTest::mouseRelease(Find("imgCewek"), Qt::LeftButton);
  Click("imgTunggal");
  EXPECT_EQ(TickToEnd(), 44);
  const auto [personalityPane, today] = ExpectedPanes("Budi Santoso", "Budi", false);
  EXPECT_EQ(PaneText("txtZod"), personalityPane);
  EXPECT_EQ(PaneText("txtHariIni"), today);
  EXPECT_EQ(Text("lblZodiak"), "Leo Girl");
  EXPECT_EQ(Find<TextLabel>("lblZodiak")->FontColor(), kMaroon);
}

// The screen asks for the credits dialog, which then holds the window, only for the exact names.
TEST_F(PersonalityScreenTest, TheCreditsOpenOnlyForTheExactTriggerNames) {
  struct Row {
    const char* fullName;
    const char* nickName;
    bool opens;
  };
  // Each refused row is off by a single space or a single name's letter case, so trimming or
  // ignoring case would fail here.
  const Row rows[] = {
      {"Kalandra Amorine ", "Tarvenko", false}, {"Kalandra Amorine", "tarvenko", false},
      {"kalandra amorine", "Tarvenko", false},  {"Kalandra Amorine", "Tarvenko ", false},
      {" Kalandra Amorine", "Tarvenko", false}, {"Kalandra Amorine", "Tarvenko", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("'") + row.fullName + "' / '" + row.nickName + "'");
    RunReport(
        {QString::fromLatin1(row.fullName), QString::fromLatin1(row.nickName), kBudi.birthday});
    ExpectReportShown(true);
    // The count is reset after an opening row, so it is compared with this row's requests alone.
    EXPECT_EQ(creditsRevealed, row.opens ? 1 : 0);
    // The credits dialog holds the window as a run does, though no run animates any more.
    EXPECT_EQ(window.isEnabled(), !row.opens);
    EXPECT_FALSE(RunActive());
    if (row.opens) {
      EXPECT_EQ(QApplication::focusWidget() == Find("txtFullName"), false);
      // The dialog's closing enables the window again (checked with the window).
      window.setEnabled(true);
      creditsRevealed = 0;
    } else {
      EXPECT_EQ(QApplication::focusWidget(), Find("txtFullName"));
    }
  }
}

TEST_F(PersonalityScreenTest, TheSelectorSwitchesLooksAndHidesTheReport) {
  auto* boy = Find("imgCowok");
  auto* girl = Find("imgCewek");
  auto* boyFrame = Find<amorine::Bevel>("bvlCowok");
  auto* girlFrame = Find<amorine::Bevel>("bvlCewek");
  // Taken while the boy is selected: his place is the lowered one, the girl's the raised one. The
  // looks below are offsets from these.
  const QPoint boyAt = boy->pos();
  const QPoint girlAt = girl->pos();
  const char* const captions[] = {"lblFullName", "lblNickName", "lblBirthday", "lblKepribadian",
                                  "lblHariIni"};
  const auto expectLooks = [&](bool boySelected) {
    EXPECT_EQ(boyFrame->Style(), boySelected ? BevelStyle::Lowered : BevelStyle::Raised);
    EXPECT_EQ(girlFrame->Style(), boySelected ? BevelStyle::Raised : BevelStyle::Lowered);
    // A picture sits two pixels further right and down while selected, so the boy moves back by
    // (2, 2) when he loses the selection and the girl moves forward by as much.
    EXPECT_EQ(boy->pos(), boySelected ? boyAt : boyAt - QPoint(2, 2));
    EXPECT_EQ(girl->pos(), boySelected ? girlAt : girlAt + QPoint(2, 2));
    for (const char* box : {"txtFullName", "txtNickName"}) {
      EXPECT_EQ(Find(box)->palette().color(QPalette::Text), boySelected ? kNavy : kMaroon) << box;
    }
    for (const char* caption : captions) {
      EXPECT_EQ(Find<TextLabel>(caption)->FontColor(), boySelected ? kBlue : kRed) << caption;
    }
  };
  expectLooks(true);

  RunReport();
  // Checked before the release, so the switch has to happen on the press itself.
  QTest::mousePress(girl, Qt::RightButton);  // any button selects
  expectLooks(false);
  ExpectReportShown(false);
  QTest::mouseRelease(girl, Qt::RightButton);

  // Pressing the chosen one again changes nothing, not even a report on display.
  RunReport();
  QTest::mouseClick(girl, Qt::LeftButton);
  expectLooks(false);
  ExpectReportShown(true);

  QTest::mouseClick(boy, Qt::LeftButton);
  expectLooks(true);
  ExpectReportShown(false);

  // The selection survives "Clear All" and leaving the screen.
  QTest::mouseClick(girl, Qt::LeftButton);
  Click("lblClear");
  expectLooks(false);
  Enter(ScreenMode::Home);
  Enter(ScreenMode::Personality);
  expectLooks(false);
}

TEST_F(PersonalityScreenTest, EveryInputChangeHidesTheReport) {
  for (const char* box : {"txtFullName", "txtNickName"}) {
    SCOPED_TRACE(box);
    // The previous change hid the report, so each box needs a new run; otherwise the check would
    // pass without the box doing anything.
    RunReport();
    Type(box, "x");
    ExpectReportShown(false);
  }
  RunReport();
  // The date has to differ from the one already set, because QDateEdit signals a change only for a
  // new value.
  TypeDate(QDate(1981, 2, 3));
  ExpectReportShown(false);
}

}  // namespace
