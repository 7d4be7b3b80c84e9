#pragma once

// Every key of the main window, in one table: the toolbar, the heart of the screen on display,
// the boy/girl selector, "Clear All", copying and saving a result, the history, minimise and exit,
// and F1 for the list, which is made from the same table. Each key calls what the part that owns
// the button offers; the part presses its button through Press.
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
#include <array>
#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace amorine {

struct WindowServices;

// What a key does.
enum class KeyDuty {
  PersonalityAnalyzer,  // the toolbar's buttons, 1 to 5
  MatchIndicator,
  CoupleGame,
  WiseWords,
  About,
  Heart,  // the heart of the screen on display
  ChooseBoy,
  ChooseGirl,
  ClearAll,
  Copy,  // the result or the report on display
  Save,
  History,
  Minimise,
  Exit,
  ListKeys,  // F1: this table as a list
};

// One key: what it does, its sequences, and its row in F1's list.
struct KeyRow {
  KeyDuty duty;
  // The platform's own sequences where it has them (copy and save); otherwise `keys`, one or two
  // (Return and the keypad's Enter are one key to a user).
  QKeySequence::StandardKey standard;
  std::array<QKeyCombination, 2> keys;
  const char* shown;  // the key as F1's list names it
  const char* text;   // and what it does there
};

// The window's keys, in the order F1 lists them.
std::span<const KeyRow> KeyTable();

// The sequences `row` goes by.
QList<QKeySequence> SequencesOf(const KeyRow& row);

class KeyboardActions : public QObject {
  Q_OBJECT

 public:
  // Adds a shortcut for each row of KeyTable() that calls `act` with the row's duty; the window
  // owns the result. `runActive` tells whether a run animates.
  KeyboardActions(QWidget* window, const WindowServices& services, std::function<bool()> runActive,
                  std::function<void(KeyDuty duty)> act);

  // F1: the list of keys, unless the window is busy.
  void ListKeys();

  // Presses `control` as a left click does: its mouse-down handler, its click handler, and its
  // mouse-up handler once the pressed look has shown for a moment (or once the click's action has
  // ended, if that took longer). Nothing happens where a click could not (the control hidden, the
  // window disabled, another window modal) or while a run animates. Returns whether it was
  // pressed.
  bool Press(QWidget& control);

  // Lets go at once of the controls a shortcut still holds pressed.
  void ReleaseHeld();

  // The list F1 shows, made from KeyTable(): a line, then a table of two columns (the key, what
  // it does), so the columns line up in any font and a screen reader reads each row's key and text
  // together.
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
