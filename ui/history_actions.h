#pragma once

// The history of results in the window: each finished run recorded, Ctrl+H for the Riwayat
// window, and an entry chosen there put back on its screen.

#include <QObject>
#include <functional>

#include "history_file.h"
#include "results.h"
#include "screen_mode.h"

class QWidget;

namespace amorine {

class HistoryWindow;
class MatchIndicator;
class PersonalityAnalyzer;
struct WindowServices;

// A match or report as the history records it, and back.
MatchRun ToMatchRun(const MatchCard& card);
MatchCard ToMatchCard(const MatchRun& run, const QDateTime& when);
ReportRun ToReportRun(const ReportCopy& report);

class HistoryActions : public QObject {
  Q_OBJECT

 public:
  // Records what the screens finish from now on. `enterScreen` shows a screen as the toolbar
  // does. The history is read from disk by Load, not here.
  HistoryActions(QWidget* window, const WindowServices& services, MatchIndicator& match,
                 PersonalityAnalyzer& personality, std::function<void(ScreenMode)> enterScreen);

  // Reads a history kept on disk; once the window has been painted.
  void Load();

  // Opens the Riwayat window over the main window, unless a run or a dialog holds it.
  void Open();

  // Puts an entry back on its screen.
  void Show(const HistoryEntry& entry);

  HistoryStore& Store() { return store_; }

  // Called with the Riwayat window before it opens; tests answer its questions there.
  std::function<void(HistoryWindow& dialog)> Opening;

 private:
  QWidget* window_;
  MatchIndicator& match_;
  PersonalityAnalyzer& personality_;
  std::function<void(ScreenMode)> enterScreen_;
  HistoryStore store_;
};

}  // namespace amorine
