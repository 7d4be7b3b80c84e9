#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace amorine {

// What a mouse handler learns: the button that changed (Qt::NoButton for a move), the buttons held
// after the event (the shift state), and the position inside the control.
struct MouseArgs {
  Qt::MouseButton button = Qt::NoButton;
  Qt::MouseButtons buttons;
  int x = 0;
  int y = 0;
};

// Handlers of a control that reacts to the mouse; an empty one is skipped. A press of the left
// button that is released inside the control is a click; the click runs before the up handler.
// The second press of a double-click runs the down handler but makes no click on its release.
struct MouseHandlers {
  std::function<void(const MouseArgs&)> down;
  std::function<void(const MouseArgs&)> up;
  std::function<void(const MouseArgs&)> move;
  std::function<void()> click;
};

// Routes Qt's mouse events of one control to its handlers, keeping track of whether a left press
// began inside it so that only a press and release make a click.
class MouseRouter {
 public:
  MouseHandlers handlers;

  void Press(QMouseEvent& event);
  void DoubleClick(QMouseEvent& event);
  void Release(const QWidget& control, QMouseEvent& event);
  void Move(QMouseEvent& event);

 private:
  bool leftPressed_ = false;
};

// A picture shown unscaled at the top-left corner of a box whose size the layout fixes, or
// stretched to the box. Pressed and released looks are copies of other pictures' pixmaps, which
// Qt shares implicitly, so swapping a look renders nothing.
class PictureBox : public QWidget {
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

  MouseHandlers& Handlers() { return router_.handlers; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString name_;
  QPixmap pixmap_;
  bool stretched_ = false;
  bool keyed_ = false;
  MouseRouter router_;
};

// A label that does not size itself: transparent (only its text is painted) or opaque (its box
// is filled with its colour first).
class TextLabel : public QLabel {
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

  MouseHandlers& Handlers() { return router_.handlers; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QColor halo_;
  MouseRouter router_;
};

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

// A read-only pane of plain text lines with a vertical scroll bar. Text can be selected with the
// mouse and the keyboard, but no insertion caret is shown. The Enter key is not taken as input,
// so it goes on to the window.
class TextPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextPane(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Lets screen readers see pictures and labels that react to a click as buttons, which they can
// press. Call once; later calls do nothing.
void InstallAccessibleButtons();

// Gives every tool tip of the program the window's look: white text in `font` on deep rose with a
// thin light border, in place of the desktop's pale yellow.
void InstallToolTipLook(const QFont& font);

// Whether a mouse click could reach `control` now: it is shown, it and its window are enabled,
// and no other window holds the input modally. Presses that do not come from the mouse (a screen
// reader's, a shortcut's) act only then.
bool CanBeClicked(const QWidget& control);

// Draws a 1-pixel 3D frame inside `rect`: `topLeft` on the top and left edges, `bottomRight` on
// the others.
void DrawFrame3D(QPainter& painter, const QRect& rect, const QColor& topLeft,
                 const QColor& bottomRight);

}  // namespace amorine
