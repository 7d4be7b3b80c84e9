#pragma once

// A finished match as a picture to share; results.h has the same content as plain text. Made from
// the figures the screen recorded; nothing here reads the window.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <cstddef>

#include "core/results.h"

namespace amorine {

// The card's size in logical pixels.
QSizeF MatchCardSize();

// Where the bar of aspect n is drawn, in logical pixels: the whole track, of which a score of
// 1000 fills all.
QRectF MatchCardBarTrack(std::size_t n);

// The card drawn with `scale` device pixels per logical pixel. The image's device pixel ratio is
// 1, so it is shown and saved at its full size.
QImage DrawMatchCard(const MatchCard& card, qreal scale);

}  // namespace amorine
