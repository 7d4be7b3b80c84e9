#pragma once

// A finished match as a picture to share, and the same content as plain text. Both are made from
// the figures on display; nothing here reads the window.

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

namespace amorine {

struct CardPerson {
  QString fullName;
  QString nickName;
  QString signCaption;  // as shown, such as "Leo Boy"
};

struct MatchCard {
  CardPerson man;
  CardPerson woman;
  QString percent;                        // the overall result as shown, such as "73.4"
  std::array<std::int64_t, 9> aspects{};  // per mille, in the order of the chart's bars
  QDate date;                             // the day of the run
};

// The card's content in plain Indonesian text, one item a line.
QString MatchCardText(const MatchCard& card);

// The card's size in logical pixels.
QSizeF MatchCardSize();

// Where the bar of aspect n is drawn, in logical pixels: the whole track, of which a score of
// 1000 fills all.
QRectF MatchCardBarTrack(std::size_t n);

// The card drawn with `scale` device pixels per logical pixel. The image's device pixel ratio is
// 1, so it is shown and saved at its full size.
QImage DrawMatchCard(const MatchCard& card, qreal scale);

}  // namespace amorine
