#pragma once

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

namespace amorine {

// The 46 corners of the heart outline in window coordinates: the left half as drawn, then the
// right half mirrored about x = 255.5.
QPolygon HeartPolygon();

// The window's visible outline: the heart (even-odd fill) united with the two bead circles behind
// the minimise and exit buttons. Each circle fills the 25 x 25 pixels of its box.
QRegion BuildWindowRegion();

// The same outline as a path, for painting with antialiasing.
QPainterPath HeartPath();

}  // namespace amorine
