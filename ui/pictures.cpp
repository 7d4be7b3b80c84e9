#include "pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <array>

#include "qt_colours.h"

namespace amorine {
namespace {

struct PictureEntry {
  const char* name;
  int width;
  int height;
};

constexpr std::array kPictures{
    PictureEntry{"background", 512, 460},    PictureEntry{"bead", 26, 26},
    PictureEntry{"bead_pressed", 26, 26},    PictureEntry{"tombol1", 40, 40},
    PictureEntry{"tombol1_pressed", 40, 40}, PictureEntry{"tombol2", 45, 35},
    PictureEntry{"tombol2_pressed", 45, 35}, PictureEntry{"tombol3", 44, 47},
    PictureEntry{"tombol3_pressed", 44, 47}, PictureEntry{"tombol4", 38, 37},
    PictureEntry{"tombol4_pressed", 38, 37}, PictureEntry{"tombol5", 34, 51},
    PictureEntry{"tombol5_pressed", 34, 51}, PictureEntry{"heart", 55, 55},
    PictureEntry{"heart_pressed", 55, 55},   PictureEntry{"male", 30, 37},
    PictureEntry{"female", 30, 37},          PictureEntry{"about_banner", 273, 50},
    PictureEntry{"logo_strip", 77, 25},      PictureEntry{"sponsor", 184, 54},
    PictureEntry{"app_icon", 256, 256},      PictureEntry{"ribbon", 224, 33},
};

}  // namespace

QSize PictureSize(const QString& name) {
  for (const auto& p : kPictures) {
    if (name == QLatin1String(p.name)) return QSize(p.width, p.height);
  }
  return {};
}

QImage DrawPicture(const QString& svgPath, const QSize& logical, qreal devicePixelRatio) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid() || logical.isEmpty()) return {};
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  QImage image((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  // At a fractional ratio the pixel size is rounded; fill the whole image rather than leave a
  // transparent seam along the right or bottom edge.
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size()) / dpr));
  return image;
}

QPixmap LoadPicture(const QString& name, qreal devicePixelRatio) {
  const QSize logical = PictureSize(name);
  if (logical.isEmpty()) return {};
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // The window swaps pressed and released copies on every click; rendering the SVG each time
  // would be wasted work, so each picture is drawn once per pixel ratio.
  const QString key = QStringLiteral("amorine:%1@%2").arg(name).arg(dpr);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;

  QImage image;
  // The largest pictures come drawn by the build for 1x and 2x screens: decoding them costs a
  // fraction of drawing them at start-up.
  if (dpr == 1.0 || dpr == 2.0) {
    image.load(QStringLiteral(":/prerendered/%1@%2x.png").arg(name).arg(static_cast<int>(dpr)));
    image.setDevicePixelRatio(dpr);
  }
  if (image.isNull()) image = DrawPicture(QStringLiteral(":/%1.svg").arg(name), logical, dpr);
  if (!image.isNull()) {
    pixmap = QPixmap::fromImage(image);
  } else {
    // A flat box with a cross: obviously not artwork, yet the layout keeps its size.
    pixmap = QPixmap((QSizeF(logical) * dpr).toSize());
    pixmap.setDevicePixelRatio(dpr);
    const QRectF target(QPointF(0, 0), QSizeF(pixmap.size()) / dpr);
    QPainter painter(&pixmap);
    painter.fillRect(target, ToColor(kFieldPink));
    painter.setPen(ToColor(kPurple));
    painter.drawRect(target.adjusted(0, 0, -1, -1));
    painter.drawLine(target.topLeft(), target.bottomRight());
    painter.drawLine(target.bottomLeft(), target.topRight());
  }
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace amorine
