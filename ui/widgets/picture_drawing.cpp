#include "ui/widgets/picture_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace amorine {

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

}  // namespace amorine
