#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace amorine {

// Every picture of the window is one SVG in ui/assets, named here by its file name without
// extension: "background", "bead", "bead_pressed", "tombol1" ... "tombol5" and their
// "_pressed" looks, "heart", "heart_pressed", "male", "female", "about_banner", "logo_strip",
// "sponsor", "app_icon".

// Logical size of a picture in layout pixels; an empty size for an unknown name.
QSize PictureSize(const QString& name);

// Draws an SVG file at `logical` size times `devicePixelRatio`; a null image when the file is no
// valid SVG. LoadPicture uses it, and so does the build, which draws the largest pictures ahead.
QImage DrawPicture(const QString& svgPath, const QSize& logical, qreal devicePixelRatio);

// The picture rendered at its logical size times `devicePixelRatio`, so it stays crisp on
// high-density screens. A missing picture comes back as a visible placeholder of the right size.
QPixmap LoadPicture(const QString& name, qreal devicePixelRatio = 1.0);

}  // namespace amorine
