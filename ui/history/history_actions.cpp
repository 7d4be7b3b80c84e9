#include "ui/history/history_actions.h"

#include <QWidget>

#include "ui/history/history_window.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/window_services.h"

namespace amorine {

HistoryActions::HistoryActions(QWidget* window, HistoryStore& store, const WindowServices& services,
                               std::vector<ScreenPart*> screens)
    : QObject(window),
      window_(window),
      services_(services),
      screens_(std::move(screens)),
      store_(store) {
  setObjectName(QStringLiteral("historyActions"));
}

void HistoryActions::Record(const SharedResult& result) {
  if (const auto* card = std::get_if<MatchCard>(&result)) {
    store_.Record(static_cast<const MatchRun&>(*card), QDateTime(card->date, card->time));
  }
  if (const auto* report = std::get_if<ReportCopy>(&result)) {
    store_.Record(static_cast<const ReportRun&>(*report), QDateTime(report->date, report->time));
  }
}

void HistoryActions::Open() {
  // Not while a run or the credits dialog holds the window.
  if (services_.busy()) return;
  HistoryWindow dialog(store_, window_);
  connect(&dialog, &HistoryWindow::ShowEntry, this, &HistoryActions::Show);
  if (Opening) Opening(dialog);
  dialog.exec();
}

void HistoryActions::Show(const HistoryEntry& entry) {
  const ScreenEntry* screen =
      ScreenOfResult(entry.Match() != nullptr ? ResultKind::Match : ResultKind::Report);
  if (screen == nullptr || !screen->recorded) return;
  emit ScreenWanted(screen->mode);
  // Only the screen of the entry's kind takes it.
  for (ScreenPart* part : screens_) {
    if (part->ShowEntry(entry)) return;
  }
}

}  // namespace amorine
