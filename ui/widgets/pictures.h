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

// The picture at its logical size times `devicePixelRatio`, so it stays crisp on high-density
// screens: at 1x and 2x as the build drew it, shared with the program's read-only data; at other
// ratios scaled from the nearest of those, or drawn from its SVG above 2x. A missing picture comes
// back as a visible placeholder of the right size.
QPixmap LoadPicture(const QString& name, qreal devicePixelRatio = 1.0);

}  // namespace amorine
