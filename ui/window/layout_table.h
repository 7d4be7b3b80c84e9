#pragma once

#include <cstdint>
#include <span>

#include "ui/screens/screen_mode.h"
#include "ui/widgets/colours.h"

namespace amorine {

enum class ControlKind {
  Picture,     // a picture shown unscaled (or stretched) at its box's top-left corner
  Label,       // a label; transparent unless it names a paper colour
  BevelBox,    // a 1-pixel 3D frame, raised or lowered
  BevelLine,   // an etched 2-pixel horizontal rule
  Rect,        // a filled rectangle with a 1-pixel outline
  RoundRect,   // a filled rounded rectangle with an outline
  Panel,       // a coloured container with optional bevels
  Edit,        // a single-line edit box without a border
  DateShort,   // a date picker in the short date format
  DateLong,    // a date picker in the long date format
  TextPane,    // a read-only plain-text pane with a vertical scroll bar
  PushButton,  // a push button without a caption
};

// Face, character height in pixels and style; no face means the window's own font.
struct FontSpec {
  const char* face = nullptr;
  int pixelSize = 0;
  bool bold = false;
  bool italic = false;
};

// Looks that only some kinds use.
enum ControlFlag : unsigned {
  kCentred = 1u << 0,       // labels: text centred horizontally
  kWrapped = 1u << 1,       // labels: text wrapped at word boundaries
  kStretched = 1u << 2,     // pictures: scaled to the box
  kKeyed = 1u << 3,         // pictures: the colour of the bottom-left pixel is left out
  kRaised = 1u << 4,        // bevels, and the outer bevel of panels
  kLowered = 1u << 5,       // bevels, and the outer bevel of panels
  kInnerRaised = 1u << 6,   // panels
  kInnerLowered = 1u << 7,  // panels
  kOutsideHeart = 1u << 8,  // picture stores and the focus target: out of sight, never switched
};

// Which screen a control belongs to. The home screen's controls (frame, toolbar, saying) are on
// display on every screen and are built before the first paint; the others are built when their
// screen is first entered.
enum class Screen : std::uint8_t {
  Home,
  Inputs,  // both input screens: Personality Analyzer and Match Indicator
  Match,
  Personality,
  About,
  // A run's display: hidden by every change of screen, shown by a run.
  MatchResult,  // the Match Indicator's percentage, chart and sign captions
  Report,       // the Personality Analyzer's progress and report
};

// Whether the controls of `screen` are on display while `mode` is.
constexpr bool ShownOn(Screen screen, ScreenMode mode) {
  switch (screen) {
    case Screen::Home:
      return true;
    case Screen::Inputs:
      return mode == ScreenMode::Personality || mode == ScreenMode::Match;
    case Screen::Match:
      return mode == ScreenMode::Match;
    case Screen::Personality:
      return mode == ScreenMode::Personality;
    case Screen::About:
      return mode == ScreenMode::About;
    case Screen::MatchResult:
    case Screen::Report:
      return false;
  }
  return false;
}

// Whether the controls of `screen` are built when `mode` is entered for the first time: a
// screen's own, with its run's display, and those both input screens share with either.
constexpr bool BuiltWith(Screen screen, ScreenMode mode) {
  switch (screen) {
    case Screen::Home:
      return false;
    case Screen::Inputs:
      return mode == ScreenMode::Personality || mode == ScreenMode::Match;
    case Screen::Match:
    case Screen::MatchResult:
      return mode == ScreenMode::Match;
    case Screen::Personality:
    case Screen::Report:
      return mode == ScreenMode::Personality;
    case Screen::About:
      return mode == ScreenMode::About;
  }
  return false;
}

// One control of the main window. Positions are in the parent's client area, at 96 pixels per
// inch. `ink` is the text or outline colour, `paper` the fill colour; unset means inherited.
// `halo` rings a label's letters, for light text that must stand out on the pink.
// A control with a parent belongs to its parent's screen and is shown and hidden with it.
struct ControlSpec {
  const char* name = nullptr;
  ControlKind kind = ControlKind::Label;
  const char* parent = nullptr;  // no parent means the main window
  Screen screen = Screen::Home;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  FontSpec font;
  Rgb ink;
  Rgb paper;
  Rgb halo;
  unsigned flags = 0;
  int extra = 0;  // edit boxes: most characters; shapes: outline width
  const char* picture = nullptr;
  const char* text = "";
  const char* hint = "";
  const char* accessibleName = nullptr;  // for controls with neither caption nor hint
};

// Whether ShowScreen shows and hides this control by its screen: the window's own controls, other
// than the home screen's and those outside the heart.
constexpr bool SwitchedByScreen(const ControlSpec& row) {
  return row.parent == nullptr && row.screen != Screen::Home && !(row.flags & kOutsideHeart);
}

// Every control of the main window in creation order, which is also the stacking order: a later
// control paints over an earlier one. The controls drawn on the window's surface come first, then
// those with a window of their own (edit boxes, date pickers, panels, panes, the push button),
// which lie above all of them; a panel's children follow their panel.
std::span<const ControlSpec> LayoutTable();

// The keyboard tab order of the controls that take the focus, first to last.
std::span<const char* const> TabOrder();

}  // namespace amorine
