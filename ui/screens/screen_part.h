#pragma once

#include <QDate>
#include <QObject>
#include <functional>
#include <optional>
#include <variant>

#include "core/history.h"
#include "core/results.h"

class QWidget;

namespace amorine {

class InputScreens;

// What a screen offers to share: a finished match, a finished report, or nothing.
using SharedResult = std::variant<std::monostate, MatchCard, ReportCopy>;

// What the window, the screen switch and sharing ask of every screen of the toolbar. A screen's
// part is made with the window, without its controls; they come when it is first entered.
class ScreenPart {
 public:
  virtual ~ScreenPart() = default;

  // Binds the screen's controls, made from its rows, and wires their handlers; once. `inputs`
  // holds what both input screens share, made for the screens that show it.
  virtual void Build(InputScreens* inputs) = 0;
  virtual bool Built() const = 0;

  // Whether a run animates; the window takes no input meanwhile.
  virtual bool Running() const { return false; }
  // The screen's share of a timer tick, while it runs.
  virtual void Tick() {}
  // Presses the screen's heart as a left click does, for its key; false unless it is on display.
  virtual bool PressHeart() { return false; }

  // The screen was entered: it starts afresh.
  virtual void Entered() {}
  // After every change of screen, built or not: the dates show `today`.
  virtual void ShowToday(const QDate& today) { static_cast<void>(today); }

  // The finished result on display, for sharing; nothing while a run animates or another screen
  // is shown.
  virtual SharedResult Shared() const { return {}; }
  // Whether `widget` belongs to the result's display, where a right click is one on the result.
  virtual bool InResultArea(const QWidget* widget) const {
    static_cast<void>(widget);
    return false;
  }

  // For the screens the list marks as recorded. Connects `listener` to the screen's Finished
  // signal, as a result of any kind, for as long as `context` lives; any number may listen.
  virtual QMetaObject::Connection ConnectFinished(
      QObject* context, std::function<void(const SharedResult& result)> listener) {
    static_cast<void>(context);
    static_cast<void>(listener);
    return {};
  }
  // Puts a recorded entry back on the screen, which is built and on display, if the entry is of
  // the screen's kind; false otherwise.
  virtual bool ShowEntry(const HistoryEntry& entry) {
    static_cast<void>(entry);
    return false;
  }
};

}  // namespace amorine
