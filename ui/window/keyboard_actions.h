#pragma once

// Every mouse action of the main window from the keyboard: the toolbar, the heart of the screen
// on display, the boy/girl selector, "Clear All", minimise and exit, and F1 for the list. Each key
// calls what the part that owns the button offers; the part presses its button through Press.
//
// A press runs the control's own mouse handlers in the order a click runs them, the same path a
// screen reader's press takes. Made-up mouse events would pass through the mouse grab and could
// cut into a drag the user is making with the real mouse.

#include <QElapsedTimer>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace amorine {

struct WindowServices;

// A key and what it does.
struct KeyAction {
  QKeySequence keys;
  std::function<void()> action;
};

class KeyboardActions : public QObject {
  Q_OBJECT

 public:
  // Adds the window's shortcuts, `actions` and F1; the window owns the result. `runActive` tells
  // whether a run animates.
  KeyboardActions(QWidget* window, const WindowServices& services, std::function<bool()> runActive,
                  std::span<const KeyAction> actions);

  // Presses `control` as a left click does: its mouse-down handler, its click handler, and its
  // mouse-up handler once the pressed look has shown for a moment (or once the click's action has
  // ended, if that took longer). Nothing happens where a click could not (the control hidden, the
  // window disabled, another window modal) or while a run animates. Returns whether it was
  // pressed.
  bool Press(QWidget& control);

  // Lets go at once of the controls a shortcut still holds pressed.
  void ReleaseHeld();

  // The text F1 shows.
  static QString ShortcutList();

  // How long a pressed look lasts at least, in milliseconds.
  static constexpr int kPressedLookMs = 100;

 private:
  struct Held {
    QPointer<QWidget> control;
    qint64 dueMs;
  };

  void ReleaseDue();

  QWidget* window_;
  const WindowServices& services_;
  std::function<bool()> runActive_;
  std::vector<Held> held_;
  QTimer releaseTimer_;
  QElapsedTimer clock_;
};

}  // namespace amorine
