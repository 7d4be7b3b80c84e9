#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace amorine {

// Draws an SVG file at `logical` size times `devicePixelRatio`, premultiplied ARGB32; a null
// image when the file is no valid SVG. The build draws every picture with it ahead of time, so
// the program itself never draws SVG.
QImage DrawPicture(const QString& svgPath, const QSize& logical, qreal devicePixelRatio);

}  // namespace amorine
