#include "ui/widgets/text_label.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolTip>

#include "ui/widgets/qt_colours.h"

namespace amorine {
namespace {

// Pen width of a label's halo; half of it lies outside the letters, under the fill's edge.
constexpr qreal kHaloPen = 2.5;

}  // namespace

void InstallToolTipLook(const QFont& font) {
  // White on the deep rose of the labels' halos. The common style draws the tip's thin border in
  // the text colour: white on deep rose, which stands out on the pinks of the window and on the
  // black around the heart alike.
  QPalette look = QToolTip::palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    look.setColor(group, QPalette::ToolTipBase, ToColor(kDeepRose));
    look.setColor(group, QPalette::ToolTipText, Qt::white);
  }
  QToolTip::setPalette(look);
  QToolTip::setFont(font);
}

QString PlainToolTip(const QString& text) {
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

TextLabel::TextLabel(QWidget* parent) : MouseForwarding<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextLabel::SetHaloColor(const QColor& color) {
  if (halo_ == color) return;
  halo_ = color;
  update();
}

void TextLabel::paintEvent(QPaintEvent* event) {
  const QString caption = text();
  if (!halo_.isValid() || wordWrap() || caption.isEmpty() || caption.contains(QLatin1Char('\n'))) {
    QLabel::paintEvent(event);
    return;
  }
  // Laid out as QLabel lays out one line, so the letters stand where they would without a halo.
  // A single character has no neighbour to kern against or join with: it is taken straight
  // from the font, without the shaper (whose set-up per face is most of such a caption's cost).
  QFont lettersFont = font();
  if (caption.size() == 1) lettersFont.setStyleStrategy(QFont::PreferNoShaping);
  const QRectF box = contentsRect();
  const QFontMetricsF metrics(lettersFont);
  const qreal advance = metrics.horizontalAdvance(caption);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  qreal x = box.left();
  if (align & Qt::AlignHCenter) {
    x += (box.width() - advance) / 2;
  } else if (align & Qt::AlignRight) {
    x += box.width() - advance;
  }
  qreal baseline = box.top() + metrics.ascent();
  if (align & Qt::AlignVCenter) {
    baseline += (box.height() - metrics.height()) / 2;
  } else if (align & Qt::AlignBottom) {
    baseline += box.height() - metrics.height();
  }
  QPainterPath letters;
  letters.addText(QPointF(x, baseline), lettersFont, caption);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(letters, QPen(halo_, kHaloPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, palette().color(foregroundRole()));
}

void TextLabel::SetFontColor(const QColor& color) {
  if (FontColor() == color) return;
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, color);
  setPalette(pal);
}

QColor TextLabel::FontColor() const {
  return palette().color(QPalette::WindowText);
}

void TextLabel::SetFillColor(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  setAutoFillBackground(true);
}
}  // namespace amorine
