#include "ui/history/history_actions.h"

#include <QWidget>

#include "ui/history/history_window.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/window_services.h"

namespace amorine {

HistoryActions::HistoryActions(QWidget* window, HistoryStore& store, const WindowServices& services,
                               MatchIndicator& match, PersonalityAnalyzer& personality)
    : QObject(window),
      window_(window),
      services_(services),
      match_(match),
      personality_(personality),
      store_(store) {
  setObjectName(QStringLiteral("historyActions"));
}

void HistoryActions::RecordMatch(const MatchCard& card) {
  store_.Record(static_cast<const MatchRun&>(card), QDateTime(card.date, card.time));
}

void HistoryActions::RecordReport(const ReportCopy& report) {
  store_.Record(static_cast<const ReportRun&>(report), QDateTime(report.date, report.time));
}

void HistoryActions::Open() {
  // Not while a run or the credits dialog holds the window.
  if (services_.busy()) return;
  if (!DialogsWait) {
    // In a web page the window stays open on its own, modal to the main window, until closed.
    auto* dialog = new HistoryWindow(store_, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (Confirm) dialog->Confirm = Confirm;
    connect(dialog, &HistoryWindow::ShowEntry, this, &HistoryActions::Show);
    if (Opening) Opening(*dialog);
    dialog->open();
    return;
  }
  HistoryWindow dialog(store_, window_);
  if (Confirm) dialog.Confirm = Confirm;
  connect(&dialog, &HistoryWindow::ShowEntry, this, &HistoryActions::Show);
  if (Opening) Opening(dialog);
  dialog.exec();
}

void HistoryActions::Show(const HistoryEntry& entry) {
  if (const MatchRun* match = entry.Match()) {
    emit ScreenWanted(ScreenOfResult(ResultKind::Match)->mode);
    match_.ShowRecorded(MatchCard{*match, entry.when.date(), entry.when.time()});
  } else if (const ReportRun* report = entry.Report()) {
    emit ScreenWanted(ScreenOfResult(ResultKind::Report)->mode);
    personality_.ShowRecorded(*report, entry.when);
  }
}

}  // namespace amorine
