#pragma once

// The history of results in the window: each finished run recorded, the Riwayat window (Ctrl+H
// opens it), and an entry chosen there put back on its screen.

#include <QObject>
#include <functional>
#include <vector>

#include "core/history_file.h"
#include "core/results.h"
#include "ui/screens/screen_mode.h"
#include "ui/screens/screen_part.h"

class QWidget;

namespace amorine {

class HistoryWindow;
struct WindowServices;

class HistoryActions : public QObject {
  Q_OBJECT

 public:
  // Keeps runs in `store`, which the window reads from disk after its first paint. `screens` are
  // those the list of screens says record their results, which take entries back.
  HistoryActions(QWidget* window, HistoryStore& store, const WindowServices& services,
                 std::vector<ScreenPart*> screens);

  // Records a finished run; the window connects the recorded screens' Finished here.
  void Record(const SharedResult& result);

  // Opens the Riwayat window over the main window, unless a run or a dialog holds it.
  void Open();

  // Puts an entry back on its screen, which ScreenWanted has shown first.
  void Show(const HistoryEntry& entry);

  const HistoryStore& Store() const { return store_; }

  // Called with the Riwayat window before it opens; tests answer its questions there.
  std::function<void(HistoryWindow& dialog)> Opening;

 signals:
  // An entry is about to be shown on `mode`'s screen, which must be on display first, as its
  // toolbar button shows it.
  void ScreenWanted(amorine::ScreenMode mode);

 private:
  QWidget* window_;
  const WindowServices& services_;
  std::vector<ScreenPart*> screens_;
  HistoryStore& store_;
};

}  // namespace amorine
