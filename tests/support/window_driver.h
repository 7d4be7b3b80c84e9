#pragma once

// Drives the main window in-process as a user would (typing or inserting into the name boxes,
// typing or setting the dates, clicking the toolbar and the hearts) and ticks its timer by hand,
// for the widget tests' fixture, the soak and the benchmarks. Header-only: each program that uses
// it links amorine_ui and Qt Test.

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "credits_dialog.h"
#include "main_window.h"

namespace amorine::harness {

// Shows the window and waits until the window system has it on screen and its screens are built.
inline void ShowAndWait(TUtama& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window) ||
      !QTest::qWaitFor([&window] { return window.ScreensBuilt(); })) {
    std::fprintf(stderr, "the window never showed\n");
    std::exit(3);
  }
}

// The program's two windows as it creates them, message boxes answered silently, the main
// window shown centred and on screen.
struct ProgramWindows {
  TUtama window;
  TfrmEaster credits{&window};

  ProgramWindows() {
    window.SetCreditsDialog(&credits);
    window.ShowMessage = [](const QString&, const QString&) {};
    window.CentreOnScreen();
    ShowAndWait(window);
  }
};

// Types text one key per character, each key carrying its character as a keyboard's does.
// Unlike QTest::keyClicks this takes any character, such as the "ğ" of a Turkish month name.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

class WindowDriver {
 public:
  explicit WindowDriver(TUtama& window) : window_(window) {}

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* widget = window_.findChild<T*>(QLatin1String(name));
    if (widget == nullptr) {
      std::fprintf(stderr, "no control named %s\n", name);
      std::abort();
    }
    return widget;
  }

  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

  // Enters a screen afresh (its inputs are reset on the way in).
  void EnterScreen(std::uint8_t screen) {
    const char* button = screen == 2 ? "imgTombol2" : "imgTombol1";
    if (static_cast<std::uint8_t>(window_.State().ScreenMode) == screen) Click(button);
    Click(button);
  }

  // Empties the box and inserts the text in pieces, as typing or pasting bits would; each piece
  // passes the box's length limit and validator on its own.
  void EnterName(const char* name, const QString& text, qsizetype piece = 1 << 30) {
    auto* box = Find<QLineEdit>(name);
    box->clear();
    for (qsizetype at = 0; at < text.size(); at += piece) box->insert(text.mid(at, piece));
  }

  void SetDate(const char* name, const QDate& date) { Find<QDateEdit>(name)->setDate(date); }

  // Types into a box as a user does: the box takes the focus, then each key comes.
  void Type(const char* name, const QString& text) {
    QWidget* box = Find(name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, text);
  }

  // Selects the whole date and types it the way the picker shows dates in the user's locale.
  void TypeDate(const char* name, const QDate& date) {
    auto* picker = Find<QDateEdit>(name);
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    TypeText(picker, picker->locale().toString(date, picker->displayFormat()));
  }

  // Ticks until the run's flag drops, handing the event loop a turn every `paintEvery` ticks
  // (0: never) so that the window paints what the ticks changed. Returns the ticks taken.
  int TickToEnd(const bool& animating, int paintEvery, int limit = 1000000) {
    int ticks = 0;
    while (animating && ticks < limit) {
      window_.Timer1Timer();
      ++ticks;
      if (paintEvery > 0 && ticks % paintEvery == 0) QApplication::processEvents();
    }
    return ticks;
  }

  int TickMatchToEnd(int paintEvery) {
    return TickToEnd(window_.State().MatchAnimating, paintEvery);
  }
  int TickReportToEnd(int paintEvery) {
    return TickToEnd(window_.State().ReportAnimating, paintEvery);
  }

  // Lets deferred deletions and pending paints happen.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

 private:
  TUtama& window_;
};

}  // namespace amorine::harness
