// The one timer of the window: every 25 ms, in this order, the hover time-outs of the frame
// labels, the title marquee, the match count-up and the report progress.
#include "main_window.h"

using namespace amorine;

void TUtama::Timer1Timer() {
  HoverTimeOuts();
  ScrollTitle();
  MatchCountUpStage();
  ReportProgressStage();
}

void TUtama::HoverTimeOuts() {
  static const QColor kRestColor(255, 255, 0);
  if (state_.MinHoverTicks == 1) ui_.lblMin->SetFontColor(kRestColor);
  if (state_.ExitHoverTicks == 1) ui_.lblExit->SetFontColor(kRestColor);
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

void TUtama::MatchCountUpStage() {
  // The count-up of a match run and its result display.
}

void TUtama::ReportProgressStage() {
  // The progress of a personality report and its display.
}
