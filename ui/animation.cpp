// The one timer of the window: every 25 ms, in this order, the hover time-outs of the frame
// labels, the title marquee, the match count-up and the report progress.
#include "count_up.h"
#include "main_window.h"

using namespace amorine;

void TUtama::Timer1Timer() {
  HoverTimeOuts();
  ScrollTitle();
  MatchCountUpStage();
  ReportProgressStage();
}

void TUtama::HoverTimeOuts() {
  if (state_.MinHoverTicks == 1) ui_.lblMin->SetFontColor(ToColor(kFrameRest));
  if (state_.ExitHoverTicks == 1) ui_.lblExit->SetFontColor(ToColor(kFrameRest));
  if (state_.MinHoverTicks > 0) --state_.MinHoverTicks;
  if (state_.ExitHoverTicks > 0) --state_.ExitHoverTicks;
}

void TUtama::ScrollTitle() {
  state_.TitleTick = state_.TitleTick == 4 ? 0 : state_.TitleTick + 1;
  if (state_.TitleTick != 0) return;
  const QString title = windowTitle();
  if (title.size() < 2) return;
  setWindowTitle(title.mid(1) + title.front());
}

// One count-up value per tick until the counter passes the result; the tick after shows the
// result itself with its chart and sign captions.
void TUtama::MatchCountUpStage() {
  if (!state_.MatchAnimating) return;
  if (MatchCountUpContinues(state_.MatchResult, state_.MatchCounter)) {
    ui_.lblHasil->setText(QString::fromStdString(OneDecimalText(state_.MatchCounter)));
    state_.MatchCounter = AdvanceCounter(state_.MatchCounter);
    return;
  }
  ShowMatchResult();
  state_.MatchAnimating = false;
}

// 43 progress values, whatever the input, then the report.
void TUtama::ReportProgressStage() {
  if (!state_.ReportAnimating) return;
  if (ReportProgressContinues(state_.ReportTarget, state_.ReportCounter)) {
    ui_.lblGenerate->setText(QString::fromStdString(ProgressText(state_.ReportCounter)));
    ui_.indikator->resize(ProgressWidth(state_.ReportCounter), ui_.indikator->height());
    state_.ReportCounter = AdvanceCounter(state_.ReportCounter);
    return;
  }
  ShowReport();
  state_.ReportAnimating = false;
}
