#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace amorine {

// The 46 corners of the heart outline in window coordinates: the left half as drawn, then the
// right half mirrored about x = 255.5.
QPolygon HeartPolygon();

// The window's visible outline: the heart (even-odd fill) united with the two bead circles behind
// the minimise and exit buttons. Each circle fills the 25 x 25 pixels of its box.
QRegion BuildWindowRegion();

// The same outline as a path, for painting with antialiasing.
QPainterPath HeartPath();

// Where a window of `size` goes on a screen whose free area is `available`: in its middle. A
// window higher than the area keeps its top on the screen, and one wider keeps its right side:
// the toolbar and the minimise and exit beads are there, and without them it can neither be
// used nor closed.
QPoint CentredPosition(const QRect& available, const QSize& size);

// The scale factor for a window of `size` (in the pixels of scale 1) on a screen whose free area
// is `available` in the pixels of `factor`, the factor asked for: `factor` itself where the window
// fits, else the largest quarter step below it at which the window fits whole, so that no part of
// it is off the screen. Never below 1, under which Qt leaves parts of the window undrawn; where
// the window does not fit even at 1, CentredPosition keeps what matters on the screen.
double ScaleFactorToFit(double factor, const QSize& available, const QSize& size);

}  // namespace amorine
