#include "pictures.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <array>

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
    PictureEntry{"app_icon", 256, 256},
};

}  // namespace

QSize PictureSize(const QString& name) {
  for (const auto& p : kPictures) {
    if (name == QLatin1String(p.name)) return QSize(p.width, p.height);
  }
  return {};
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

  pixmap = QPixmap((QSizeF(logical) * dpr).toSize());
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  // At a fractional ratio the pixel size is rounded; fill the whole pixmap rather than leave a
  // transparent seam along the right or bottom edge.
  const QRectF target(QPointF(0, 0), QSizeF(pixmap.size()) / dpr);
  QPainter painter(&pixmap);
  QSvgRenderer renderer(QStringLiteral(":/%1.svg").arg(name));
  if (renderer.isValid()) {
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
  } else {
    // A flat box with a cross: obviously not artwork, yet the layout keeps its size.
    painter.fillRect(target, QColor(253, 172, 228));
    painter.setPen(QColor(128, 0, 128));
    painter.drawRect(target.adjusted(0, 0, -1, -1));
    painter.drawLine(target.topLeft(), target.bottomRight());
    painter.drawLine(target.bottomLeft(), target.topRight());
  }
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace amorine
