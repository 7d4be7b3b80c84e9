#pragma once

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

// Looks that only some kinds use, and how the screen switch treats a control.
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
  kRunDisplay = 1u << 9,    // a run's display: hidden by every change of screen, shown by a run
};

// A control's place and size in its parent's client area, at 96 pixels per inch.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One control, as a row of a layout table. `ink` is the text or outline colour, `paper` the fill
// colour; unset means inherited. `halo` rings a label's letters, for light text that must stand
// out on the pink.
struct ControlSpec {
  const char* name = nullptr;
  // The control's place in the creation order of its window, which is also the stacking order (a
  // later control paints over an earlier one) and, among the controls that take the focus, the tab
  // order. The rows of every table of one window share this numbering.
  int stack = 0;
  ControlKind kind = ControlKind::Label;
  const char* parent = nullptr;  // no parent means the window; a parent's rows come before
  Box box{};
  FontSpec font{};
  Rgb ink{};
  Rgb paper{};
  Rgb halo{};
  unsigned flags = 0;
  int extra = 0;  // edit boxes: most characters; shapes: outline width
  const char* picture = nullptr;
  const char* text = "";
  const char* hint = "";
  const char* accessibleName = nullptr;  // for controls with neither caption nor hint
};

// Whether the control takes the keyboard focus, and so has a place in the tab order.
constexpr bool TakesFocus(const ControlSpec& row) {
  switch (row.kind) {
    case ControlKind::Edit:
    case ControlKind::DateShort:
    case ControlKind::DateLong:
    case ControlKind::TextPane:
    case ControlKind::PushButton:
      return true;
    default:
      return false;
  }
}

}  // namespace amorine
