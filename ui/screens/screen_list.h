#pragma once

#include <memory>
#include <span>

#include "ui/screens/screen_mode.h"
#include "ui/widgets/control_spec.h"

class QWidget;

namespace amorine {

class ScreenPart;
struct WindowServices;

// What a screen's run finishes with, as sharing and the history know it.
enum class ResultKind : std::uint8_t { None, Match, Report };

// One screen of the toolbar and what it offers. The home screen is the window's own and has no
// row: its controls (the frame, the toolbar and the saying) are on display on every screen.
struct ScreenEntry {
  ScreenMode mode;
  int toolbarButton;  // its button, 1..5 from the left: a press enters it, another leaves it
  bool inputs;        // shows the controls both input screens share (InputScreens)
  bool runs;          // has a run that the timer drives and that holds the window meanwhile
  ResultKind result;  // what its run finishes with
  bool shared;        // its result is copied and saved: a match as a picture, a report as text
  bool recorded;      // its results go to the history
  // Its controls, built with its part when the screen is first entered.
  std::span<const ControlSpec> (*rows)();
  // Its part, made with the window.
  std::unique_ptr<ScreenPart> (*make)(QWidget& window, const WindowServices& services);
};

// Every screen of the toolbar, in the order of their buttons.
std::span<const ScreenEntry> ScreenList();

// The row of `mode`; none for the home screen.
const ScreenEntry* FindScreen(ScreenMode mode);
// The screen whose run finishes with `kind`; none for ResultKind::None.
const ScreenEntry* ScreenOfResult(ResultKind kind);

}  // namespace amorine
