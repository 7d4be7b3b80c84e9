#pragma once

// The Qt side of colours.h. Apart from widgets.h, so that code which draws without widgets (the
// picture renderer run at build time) can use the window's colours too.

#include <QColor>

#include "ui/widgets/colours.h"

namespace amorine {

inline QColor ToColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace amorine
