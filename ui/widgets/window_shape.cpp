#include "ui/widgets/window_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace amorine {

namespace {

struct Vertex {
  int x;
  int y;
};

// Left half of the heart, from the bottom tip up the side, over the lobe, to the top notch.
constexpr std::array<Vertex, 23> kLeftHalf{{
    {254, 459}, {132, 372}, {83, 334}, {55, 306}, {25, 261}, {17, 244}, {9, 221},  {3, 188},
    {0, 157},   {1, 122},   {5, 102},  {10, 90},  {29, 60},  {53, 35},  {74, 20},  {104, 6},
    {142, 0},   {167, 0},   {190, 4},  {212, 12}, {228, 19}, {242, 28}, {254, 41},
}};

constexpr int kMirrorSum = 511;  // x of a right-half vertex is 511 - x of its left twin

// Boxes of the two beads: left, top, and the size that leaves the right and bottom edges out.
constexpr QRect kMinimiseBead{458, 10, 25, 25};
constexpr QRect kExitBead{485, 10, 25, 25};

}  // namespace

QPolygon HeartPolygon() {
  QPolygon polygon;
  polygon.reserve(2 * static_cast<int>(kLeftHalf.size()));
  for (const Vertex& v : kLeftHalf) polygon << QPoint(v.x, v.y);
  for (auto it = kLeftHalf.rbegin(); it != kLeftHalf.rend(); ++it) {
    polygon << QPoint(kMirrorSum - it->x, it->y);
  }
  return polygon;
}

QRegion BuildWindowRegion() {
  QRegion region(HeartPolygon(), Qt::OddEvenFill);
  region = region.united(QRegion(kMinimiseBead, QRegion::Ellipse));
  return region.united(QRegion(kExitBead, QRegion::Ellipse));
}

QPainterPath HeartPath() {
  QPainterPath heart;
  heart.setFillRule(Qt::OddEvenFill);
  heart.addPolygon(QPolygonF(HeartPolygon()));
  heart.closeSubpath();
  QPainterPath beads;
  beads.addEllipse(QRectF(kMinimiseBead));
  beads.addEllipse(QRectF(kExitBead));
  // united() rather than adding the circles to the heart: with even-odd fill an overlap would
  // cancel out.
  return heart.united(beads);
}

QPoint CentredPosition(const QRect& available, const QSize& size) {
  const int x = size.width() <= available.width()
                    ? available.x() + (available.width() - size.width()) / 2
                    : available.x() + available.width() - size.width();
  const int y = size.height() <= available.height()
                    ? available.y() + (available.height() - size.height()) / 2
                    : available.y();
  return QPoint(x, y);
}

double ScaleFactorToFit(double factor, const QSize& available, const QSize& size) {
  if (factor <= 1 || (size.width() <= available.width() && size.height() <= available.height())) {
    return factor;
  }
  const double room = std::min(double(available.width()) / size.width(),
                               double(available.height()) / size.height());
  // Quarter steps, as desktops offer them (125 %, 150 % ...); the small margin keeps a step that
  // fits exactly from being lost to rounding.
  const double fitting = std::floor(factor * room * 4 + 1e-6) / 4;
  return std::clamp(fitting, 1.0, factor);
}

}  // namespace amorine
