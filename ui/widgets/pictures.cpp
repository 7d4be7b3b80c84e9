#include "ui/widgets/pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <array>

#include "ui/widgets/prerendered_pictures.h"
#include "ui/widgets/qt_colours.h"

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

// The picture as the build drew it at 1x or 2x, over the program's read-only data: no copy, no
// decoding; only the pages of what is painted are read. A null image when the build drew none.
QImage Prerendered(const QString& name, int ratio, const QSize& logical) {
  for (const PrerenderedPicture& p : PrerenderedPictures()) {
    if (p.ratio != ratio || name != QLatin1String(p.name)) continue;
    if (QSize(p.width, p.height) != logical * ratio) return {};
    return QImage(p.bits, p.width, p.height, p.width * 4,
                  p.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  }
  return {};
}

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
  // The window swaps pressed and released copies on every click; each picture is made once per
  // pixel ratio.
  const QString key = QStringLiteral("amorine:%1@%2").arg(name).arg(dpr);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;

  QImage image;
  if (dpr == 1.0 || dpr == 2.0) {
    image = Prerendered(name, static_cast<int>(dpr), logical);
  } else if (dpr > 2.0) {
    // Denser than the build drew for: drawn from the SVG by Qt's image plugin, so it stays crisp.
    QImageReader reader(QStringLiteral(":/%1.svg").arg(name));
    reader.setScaledSize((QSizeF(logical) * dpr).toSize());
    image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (image.isNull() && dpr != 1.0 && dpr != 2.0) {
    // Between the two, or denser where there is no SVG to draw from (a build without Qt Svg,
    // for Windows), the nearest drawing scaled smoothly.
    image = Prerendered(name, dpr < 1.0 ? 1 : 2, logical);
    if (!image.isNull()) {
      image = image.scaled((QSizeF(logical) * dpr).toSize(), Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
    }
  }
  if (!image.isNull()) image.setDevicePixelRatio(dpr);
  if (!image.isNull()) {
    pixmap = QPixmap::fromImage(std::move(image));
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
