#pragma once

// The few kinds of control the window is made of, one header each.

#include "ui/widgets/accessible_buttons.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/mouse_routing.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/qt_colours.h"
#include "ui/widgets/text_label.h"
#include "ui/widgets/text_pane.h"
