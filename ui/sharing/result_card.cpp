#include "ui/sharing/result_card.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

#include "core/texts.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/qt_colours.h"
#include "ui/widgets/window_shape.h"

namespace amorine {
namespace {

// Layout of the card, in logical pixels.
constexpr qreal kWidth = 420;
constexpr qreal kHeight = 410;
constexpr qreal kMargin = 16;
const QRectF kTitleBox(74, 14, 330, 32);
const QRectF kSubtitleBox(76, 44, 320, 18);
const QRectF kManNameBox(kMargin, 80, 170, 24);
const QRectF kManSignBox(kMargin, 104, 170, 20);
const QRectF kWomanNameBox(kWidth - kMargin - 170, 80, 170, 24);
const QRectF kWomanSignBox(kWidth - kMargin - 170, 104, 170, 20);
const QRectF kPercentBox(kMargin, 128, kWidth - 2 * kMargin, 48);
const QRectF kChartBox(kMargin, 184, kWidth - 2 * kMargin, 186);
constexpr qreal kFirstRowTop = 194;
constexpr qreal kRowHeight = 19;
constexpr qreal kNameLeft = 28;
constexpr qreal kNameWidth = 140;
constexpr qreal kTrackLeft = 170;
constexpr qreal kTrackWidth = 170;
constexpr qreal kTrackHeight = 10;
constexpr qreal kValueLeft = 346;
constexpr qreal kValueWidth = 48;
const QRectF kDateBox(kMargin, 378, kWidth - 2 * kMargin, 20);

// One line of text inside `box`, in a smaller size where it would not fit, cut short only where
// even the smallest size is too wide (a 40-character name).
void DrawFitted(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                const QColor& color, Qt::Alignment align) {
  constexpr int kSmallest = 10;
  int size = font.pixelSize();
  while (size > kSmallest && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    font.setPixelSize(--size);
  }
  const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(box, static_cast<int>(align | Qt::TextSingleLine), shown);
}

// The result figure as the window shows it: yellow letters in a thin deep rose ring.
void DrawHaloText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal x = box.center().x() - metrics.horizontalAdvance(text) / 2;
  const qreal baseline = box.center().y() + (metrics.ascent() - metrics.descent()) / 2;
  QPainterPath letters;
  letters.addText(QPointF(x, baseline), font, text);
  painter.strokePath(letters,
                     QPen(ToColor(kDeepRose), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, ToColor(kYellow));
}

// The outline of the window's heart, scaled into `box`.
void DrawHeart(QPainter& painter, const QRectF& box, const QColor& fill) {
  const QPolygonF outline(HeartPolygon());
  const QRectF bounds = outline.boundingRect();
  QTransform toBox;
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width() / bounds.width(), box.height() / bounds.height());
  toBox.translate(-bounds.left(), -bounds.top());
  QPainterPath heart;
  heart.addPolygon(toBox.map(outline));
  heart.closeSubpath();
  painter.setPen(QPen(ToColor(kDeepRose), 1.5));
  painter.setBrush(fill);
  painter.drawPath(heart);
  // A small gloss on the left lobe, like the window's pictures have.
  const QRectF gloss(box.left() + box.width() * 0.18, box.top() + box.height() * 0.14,
                     box.width() * 0.2, box.height() * 0.14);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(gloss);
}

void DrawPerson(QPainter& painter, const RunPerson& person, const QRectF& nameBox,
                const QRectF& signBox, const QColor& ink) {
  DrawFitted(painter, nameBox, person.fullName,
             LayoutFont(QStringLiteral("Times New Roman"), 18, true), ink, Qt::AlignCenter);
  DrawFitted(painter, signBox, person.signCaption,
             LayoutFont(QStringLiteral("Times New Roman"), 15, true, true), ink, Qt::AlignCenter);
}

void DrawChart(QPainter& painter, const MatchCard& card) {
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(ToColor(kFieldPink));
  painter.drawRoundedRect(kChartBox.adjusted(1, 1, -1, -1), 8, 8);

  const QFont nameFont = LayoutFont(QStringLiteral("Arial"), 12);
  const QFont valueFont = LayoutFont(QStringLiteral("Arial"), 12, true);
  for (std::size_t n = 0; n < card.aspects.size(); ++n) {
    const qreal top = kFirstRowTop + kRowHeight * static_cast<qreal>(n);
    DrawFitted(painter, QRectF(kNameLeft, top, kNameWidth, kRowHeight), AspectName(n), nameFont,
               ToColor(kNavy), Qt::AlignLeft | Qt::AlignVCenter);

    // White bars with a black outline, as in the window's chart, filled by the score.
    const QRectF track = MatchCardBarTrack(n);
    const qreal share =
        static_cast<qreal>(std::clamp<std::int64_t>(card.aspects[n], 0, 1000)) / 1000;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(track);
    painter.setBrush(ToColor(kAccentPink));
    painter.drawRect(QRectF(track.left(), track.top(), track.width() * share, track.height()));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(track.adjusted(0.5, 0.5, -0.5, -0.5));

    DrawFitted(painter, QRectF(kValueLeft, top, kValueWidth, kRowHeight),
               AspectPercentText(card.aspects[n]), valueFont, ToColor(kNavy),
               Qt::AlignRight | Qt::AlignVCenter);
  }
}

}  // namespace

QSizeF MatchCardSize() {
  return {kWidth, kHeight};
}

QRectF MatchCardBarTrack(std::size_t n) {
  const qreal top = kFirstRowTop + kRowHeight * static_cast<qreal>(n);
  return {kTrackLeft, top + (kRowHeight - kTrackHeight) / 2, kTrackWidth, kTrackHeight};
}

QImage DrawMatchCard(const MatchCard& card, qreal scale) {
  const QSize pixels = (MatchCardSize() * scale).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(ToColor(kBackgroundPink));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, kHeight);
    ground.setColorAt(0, ToColor(kFieldPink));
    ground.setColorAt(1, ToColor(kBackgroundPink));
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), ground);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToColor(kDeepRose), 2));
    painter.drawRoundedRect(QRectF(3, 3, kWidth - 6, kHeight - 6), 14, 14);
    painter.setPen(QPen(ToColor(kAccentPink), 1));
    painter.drawRoundedRect(QRectF(7, 7, kWidth - 14, kHeight - 14), 11, 11);

    DrawHeart(painter, QRectF(24, 16, 42, 38), ToColor(kAccentPink));
    DrawFitted(painter, kTitleBox, ProgramName(),
               LayoutFont(QStringLiteral("Times New Roman"), 26, true, true), ToColor(kPurple),
               Qt::AlignLeft | Qt::AlignVCenter);
    DrawFitted(painter, kSubtitleBox, MatchIndicatorName(),
               LayoutFont(QStringLiteral("Arial"), 13, false, true), ToColor(kDeepRose),
               Qt::AlignLeft | Qt::AlignVCenter);
    painter.setPen(QPen(ToColor(kAccentPink), 2));
    painter.drawLine(QPointF(20, 70), QPointF(kWidth - 20, 70));

    DrawPerson(painter, card.man, kManNameBox, kManSignBox, ToColor(kNavy));
    DrawPerson(painter, card.woman, kWomanNameBox, kWomanSignBox, ToColor(kMaroon));
    DrawHeart(painter, QRectF(kWidth / 2 - 20, 84, 40, 36), QColor(235, 40, 120));

    DrawHaloText(painter, kPercentBox, card.percent + QStringLiteral(" %"),
                 LayoutFont(QStringLiteral("Times New Roman"), 36, true));
    DrawChart(painter, card);
    DrawFitted(painter, kDateBox, IndonesianDate(card.date),
               LayoutFont(QStringLiteral("Arial"), 12), ToColor(kDeepRose), Qt::AlignCenter);
  }
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace amorine
