#include "ui/widgets/bevel.h"

#include "ui/widgets/qt_colours.h"

namespace amorine {
namespace {

// The classic 3D frame colours of the desktop the window was designed on.
const QColor kHighlight = ToColor(kWhite);
const QColor kShadow = ToColor(kGray);

}  // namespace

void DrawFrame3D(QPainter& painter, const QRect& rect, const QColor& topLeft,
                 const QColor& bottomRight) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const int l = rect.left();
  const int t = rect.top();
  const int r = rect.right();
  const int b = rect.bottom();
  painter.fillRect(QRect(l, t, rect.width(), 1), topLeft);
  painter.fillRect(QRect(l, t, 1, rect.height()), topLeft);
  painter.fillRect(QRect(l, b, rect.width(), 1), bottomRight);
  painter.fillRect(QRect(r, t, 1, rect.height()), bottomRight);
  // The corners where the two colours meet belong to the darker sides, as on the desktop.
  painter.fillRect(QRect(r, t, 1, 1), bottomRight);
  painter.fillRect(QRect(l, b, 1, 1), bottomRight);
}

Bevel::Bevel(Shape shape, BevelStyle style, QWidget* parent)
    : QWidget(parent), shape_(shape), style_(style) {}

void Bevel::SetStyle(BevelStyle style) {
  if (style_ == style) return;
  style_ = style;
  update();
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool lowered = style_ == BevelStyle::Lowered;
  const QColor& first = lowered ? kShadow : kHighlight;
  const QColor& second = lowered ? kHighlight : kShadow;
  if (shape_ == Shape::Line) {
    // An etched rule: a dark line over a light one (or the reverse when raised).
    painter.fillRect(QRect(0, 0, width(), 1), first);
    painter.fillRect(QRect(0, 1, width(), 1), second);
  } else {
    DrawFrame3D(painter, rect(), first, second);
  }
}

ShapeBox::ShapeBox(bool rounded, const QColor& fill, const QColor& pen, int penWidth,
                   QWidget* parent)
    : QWidget(parent), rounded_(rounded), fill_(fill), pen_(pen), penWidth_(penWidth) {}

void ShapeBox::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  const qreal half = penWidth_ / 2.0;
  const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
  painter.setPen(penWidth_ > 0 ? QPen(pen_, penWidth_) : QPen(Qt::NoPen));
  painter.setBrush(fill_);
  if (rounded_) {
    // Corner ellipses a quarter of the shorter side across, as the classic rounded shape has.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 4 / 2.0;
    painter.drawRoundedRect(box, radius, radius);
  } else {
    painter.drawRect(box);
  }
}

Panel::Panel(PanelBevel outer, PanelBevel inner, const QColor& color, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect();
  for (const PanelBevel bevel : {outer_, inner_}) {
    if (bevel == PanelBevel::None) continue;
    const bool lowered = bevel == PanelBevel::Lowered;
    DrawFrame3D(painter, frame, lowered ? kShadow : kHighlight, lowered ? kHighlight : kShadow);
    frame.adjust(1, 1, -1, -1);
  }
}
}  // namespace amorine
