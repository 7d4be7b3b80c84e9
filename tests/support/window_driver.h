#pragma once

// Drives the main window in-process as a user would (the input screens as input_driver.h drives
// them, the toolbar's screens) and ticks its timer by hand, for the widget tests' fixture, the soak
// and the benchmarks. Header-only: each program that uses it links amorine_ui and Qt Test.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "tests/support/input_driver.h"
#include "ui/screens/screen_mode.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"

namespace amorine::harness {

// Enters every screen through its toolbar button and leaves it again, as a user looking round
// does; each screen is built at its first entry, so that afterwards every control exists.
inline void VisitEveryScreen(TUtama& window) {
  for (const char* button : {"imgTombol1", "imgTombol2", "imgTombol5"}) {
    QWidget* control = window.findChild<QWidget*>(QLatin1String(button));
    QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseClick(control, Qt::LeftButton);
  }
}

// Shows the window and waits until the window system has it on screen; with `visitScreens` every
// screen is entered and left once, so that all of them are built.
inline void ShowAndWait(TUtama& window, bool visitScreens = true) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "the window never showed\n");
    std::exit(3);
  }
  if (visitScreens) VisitEveryScreen(window);
}

// The program's two windows as it creates them, message boxes answered silently, the main
// window shown centred and on screen.
struct ProgramWindows {
  TUtama window;
  TfrmEaster credits{&window};

  ProgramWindows() {
    window.SetCreditsDialog(&credits);
    window.ShowMessage = [](const QString&, const QString&) {};
    window.ShowRichMessage = [](const QString&, const QString&) {};
    window.CentreOnScreen();
    ShowAndWait(window);
  }
};

class WindowDriver : public InputDriver {
 public:
  explicit WindowDriver(TUtama& window) : InputDriver(window), window_(window) {}

  // The screen on display, as a user sees it: the one whose fields or panel show.
  ScreenMode ScreenOnDisplay() const {
    for (const auto& [screen, control] : {std::pair{ScreenMode::Match, "txtNama1a"},
                                          std::pair{ScreenMode::Personality, "txtFullName"},
                                          std::pair{ScreenMode::About, "pAbout"}}) {
      const QWidget* shown = window_.findChild<QWidget*>(QLatin1String(control));
      if (shown != nullptr && shown->isVisibleTo(&window_)) return screen;
    }
    return ScreenMode::Home;
  }

  // Enters a screen afresh through the toolbar, as a user does: its inputs are reset and the dates
  // show today on the way in. A screen already on display is left and entered again; the home
  // screen is left for the About panel and back.
  void EnterScreen(ScreenMode screen) {
    const ScreenMode current = ScreenOnDisplay();
    if (current == screen) {
      const ScreenMode away = screen == ScreenMode::Home ? ScreenMode::About : screen;
      Click(ToolbarButton(away));
      Click(ToolbarButton(away));
    } else {
      Click(ToolbarButton(screen == ScreenMode::Home ? current : screen));
    }
  }

  // Ticks until the run ends, handing the event loop a turn every `paintEvery` ticks (0: never)
  // so that the window paints what the ticks changed. Returns the ticks taken.
  int TickRunToEnd(int paintEvery, int limit = 1000000) {
    int ticks = 0;
    while (window_.RunActive() && ticks < limit) {
      window_.Timer1Timer();
      ++ticks;
      if (paintEvery > 0 && ticks % paintEvery == 0) QApplication::processEvents();
    }
    return ticks;
  }

  // Lets deferred deletions and pending paints happen.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

 private:
  static const char* ToolbarButton(ScreenMode screen) {
    switch (screen) {
      case ScreenMode::Personality:
        return "imgTombol1";
      case ScreenMode::Match:
        return "imgTombol2";
      case ScreenMode::About:
        return "imgTombol5";
      case ScreenMode::Home:
        break;
    }
    std::fprintf(stderr, "the home screen has no button of its own\n");
    std::abort();
  }

  TUtama& window_;
};

}  // namespace amorine::harness
