#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "ui/widgets/mouse_routing.h"

namespace amorine {

// A picture shown unscaled at the top-left corner of a box whose size the layout fixes, or
// stretched to the box. Pressed and released looks are copies of other pictures' pixmaps, which
// Qt shares implicitly, so swapping a look renders nothing.
class PictureBox : public MouseForwarding<QWidget> {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent);

  // `name` is the picture the pixmap was made from, kept so the window can render it again for
  // a screen of another pixel density.
  void SetPicture(const QString& name, const QPixmap& pixmap);
  void CopyPictureFrom(const PictureBox& other) { SetPicture(other.name_, other.pixmap_); }
  const QString& PictureName() const { return name_; }
  const QPixmap& Pixmap() const { return pixmap_; }

  // How the window prepares pictures for this control: scaled to the box, or with the colour of
  // the bottom-left pixel left out.
  void SetStretched(bool stretched) { stretched_ = stretched; }
  bool Stretched() const { return stretched_; }
  void SetKeyed(bool keyed) { keyed_ = keyed; }
  bool Keyed() const { return keyed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  QPixmap pixmap_;
  bool stretched_ = false;
  bool keyed_ = false;
};

// The looks of a picture button: the pressed copy of its picture while a mouse button is held,
// the released copy after.
inline void PictureButtonMouseDown(PictureBox* button, const PictureBox* pressed) {
  button->CopyPictureFrom(*pressed);
}
inline void PictureButtonMouseUp(PictureBox* button, const PictureBox* released) {
  button->CopyPictureFrom(*released);
}
}  // namespace amorine
