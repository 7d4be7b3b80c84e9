#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include "ui/widgets/mouse_routing.h"

namespace amorine {

// A label that does not size itself: transparent (only its text is painted) or opaque (its box
// is filled with its colour first).
class TextLabel : public MouseForwarding<QLabel> {
  Q_OBJECT

 public:
  explicit TextLabel(QWidget* parent);

  void SetFontColor(const QColor& color);
  QColor FontColor() const;
  void SetFillColor(const QColor& color);  // makes the label opaque

  // A thin ring of this colour around each letter keeps light text readable on a light ground
  // without a box behind it; an invalid colour (the default) draws the text plainly. The ring
  // follows one-line text only; wrapped labels are drawn plainly.
  void SetHaloColor(const QColor& color);
  QColor HaloColor() const { return halo_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor halo_;
};
// Gives every tool tip of the program the window's look: white text in `font` on deep rose with a
// thin light border, in place of the desktop's pale yellow.
void InstallToolTipLook(const QFont& font);

// A tool tip that shows `text` as it is, wrapped as long tips are. Qt takes a tip for markup
// wherever Qt::mightBeRichText guesses so, and a path or name may look like markup.
QString PlainToolTip(const QString& text);

}  // namespace amorine
