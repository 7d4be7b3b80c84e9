#pragma once

#include <span>
#include <vector>

#include "ui/widgets/control_spec.h"

namespace amorine {

// The window's own controls: the background, the frame and the toolbar, on display on every
// screen and built before the first paint. Each screen brings its own rows (ui/screens/), and the
// window builds them with the screen; the rows of every table share one stacking order, so the
// window's come first and last as their places say.
std::span<const ControlSpec> LayoutTable();

// Every row of the window and of all its screens, in stacking order: the whole window, as a user
// sees it once every screen is built.
std::vector<const ControlSpec*> WholeLayout();

}  // namespace amorine
