#include "pictures.h"

#include <QFile>
#include <QPainter>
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
    PictureEntry{"background", 512, 460},   PictureEntry{"bead", 26, 26},
    PictureEntry{"bead_pressed", 26, 26},   PictureEntry{"tombol1", 40, 40},
    PictureEntry{"tombol1_pressed", 40, 40}, PictureEntry{"tombol2", 45, 35},
    PictureEntry{"tombol2_pressed", 45, 35}, PictureEntry{"tombol3", 44, 47},
    PictureEntry{"tombol3_pressed", 44, 47}, PictureEntry{"tombol4", 38, 37},
    PictureEntry{"tombol4_pressed", 38, 37}, PictureEntry{"tombol5", 34, 51},
    PictureEntry{"tombol5_pressed", 34, 51}, PictureEntry{"heart", 55, 55},
    PictureEntry{"heart_pressed", 55, 55},  PictureEntry{"male", 30, 37},
    PictureEntry{"female", 30, 37},         PictureEntry{"about_banner", 273, 50},
    PictureEntry{"logo_strip", 77, 25},     PictureEntry{"sponsor", 184, 54},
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
  QPixmap pixmap((QSizeF(logical) * dpr).toSize());
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QSvgRenderer renderer(QStringLiteral(":/%1.svg").arg(name));
  if (renderer.isValid()) {
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(logical)));
  } else {
    painter.fillRect(QRect(QPoint(0, 0), logical), QColor(253, 172, 228));
    painter.setPen(QColor(128, 0, 128));
    painter.drawRect(QRect(QPoint(0, 0), logical - QSize(1, 1)));
  }
  return pixmap;
}

}  // namespace amorine
