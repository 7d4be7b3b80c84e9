#pragma once

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace amorine {

enum class BevelStyle { Lowered, Raised };

// A 1-pixel 3D frame around a box, or an etched 2-pixel line.
class Bevel : public QWidget {
  Q_OBJECT

 public:
  enum class Shape { Box, Line };
  Bevel(Shape shape, BevelStyle style, QWidget* parent);

  void SetStyle(BevelStyle style);
  BevelStyle Style() const { return style_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Shape shape_;
  BevelStyle style_;
};

// A filled rectangle or rounded rectangle with an outline.
class ShapeBox : public QWidget {
  Q_OBJECT

 public:
  ShapeBox(bool rounded, const QColor& fill, const QColor& pen, int penWidth, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool rounded_;
  QColor fill_;
  QColor pen_;
  int penWidth_;
};

enum class PanelBevel { None, Lowered, Raised };

// A coloured container with optional outer and inner 1-pixel bevels.
class Panel : public QWidget {
  Q_OBJECT

 public:
  Panel(PanelBevel outer, PanelBevel inner, const QColor& color, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PanelBevel outer_;
  PanelBevel inner_;
};

// Draws a 1-pixel 3D frame inside `rect`: `topLeft` on the top and left edges, `bottomRight` on
// the others.
void DrawFrame3D(QPainter& painter, const QRect& rect, const QColor& topLeft,
                 const QColor& bottomRight);

}  // namespace amorine
