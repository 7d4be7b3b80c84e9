#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <span>
#include <vector>

#include "ui/widgets/control_spec.h"

namespace amorine {

class PictureBox;

// Rendered pictures of the window's current pixel density, shared by every control showing them.
class PictureCache {
 public:
  // `window` decides the pixel density; `clipBackground` cuts the background picture to the
  // heart, for windows that paint their own shape.
  PictureCache(const QWidget& window, bool clipBackground)
      : window_(window), clipBackground_(clipBackground) {}

  // Shows the picture `name` in `box`, prepared as the box asks (stretched, keyed).
  void Render(PictureBox* box, const QString& name);
  // Whether the window's pixel density changed since the pictures were rendered.
  bool Stale() const { return window_.devicePixelRatioF() != dpr_; }

 private:
  const QWidget& window_;
  bool clipBackground_;
  QHash<QString, QPixmap> cache_;
  qreal dpr_ = 0;
};

// Creates the control of one row of a layout table, named, placed and dressed as the row says.
QWidget* CreateControl(const ControlSpec& row, QWidget* parent, PictureCache& pictures);

// Creates the controls of `rows` in their order on `window`, each child in its parent of the same
// rows; returns them row by row. A screen's rows make the screen on a bare widget.
std::vector<QWidget*> CreateControls(std::span<const ControlSpec> rows, QWidget& window,
                                     PictureCache& pictures);

}  // namespace amorine
