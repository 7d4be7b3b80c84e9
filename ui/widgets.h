#pragma once

// The few kinds of control the window is made of, one header each.

#include "accessible_buttons.h"
#include "bevel.h"
#include "mouse_routing.h"
#include "picture_box.h"
#include "qt_colours.h"
#include "text_label.h"
#include "text_pane.h"
