#include "ui/widgets/picture_box.h"

#include <QPainter>

namespace amorine {

PictureBox::PictureBox(QWidget* parent) : MouseForwarding<QWidget>(parent) {}

void PictureBox::SetPicture(const QString& name, const QPixmap& pixmap) {
  if (pixmap_.cacheKey() == pixmap.cacheKey() && name_ == name) return;
  name_ = name;
  pixmap_ = pixmap;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (stretched_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap_);
  } else {
    painter.drawPixmap(0, 0, pixmap_);
  }
}
}  // namespace amorine
