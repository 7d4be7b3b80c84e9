#pragma once

// The few kinds of control the window is made of, one header each.

#include <QColor>

#include "accessible_buttons.h"
#include "bevel.h"
#include "colours.h"
#include "mouse_routing.h"
#include "picture_box.h"
#include "text_label.h"
#include "text_pane.h"

namespace amorine {

inline QColor ToColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace amorine
