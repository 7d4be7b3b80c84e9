#pragma once

#include <QRegion>
#include <cstdint>

#include "match.h"
#include "report.h"
#include "screen_mode.h"

namespace amorine {

// The variables that the main window's parts share; the frame and Wise Words keep their own. One
// instance lives in TUtama for the whole run; only the GUI thread touches it, one handler or timer
// tick at a time.
struct MainWindowState {
  QRegion WindowRegion;  // the heart outline, handed to the window system at start-up

  amorine::ScreenMode ScreenMode = amorine::ScreenMode::Home;

  bool MatchAnimating = false;             // the match count-up is running
  bool ReportAnimating = false;            // the personality report progress is running
  double MatchCounter = 0.0;               // percentage shown during the count-up
  std::int64_t MatchResult = 0;            // overall score of the last run, per mille
  amorine::AspectScores AspectScores{};    // the nine aspect scores of the last run, per mille
  double ReportCounter = 0.0;              // progress value; the percentage shown is five times it
  std::int32_t ReportTarget = 0;           // end of the progress, in tenths of ReportCounter units
  amorine::ReportSections ReportSections;  // the sections of the last report
};

}  // namespace amorine
