// The Match Indicator and the Personality Analyzer alone, both on one plain widget built from their
// rows of the layout table, without the window: each screen runs its own count-up or progress
// tick by tick and records what it shows, and "Clear All" clears only the screen on display.
#include <gtest/gtest.h>

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/count_up.h"
#include "core/engine_date.h"
#include "core/history.h"
#include "engine/match.h"
#include "report/report.h"
#include "tests/ui/support/screen_fixture.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/window_services.h"

namespace {

// All screens on one widget, every control on display, as the window never shows them.
class ScreenPartsTest : public ScreenTest {};

TEST_F(ScreenPartsTest, TheMatchIndicatorRunsItsCountUpAndRecordsItsResult) {
  SetText("txtNama1a", "Budi Santoso");
  SetText("txtNama1b", "Budi");
  SetText("txtNama2a", "Sari Dewi");
  SetText("txtNama2b", "Sari");
  Find<QDateEdit>("tglLahir1")->setDate(QDate(1980, 8, 17));
  Find<QDateEdit>("tglLahir2")->setDate(QDate(1982, 3, 5));
  const QString progress = Find<QLabel>("lblGenerate")->text();
  // Any number may listen: a second listener does not replace the first.
  std::vector<amorine::MatchCard> finished;
  int alsoTold = 0;
  QObject::connect(&match, &amorine::MatchIndicator::Finished,
                   [&](const amorine::MatchCard& card) { finished.push_back(card); });
  QObject::connect(&match, &amorine::MatchIndicator::Finished, [&] { ++alsoTold; });
  // And as the window connects a screen the list marks as recorded, knowing no screen by name.
  std::vector<amorine::SharedResult> recorded;
  static_cast<amorine::ScreenPart&>(match).ConnectFinished(
      &window, [&](const amorine::SharedResult& result) { recorded.push_back(result); });

  Click("imgHeart");
  ASSERT_TRUE(match.Running());
  EXPECT_FALSE(personality.Running());
  EXPECT_FALSE(window.isEnabled());
  EXPECT_FALSE(match.Result().has_value());
  amorine::AspectScores aspects{};
  const std::int32_t score =
      amorine::ComputeMatch("Budi Santoso", "Budi", amorine::EngineDate(QDate(1980, 8, 17)),
                            "Sari Dewi", "Sari", amorine::EngineDate(QDate(1982, 3, 5)), aspects);
  int ticks = 0;
  for (; match.Running() && ticks < 1000; ++ticks) {
    personality.Tick();  // a screen without a run takes no part in the tick
    match.Tick();
  }
  // One value per 0.47 % up to the result, then the result.
  EXPECT_NEAR(ticks, static_cast<int>(score / 4.7) + 2, 1);
  EXPECT_TRUE(window.isEnabled());
  EXPECT_EQ(Find<QLabel>("lblHasil")->text(),
            QString::fromStdString(amorine::MatchResultText(score)));
  EXPECT_EQ(Find<QLabel>("lblGenerate")->text(), progress);
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(alsoTold, 1);
  EXPECT_EQ(finished[0].aspects, aspects);
  // Who, from the run's inputs, and the engine's figures: the one result the card, the text and
  // the history take.
  const amorine::MatchRun expected{{"Budi Santoso", "Budi", QDate(1980, 8, 17), "Leo Boy"},
                                   {"Sari Dewi", "Sari", QDate(1982, 3, 5), "Pisces Girl"},
                                   QString::fromStdString(amorine::MatchResultText(score)),
                                   aspects};
  EXPECT_TRUE(static_cast<const amorine::MatchRun&>(finished[0]) == expected);
  ASSERT_EQ(recorded.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<amorine::MatchCard>(recorded[0]));
  EXPECT_TRUE(static_cast<const amorine::MatchRun&>(std::get<amorine::MatchCard>(recorded[0])) ==
              expected);
  ASSERT_TRUE(match.Result().has_value());
  EXPECT_EQ(match.Result()->percent, Find<QLabel>("lblHasil")->text());
  EXPECT_EQ(match.Result()->date, QDate(2024, 2, 29));
}

TEST_F(ScreenPartsTest, ThePersonalityAnalyzerRunsItsProgressAndRecordsItsReport) {
  SetText("txtFullName", "Budi Santoso");
  SetText("txtNickName", "Budi");
  Find<QDateEdit>("dtpBirthday")->setDate(QDate(1980, 8, 17));
  int finished = 0;
  QObject::connect(&personality, &amorine::PersonalityAnalyzer::Finished, [&] { ++finished; });
  std::vector<amorine::SharedResult> recorded;
  static_cast<amorine::ScreenPart&>(personality)
      .ConnectFinished(&window,
                       [&](const amorine::SharedResult& result) { recorded.push_back(result); });

  Click("imgTunggal");
  ASSERT_TRUE(personality.Running());
  EXPECT_FALSE(match.Running());
  int ticks = 0;
  for (; personality.Running() && ticks < 1000; ++ticks) personality.Tick();
  EXPECT_EQ(ticks, 44);  // 43 progress values, whatever the input, then the report
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Find<QLabel>("lblGenerate")->text(), "Completed");
  ASSERT_TRUE(personality.Report().has_value());
  EXPECT_EQ(personality.Report()->person.fullName, "Budi Santoso");
  EXPECT_FALSE(personality.Report()->personality.isEmpty());
  EXPECT_EQ(personality.Report()->date, QDate(2024, 2, 29));
  ASSERT_EQ(recorded.size(), 1u);
  ASSERT_TRUE(std::holds_alternative<amorine::ReportCopy>(recorded[0]));
  EXPECT_TRUE(static_cast<const amorine::ReportRun&>(std::get<amorine::ReportCopy>(recorded[0])) ==
              static_cast<const amorine::ReportRun&>(*personality.Report()));
}

// A run asked for just before midnight and finished after it records one reading of the clock, the
// moment it was asked for: the date and the time of one moment, and for a report the day its
// outlook is for.
TEST_F(ScreenPartsTest, ARunThatEndsAfterMidnightRecordsTheMomentItWasAskedFor) {
  const QDateTime asked(QDate(2026, 12, 31), QTime(23, 59, 59, 500));
  const QDateTime finished(QDate(2027, 1, 1), QTime(0, 0, 0, 574));
  amorine::ReportSections outlook;
  amorine::BuildPersonalityReport("Budi Santoso", "Budi", {1980, 8, 17}, outlook, true,
                                  {2026, 12, 31});
  QStringList todayLines;
  for (const auto* group : {&outlook.Keberuntungan, &outlook.Kesehatan, &outlook.Keuangan,
                            &outlook.Pergaulan, &outlook.LoveStory}) {
    for (const std::string& line : *group) todayLines.append(QString::fromLatin1(line));
  }

  SetText("txtNama1a", "Budi Santoso");
  SetText("txtNama1b", "Budi");
  SetText("txtNama2a", "Sari Dewi");
  SetText("txtNama2b", "Sari");
  SetText("txtFullName", "Budi Santoso");
  SetText("txtNickName", "Budi");
  Find<QDateEdit>("tglLahir1")->setDate(QDate(1980, 8, 17));
  Find<QDateEdit>("tglLahir2")->setDate(QDate(1982, 3, 5));
  Find<QDateEdit>("dtpBirthday")->setDate(QDate(1980, 8, 17));

  struct Row {
    const char* heart;
    amorine::ScreenPart* part;
  };
  for (const Row& row : {Row{"imgHeart", &match}, Row{"imgTunggal", &personality}}) {
    SCOPED_TRACE(row.heart);
    clock = asked;
    Click(row.heart);
    ASSERT_TRUE(row.part->Running());
    row.part->Tick();
    clock = finished;
    for (int ticks = 0; row.part->Running() && ticks < 100000; ++ticks) row.part->Tick();
    ASSERT_FALSE(row.part->Running());
  }
  ASSERT_TRUE(match.Result().has_value());
  EXPECT_EQ(match.Result()->date, asked.date());
  EXPECT_EQ(match.Result()->time, asked.time());
  ASSERT_TRUE(personality.Report().has_value());
  EXPECT_EQ(personality.Report()->date, asked.date());
  EXPECT_EQ(personality.Report()->time, asked.time());
  EXPECT_EQ(personality.Report()->today, todayLines.join(QLatin1Char('\n')));
  EXPECT_EQ(Find<QPlainTextEdit>("txtHariIni")->toPlainText(), todayLines.join(QLatin1Char('\n')));
}

// The history hands an entry to every recorded screen; only the screen of its kind takes it, and
// the other screen's boxes stay as they were.
TEST_F(ScreenPartsTest, AScreenTakesBackOnlyAnEntryOfItsOwnKind) {
  const amorine::HistoryEntry matchEntry{
      QStringLiteral("m"), QDateTime(QDate(2023, 5, 1), QTime(9, 30)),
      amorine::MatchRun{{"Budi Santoso", "Budi", QDate(1980, 8, 17), "Leo Boy"},
                        {"Sari Dewi", "Sari", QDate(1982, 3, 5), "Pisces Girl"},
                        "59.4",
                        {}}};
  const amorine::HistoryEntry reportEntry{
      QStringLiteral("r"), QDateTime(QDate(2023, 5, 2), QTime(10, 0)),
      amorine::ReportRun{{"Ani Lestari", "Ani", QDate(1993, 1, 9), "Capricorn Girl"}, false}};
  amorine::ScreenPart& matchPart = match;
  amorine::ScreenPart& personalityPart = personality;

  EXPECT_FALSE(matchPart.ShowEntry(reportEntry));
  EXPECT_FALSE(personalityPart.ShowEntry(matchEntry));
  EXPECT_TRUE(Find<QLineEdit>("txtNama1a")->text().isEmpty());
  EXPECT_TRUE(Find<QLineEdit>("txtFullName")->text().isEmpty());

  EXPECT_TRUE(matchPart.ShowEntry(matchEntry));
  EXPECT_EQ(Find<QLineEdit>("txtNama2a")->text(), "Sari Dewi");
  EXPECT_EQ(Find<QLabel>("lblHasil")->text(), "59.4");
  EXPECT_TRUE(Find<QLineEdit>("txtFullName")->text().isEmpty());

  EXPECT_TRUE(personalityPart.ShowEntry(reportEntry));
  EXPECT_EQ(Find<QLineEdit>("txtFullName")->text(), "Ani Lestari");
  EXPECT_EQ(Find<QLineEdit>("txtNama2a")->text(), "Sari Dewi");
}

// Both screens told InputScreens what "Clear All" does; only the one on display clears.
TEST_F(ScreenPartsTest, ClearAllClearsOnlyTheScreenOnDisplay) {
  struct Row {
    const char* shown;   // a field of the screen on display
    const char* hidden;  // a field of the other one, hidden as the screen switch hides it
  };
  for (const Row& row : {Row{"txtNama1a", "txtFullName"}, Row{"txtFullName", "txtNama1a"}}) {
    SCOPED_TRACE(row.shown);
    Find(row.shown)->show();
    Find(row.hidden)->hide();
    SetText(row.shown, "Budi");
    SetText(row.hidden, "Sari");
    Click("lblClear");
    EXPECT_TRUE(Find<QLineEdit>(row.shown)->text().isEmpty());
    EXPECT_EQ(Find<QLineEdit>(row.hidden)->text(), "Sari");
  }
}

// Each screen of the list has a toolbar button of its own, its rows and its part.
TEST(ScreenListTest, EachScreenHasItsOwnButtonRowsAndPart) {
  QWidget window;
  amorine::WindowServices services;
  std::vector<int> buttons;
  for (const amorine::ScreenEntry& screen : amorine::ScreenList()) {
    SCOPED_TRACE(static_cast<int>(screen.mode));
    EXPECT_NE(screen.mode, ScreenMode::Home);
    EXPECT_EQ(amorine::FindScreen(screen.mode), &screen);
    EXPECT_GE(screen.toolbarButton, 1);
    EXPECT_LE(screen.toolbarButton, 5);
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), screen.toolbarButton), 0);
    buttons.push_back(screen.toolbarButton);
    EXPECT_FALSE(screen.rows().empty());
    const std::unique_ptr<amorine::ScreenPart> part = screen.make(window, services);
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->Built());
    if (screen.result != amorine::ResultKind::None) {
      EXPECT_EQ(amorine::ScreenOfResult(screen.result), &screen);
    }
  }
  EXPECT_EQ(amorine::FindScreen(ScreenMode::Home), nullptr);
}

}  // namespace
