// The window's artwork and faces: every picture the layout names is embedded, drawn at its
// layout size, sharp at 2x, and every face the layout names resolves to its free stand-in.
#include "ui/widgets/pictures.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <cstdlib>
#include <string>

#include "ui/widgets/fonts.h"
#include "ui/widgets/picture_drawing.h"
#include "ui/widgets/prerendered_pictures.h"

namespace amorine {
namespace {

struct PictureCase {
  const char* name;
  int width;
  int height;
};

// The sizes the window's layout is built around.
constexpr PictureCase kPictures[] = {
    {"background", 512, 460},    {"bead", 26, 26},
    {"bead_pressed", 26, 26},    {"tombol1", 40, 40},
    {"tombol1_pressed", 40, 40}, {"tombol2", 45, 35},
    {"tombol2_pressed", 45, 35}, {"tombol3", 44, 47},
    {"tombol3_pressed", 44, 47}, {"tombol4", 38, 37},
    {"tombol4_pressed", 38, 37}, {"tombol5", 34, 51},
    {"tombol5_pressed", 34, 51}, {"heart", 55, 55},
    {"heart_pressed", 55, 55},   {"male", 30, 37},
    {"female", 30, 37},          {"about_banner", 273, 50},
    {"logo_strip", 77, 25},      {"sponsor", 184, 54},
    {"ribbon", 224, 33},         {"app_icon", 256, 256},
};

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

class PictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, EmbeddedDrawingHasTheLayoutSize) {
  const PictureCase& c = GetParam();
  QSvgRenderer renderer(QStringLiteral(":/%1.svg").arg(QLatin1String(c.name)));
  ASSERT_TRUE(renderer.isValid()) << c.name;
  EXPECT_EQ(renderer.defaultSize(), QSize(c.width, c.height)) << c.name;
  EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, c.width, c.height)) << c.name;
  EXPECT_EQ(PictureSize(QLatin1String(c.name)), QSize(c.width, c.height)) << c.name;
}

TEST_P(PictureTest, RendersAtLogicalSizeTimesPixelRatio) {
  const PictureCase& c = GetParam();
  for (const qreal dpr : {1.0, 2.0, 1.0}) {
    const QPixmap pixmap = LoadPicture(QLatin1String(c.name), dpr);
    ASSERT_FALSE(pixmap.isNull()) << c.name;
    EXPECT_EQ(pixmap.size(), QSize(c.width, c.height) * dpr) << c.name << " at " << dpr;
    EXPECT_EQ(pixmap.devicePixelRatio(), dpr) << c.name;
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(c.width, c.height)) << c.name;
  }
}

TEST_P(PictureTest, IsArtworkNotThePlaceholder) {
  // The placeholder is a flat box of two colours and their blends; a drawing has gradients.
  const PictureCase& c = GetParam();
  const QImage image = LoadPicture(QLatin1String(c.name), 1.0).toImage();
  EXPECT_GT(DistinctColours(image), 40) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Layout, PictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Pictures, TwiceTheRatioIsSharperNotJustScaledUp) {
  // At 2x the edges must come from the drawing: a 1x picture scaled up would have no more
  // distinct colours than the original.
  const QImage one = LoadPicture(QStringLiteral("tombol4"), 1.0).toImage();
  const QImage two = LoadPicture(QStringLiteral("tombol4"), 2.0).toImage();
  const QImage upscaled = one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_NE(two.convertToFormat(QImage::Format_ARGB32),
            upscaled.convertToFormat(QImage::Format_ARGB32));
  EXPECT_GT(DistinctColours(two), DistinctColours(one));
}

TEST(Pictures, ButtonsLeaveTheirCornersTransparent) {
  // The toolbar sits on the pink heart, which must show around each button.
  for (const char* name : {"tombol1", "tombol2", "tombol3", "tombol4", "tombol5", "bead", "heart",
                           "tombol1_pressed", "bead_pressed", "heart_pressed"}) {
    const QImage image = LoadPicture(QLatin1String(name), 1.0).toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
  }
}

TEST(Pictures, PressedLookDiffersFromReleased) {
  for (const char* name :
       {"bead", "tombol1", "tombol2", "tombol3", "tombol4", "tombol5", "heart"}) {
    const QString released = QLatin1String(name);
    EXPECT_NE(LoadPicture(released).toImage(),
              LoadPicture(released + QStringLiteral("_pressed")).toImage())
        << name;
  }
}

TEST(Pictures, PanelPicturesHaveTheFieldPinkGroundAtTheBottomLeft) {
  // The About panel draws these transparently by their bottom-left pixel.
  const QColor fieldPink(253, 172, 228);
  for (const char* name : {"about_banner", "logo_strip"}) {
    const QImage image = LoadPicture(QLatin1String(name), 1.0).toImage();
    EXPECT_EQ(QColor(image.pixel(0, image.height() - 1)), fieldPink) << name;
  }
}

TEST(Pictures, BackgroundCoversTheHeartOutlineToItsEdges) {
  // Pixels just inside the window's outline must be the heart's rim, not the white ground.
  const QImage image = LoadPicture(QStringLiteral("background"), 1.0).toImage();
  const struct {
    int x, y;
  } edge[] = {{1, 157}, {510, 157}, {255, 458}, {256, 458}, {155, 1},
              {356, 1}, {254, 42},  {10, 91},   {132, 371}, {379, 371}};
  for (const auto& p : edge) {
    const QColor c(image.pixel(p.x, p.y));
    EXPECT_FALSE(c.red() > 245 && c.green() > 245 && c.blue() > 245) << p.x << "," << p.y;
  }
  EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(511, 459)), QColor(Qt::white));
}

// The build draws every picture ahead for 1x and 2x; what it embedded must be what the SVG draws
// now, pixel for pixel, and the window must paint it from where it lies rather than from a copy.
TEST_P(PictureTest, PicturesDrawnByTheBuildAreTheirDrawingUncopied) {
  const PictureCase& c = GetParam();
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(ratio));
    const QImage loaded = LoadPicture(QLatin1String(c.name), ratio).toImage();
    const QImage drawn = DrawPicture(QStringLiteral(":/%1.svg").arg(QLatin1String(c.name)),
                                     PictureSize(QLatin1String(c.name)), ratio);
    // An opaque picture is painted as RGB32: the same bytes, its alpha all opaque.
    EXPECT_EQ(loaded.depth(), 32);
    EXPECT_EQ(loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    EXPECT_EQ(loaded.devicePixelRatio(), ratio);
    const PrerenderedPicture* embedded = nullptr;
    for (const PrerenderedPicture& p : PrerenderedPictures()) {
      if (p.ratio == static_cast<int>(ratio) && QLatin1String(p.name) == QLatin1String(c.name)) {
        embedded = &p;
      }
    }
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(loaded.constBits(), embedded->bits) << "copied at start-up";
  }
}

TEST(Pictures, RatiosTheBuildDidNotDrawAreScaledOrDrawn) {
  // Between 1x and 2x the 2x drawing is scaled down; above 2x the SVG is drawn, sharper than the
  // 2x drawing scaled up would be.
  EXPECT_EQ(LoadPicture("background", 1.5).size(), QSize(768, 690));
  EXPECT_EQ(LoadPicture("background", 1.5).devicePixelRatio(), 1.5);
  const QImage three = LoadPicture("tombol4", 3.0).toImage();
  ASSERT_EQ(three.size(), QSize(114, 111));
  const QImage upscaled =
      LoadPicture("tombol4", 2.0)
          .toImage()
          .scaled(three.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_GT(DistinctColours(three), 40);
  EXPECT_NE(three.convertToFormat(QImage::Format_ARGB32),
            upscaled.convertToFormat(QImage::Format_ARGB32));
}

TEST(Pictures, UnknownNameGivesNoPicture) {
  EXPECT_TRUE(PictureSize(QStringLiteral("nonexistent")).isEmpty());
  EXPECT_TRUE(LoadPicture(QStringLiteral("nonexistent")).isNull());
  EXPECT_TRUE(LoadPicture(QString()).isNull());
}

TEST(Pictures, NonPositiveRatioFallsBackToOne) {
  for (const qreal dpr : {0.0, -2.0}) {
    SCOPED_TRACE(dpr);
    const QPixmap pixmap = LoadPicture(QStringLiteral("bead"), dpr);
    EXPECT_EQ(pixmap.size(), QSize(26, 26));
    EXPECT_EQ(pixmap.devicePixelRatio(), 1.0);
  }
}

TEST(Pictures, ApplicationIconIsEmbedded) {
  QSvgRenderer renderer(QStringLiteral(":/app_icon.svg"));
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
  EXPECT_FALSE(LoadPicture(QStringLiteral("app_icon")).isNull());
}

struct FaceCase {
  const char* face;
  const char* family;
};

// The faces the layout names and the free fonts that stand in for them.
constexpr FaceCase kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Verdana", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

class FaceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceTest, ResolvesToItsStandIn) {
  const FaceCase& c = GetParam();
  for (const bool bold : {false, true}) {
    for (const bool italic : {false, true}) {
      const QFontInfo info(LayoutFont(QLatin1String(c.face), 13, bold, italic));
      EXPECT_EQ(info.family(), QLatin1String(c.family)) << c.face << " bold " << bold;
      EXPECT_EQ(info.pixelSize(), 13) << c.face;
      EXPECT_EQ(info.bold(), bold) << c.face;
      EXPECT_EQ(info.italic(), italic) << c.face;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layout, FaceTest, ::testing::ValuesIn(kFaces), [](const auto& row) {
  std::string name = row.param.face;
  std::erase(name, ' ');
  return name;
});

}  // namespace
}  // namespace amorine
