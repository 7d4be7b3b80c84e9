#pragma once

// Keeping a result: a finished match as a picture (with its text alongside) and a personality
// report as text, copied with Ctrl+C, saved with Ctrl+S, or from a small menu on the result.

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/results.h"
#include "ui/sharing/result_card.h"
#include "ui/sharing/save_dialog.h"

class QAction;
class QMenu;
class QWidget;

namespace amorine {

class ScreenPart;
struct WindowServices;

class ShareActions : public QObject {
  Q_OBJECT

 public:
  // Adds the menus to the window; the window owns the result and gives Copy and Save their keys.
  // `screens` are those the list of screens says share their results.
  ShareActions(QWidget* window, const WindowServices& services,
               std::vector<const ScreenPart*> screens);

  // Asks where to save; an empty answer means the user cancelled. By default the platform's
  // file dialog. Tests answer it instead.
  std::function<QString(const SaveQuestion& question)> AskFileName;

  // Shows the menu at a point of the screen and returns the item chosen, or none. Tests answer
  // it instead.
  std::function<QAction*(QMenu& menu, const QPoint& globalPos)> ShowMenu;

  // Whether a finished result or report is on display and the window is not busy.
  bool MatchShown() const;
  bool ReportShown() const;

  // The card's scale: twice the screen's pixel ratio at least, so it stays crisp when shared.
  qreal CardScale() const;

  // Ctrl+C and Ctrl+S: the result or the report on display; nothing otherwise.
  void Copy();
  void Save();

 signals:
  // The user asked for the history: the menu on a result offers it as "Riwayat…".
  void HistoryAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The screen whose result's display holds `widget`, if any.
  const ScreenPart* AreaOf(const QWidget* widget) const;
  bool ShowAreaMenu(const ScreenPart& area, const QPoint& globalPos);
  void CopyMatchCard(const MatchCard& card);
  void SaveMatchCard(const MatchCard& card);
  void CopyReport(const ReportCopy& report);
  void SaveReport(const ReportCopy& report);
  QByteArray CardPng(const MatchCard& card) const;
  void SaveTo(const SaveQuestion& question, const QByteArray& bytes);

  QWidget* window_;
  const WindowServices& services_;
  std::vector<const ScreenPart*> screens_;
};

}  // namespace amorine
