#include "ui/widgets/window_shape.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPolygonF>

namespace amorine {
namespace {

qint64 PixelCount(const QRegion& region) {
  qint64 count = 0;
  for (const QRect& r : region) count += qint64(r.width()) * r.height();
  return count;
}

class WindowShape : public ::testing::Test {
 protected:
  const QRegion region = BuildWindowRegion();
};

TEST_F(WindowShape, PolygonMirrorsTheLeftHalf) {
  const QPolygon polygon = HeartPolygon();
  ASSERT_EQ(polygon.size(), 46);
  EXPECT_EQ(polygon[0], QPoint(254, 459));
  EXPECT_EQ(polygon[22], QPoint(254, 41));
  EXPECT_EQ(polygon[23], QPoint(257, 41));
  EXPECT_EQ(polygon[37], QPoint(511, 157));
  EXPECT_EQ(polygon[45], QPoint(257, 459));
  for (int k = 0; k < 23; ++k) {
    EXPECT_EQ(polygon[45 - k], QPoint(511 - polygon[k].x(), polygon[k].y())) << k;
  }
}

TEST_F(WindowShape, PointsInsideAndOutside) {
  struct Row {
    QPoint point;
    bool inside;
    const char* what;
  };
  const Row rows[] = {
      {{0, 0}, false, "top-left corner"},
      {{511, 0}, false, "top-right corner"},
      {{0, 459}, false, "bottom-left corner"},
      {{511, 459}, false, "bottom-right corner"},
      {{255, 230}, true, "centre"},
      {{255, 20}, false, "notch at the top centre"},
      {{255, 45}, true, "just below the notch"},
      {{150, 10}, true, "top of the left lobe"},
      {{360, 10}, true, "top of the right lobe"},
      {{255, 457}, true, "bottom tip"},
      {{100, 420}, false, "beside the bottom tip"},
      {{5, 157}, true, "widest point, left"},
      {{506, 157}, true, "widest point, right"},
      {{470, 22}, true, "minimise bead centre"},
      {{497, 22}, true, "exit bead centre"},
      {{470, 10}, true, "top of the minimise bead"},
      {{458, 22}, true, "left edge of the minimise bead"},
      {{509, 22}, true, "right edge of the exit bead"},
      {{510, 22}, false, "right of the exit bead (box edge left out)"},
      {{497, 35}, false, "below the exit bead (box edge left out)"},
      {{497, 9}, false, "above the exit bead"},
      {{485, 10}, false, "corner of the exit bead's box"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(region.contains(row.point), row.inside) << row.what;
  }
}

TEST_F(WindowShape, BeadsFillTheirBoxes) {
  for (const QRect box : {QRect(458, 10, 25, 25), QRect(485, 10, 25, 25)}) {
    const QRegion bead = region.intersected(box);
    EXPECT_EQ(QRegion(box, QRegion::Ellipse).subtracted(region), QRegion()) << "whole circle";
    // Row through the centre spans the full 25 pixels.
    for (int x = box.left(); x <= box.right(); ++x) {
      EXPECT_TRUE(region.contains(QPoint(x, box.center().y()))) << x;
    }
    // A circle of 25 pixels across covers about pi/4 of its box.
    EXPECT_NEAR(double(PixelCount(bead)), 3.14159 / 4 * 625, 30);
  }
}

TEST_F(WindowShape, AreaMatchesPixelCentreRasterisation) {
  EXPECT_LE(region.boundingRect().left(), 1);
  EXPECT_LE(region.boundingRect().top(), 1);
  EXPECT_GE(region.boundingRect().right(), 509);
  EXPECT_GE(region.boundingRect().bottom(), 457);
  EXPECT_TRUE(QRect(0, 0, 512, 460).contains(region.boundingRect()));

  // Counted pixel by pixel against the polygon and circles at pixel centres; the region may
  // differ only on outline pixels.
  const QPolygonF heart(HeartPolygon());
  const QPainterPath beads = [] {
    QPainterPath path;
    path.addEllipse(QRectF(458, 10, 25, 25));
    path.addEllipse(QRectF(485, 10, 25, 25));
    return path;
  }();
  qint64 expected = 0;
  qint64 mismatches = 0;
  for (int y = 0; y < 460; ++y) {
    for (int x = 0; x < 512; ++x) {
      const QPointF centre(x + 0.5, y + 0.5);
      const bool inside = heart.containsPoint(centre, Qt::OddEvenFill) || beads.contains(centre);
      expected += inside;
      mismatches += inside != region.contains(QPoint(x, y));
    }
  }
  EXPECT_GT(expected, 150000);
  EXPECT_LT(expected, 512 * 460);
  EXPECT_NEAR(double(PixelCount(region)), double(expected), 1200);  // about the outline length
  EXPECT_LT(mismatches, 1200);
}

TEST_F(WindowShape, PictureStoresLieOutside) {
  struct Store {
    const char* name;
    QRect box;
  };
  const Store stores[] = {
      {"imgMinExit_a", {-2, 394, 26, 26}}, {"imgMinExit_b", {-10, 402, 26, 26}},
      {"imgTombol1a", {29, 419, 40, 40}},  {"imgTombol1b", {29, 420, 40, 40}},
      {"imgTombol2a", {26, 431, 45, 35}},  {"imgTombol2b", {26, 431, 45, 35}},
      {"imgTombol3a", {29, 413, 44, 47}},  {"imgTombol3b", {77, 397, 44, 47}},
      {"imgTombol4a", {34, 424, 38, 37}},  {"imgTombol4b", {34, 423, 38, 37}},
      {"imgTombol5a", {34, 408, 34, 51}},  {"imgTombol5b", {34, 409, 34, 51}},
      {"imgHeart1", {51, 399, 55, 55}},    {"imgHeart2", {59, 407, 55, 55}},
      {"btnCadangan", {88, 432, 33, 17}},
  };
  const QPainterPath path = HeartPath();
  for (const Store& store : stores) {
    EXPECT_FALSE(region.intersects(store.box)) << store.name;
    // With a pixel to spare, so no antialiased outline reaches them either.
    EXPECT_FALSE(path.intersects(QRectF(store.box.adjusted(-1, -1, 1, 1)))) << store.name;
  }
}

TEST_F(WindowShape, PathFollowsTheRegion) {
  const QPainterPath path = HeartPath();
  EXPECT_TRUE(path.contains(QPointF(255.5, 230.5)));
  EXPECT_TRUE(path.contains(QPointF(470.5, 22.5)));
  EXPECT_TRUE(path.contains(QPointF(497.5, 22.5)));
  EXPECT_FALSE(path.contains(QPointF(255.5, 20.5)));
  EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));
  EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 511, 459));
}

// Centred where the window fits; where it does not, its top and its right side stay on the
// screen, since the toolbar and the minimise and exit beads are there.
TEST(WindowPlacement, CentresAndKeepsTheToolbarAndBeadsOnTheScreen) {
  struct Row {
    const char* name;
    QRect available;
    QPoint expected;
  };
  const QSize window(512, 460);
  const Row rows[] = {
      {"fits", QRect(0, 0, 1024, 768), QPoint(256, 154)},
      {"fits exactly", QRect(0, 0, 512, 460), QPoint(0, 0)},
      {"second screen below a panel", QRect(1920, 30, 1280, 994), QPoint(2304, 297)},
      {"320 x 240", QRect(0, 0, 320, 240), QPoint(-192, 0)},
      {"1024 x 768 at 2x", QRect(0, 0, 512, 384), QPoint(0, 0)},
      {"low", QRect(0, 0, 1280, 400), QPoint(384, 0)},
      {"low below a panel", QRect(0, 24, 800, 400), QPoint(144, 24)},
      {"narrow", QRect(0, 0, 400, 800), QPoint(-112, 170)},
      {"narrow on a second screen", QRect(-400, 0, 400, 300), QPoint(-512, 0)},
  };
  // The toolbar and the beads: from the first toolbar button to the exit bead.
  const QRect top(277, 8, 235, 116);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QPoint placed = CentredPosition(row.available, window);
    EXPECT_EQ(placed, row.expected);
    EXPECT_TRUE(row.available.contains(top.translated(placed)));
  }
}

// A scale factor at which the window would not fit the screen's free area is lowered to the
// largest quarter step at which it does, never below 1. The area is in the pixels of the factor
// asked for: 1280 x 1024 at 3 is 427 x 341.
TEST(WindowPlacement, TheScaleFactorIsLoweredUntilTheWindowFits) {
  struct Row {
    const char* name;
    double factor;
    QSize available;
    double expected;
  };
  const QSize window(512, 460);
  const Row rows[] = {
      {"fits at 1", 1, QSize(1280, 1024), 1},
      {"fits at 2", 2, QSize(640, 512), 2},
      {"fits exactly at 2.5", 2.5, QSize(512, 460), 2.5},
      {"3 on 1280 x 1024", 3, QSize(427, 341), 2},
      {"3 on 1920 x 1080 below a panel", 3, QSize(640, 350), 2.25},
      {"2 on 1024 x 768", 2, QSize(512, 384), 1.5},
      {"1.5 on 640 x 480", 1.5, QSize(427, 320), 1},
      {"2 on 320 x 240", 2, QSize(160, 120), 1},
      {"1 on 320 x 240", 1, QSize(320, 240), 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const double factor = ScaleFactorToFit(row.factor, row.available, window);
    EXPECT_EQ(factor, row.expected);
    // Where the window fits at the new factor, it goes whole onto the area at that factor.
    const QSize area(qRound(row.available.width() * row.factor / factor),
                     qRound(row.available.height() * row.factor / factor));
    if (window.width() <= area.width() && window.height() <= area.height()) {
      EXPECT_TRUE(QRect(QPoint(0, 0), area)
                      .contains(QRect(CentredPosition(QRect(QPoint(0, 0), area), window), window)));
    } else {
      EXPECT_EQ(factor, 1);
    }
  }
}

}  // namespace
}  // namespace amorine
