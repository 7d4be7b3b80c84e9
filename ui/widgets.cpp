#include "widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

namespace amorine {
namespace {

// The classic 3D frame colours of the desktop the window was designed on.
const QColor kHighlight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// The deep rose of the labels' halos, behind the tool tips' white text.
const QColor kDeepRose(122, 15, 88);

// Pen width of a label's halo; half of it lies outside the letters, under the fill's edge.
constexpr qreal kHaloPen = 2.5;

MouseArgs ArgsOf(const QMouseEvent& event, Qt::MouseButton button) {
  const QPoint pos = event.position().toPoint();
  return MouseArgs{button, event.buttons(), pos.x(), pos.y()};
}

// Pictures and labels as a screen reader sees them. One that reacts to a click (or, like the
// boy/girl pictures, to a press alone) is a button whose press action runs the same handlers as a
// left click, in the same order. The interface is made when the control is created, before its
// handlers are wired, so it looks at them each time it is asked.
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* widget, const MouseHandlers& handlers, QAccessible::Role plainRole)
      : QAccessibleWidget(widget, plainRole), handlers_(handlers), plainRole_(plainRole) {}

  QAccessible::Role role() const override { return Pressable() ? QAccessible::Button : plainRole_; }

  QString text(QAccessible::Text t) const override {
    QString value = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && value.isEmpty()) {
      if (auto* label = qobject_cast<const QLabel*>(widget())) value = label->text();
    }
    return value;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !Pressable()) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    if (!CanBeClicked(*widget())) return;
    const QPoint centre = widget()->rect().center();
    MouseArgs args{Qt::LeftButton, Qt::LeftButton, centre.x(), centre.y()};
    if (handlers_.down) handlers_.down(args);
    if (handlers_.click) handlers_.click();
    args.buttons = Qt::NoButton;
    if (handlers_.up) handlers_.up(args);
  }

 private:
  // A press alone counts unless the control also follows the mouse (the background drags).
  bool Pressable() const { return bool(handlers_.click) || (handlers_.down && !handlers_.move); }

  const MouseHandlers& handlers_;
  QAccessible::Role plainRole_;
};

QAccessibleInterface* AccessibleControlFactory(const QString&, QObject* object) {
  if (auto* picture = qobject_cast<PictureBox*>(object)) {
    return new AccessibleControl(picture, picture->Handlers(), QAccessible::Graphic);
  }
  if (auto* label = qobject_cast<TextLabel*>(object)) {
    return new AccessibleControl(label, label->Handlers(), QAccessible::StaticText);
  }
  return nullptr;
}

}  // namespace

void InstallToolTipLook(const QFont& font) {
  // The common style draws the tip's thin border in the text colour: white on deep rose, which
  // stands out on the pinks of the window and on the black around the heart alike.
  QPalette look = QToolTip::palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    look.setColor(group, QPalette::ToolTipBase, kDeepRose);
    look.setColor(group, QPalette::ToolTipText, Qt::white);
  }
  QToolTip::setPalette(look);
  QToolTip::setFont(font);
}

bool CanBeClicked(const QWidget& control) {
  if (!control.isVisible() || !control.isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == control.window();
}

void InstallAccessibleButtons() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControlFactory);
    return true;
  }();
  (void)installed;
}

void MouseRouter::Press(QMouseEvent& event) {
  event.accept();
  if (event.button() == Qt::LeftButton) leftPressed_ = true;
  if (handlers.down) handlers.down(ArgsOf(event, event.button()));
}

void MouseRouter::DoubleClick(QMouseEvent& event) {
  // As on the desktop the program was designed on: a double-click is one click, not two.
  event.accept();
  leftPressed_ = false;
  if (handlers.down) handlers.down(ArgsOf(event, event.button()));
}

void MouseRouter::Release(const QWidget& control, QMouseEvent& event) {
  event.accept();
  if (event.button() == Qt::LeftButton) {
    const bool inside = control.rect().contains(event.position().toPoint());
    const bool wasPressed = leftPressed_;
    leftPressed_ = false;
    if (wasPressed && inside && handlers.click) handlers.click();
  }
  if (handlers.up) handlers.up(ArgsOf(event, event.button()));
}

void MouseRouter::Move(QMouseEvent& event) {
  event.accept();
  if (handlers.move) handlers.move(ArgsOf(event, Qt::NoButton));
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(const QString& name, const QPixmap& pixmap) {
  if (pixmap_.cacheKey() == pixmap.cacheKey() && name_ == name) return;
  name_ = name;
  pixmap_ = pixmap;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (stretched_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap_);
  } else {
    painter.drawPixmap(0, 0, pixmap_);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  router_.Press(*event);
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  router_.DoubleClick(*event);
}
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  router_.Release(*this, *event);
}
void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  router_.Move(*event);
}

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextLabel::SetHaloColor(const QColor& color) {
  if (halo_ == color) return;
  halo_ = color;
  update();
}

void TextLabel::paintEvent(QPaintEvent* event) {
  const QString caption = text();
  if (!halo_.isValid() || wordWrap() || caption.isEmpty() || caption.contains(QLatin1Char('\n'))) {
    QLabel::paintEvent(event);
    return;
  }
  // Laid out as QLabel lays out one line, so the letters stand where they would without a halo.
  const QRectF box = contentsRect();
  const QFontMetricsF metrics(font());
  const qreal advance = metrics.horizontalAdvance(caption);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  qreal x = box.left();
  if (align & Qt::AlignHCenter) {
    x += (box.width() - advance) / 2;
  } else if (align & Qt::AlignRight) {
    x += box.width() - advance;
  }
  qreal baseline = box.top() + metrics.ascent();
  if (align & Qt::AlignVCenter) {
    baseline += (box.height() - metrics.height()) / 2;
  } else if (align & Qt::AlignBottom) {
    baseline += box.height() - metrics.height();
  }
  QPainterPath letters;
  letters.addText(QPointF(x, baseline), font(), caption);

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(letters, QPen(halo_, kHaloPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(letters, palette().color(foregroundRole()));
}

void TextLabel::SetFontColor(const QColor& color) {
  if (FontColor() == color) return;
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, color);
  setPalette(pal);
}

QColor TextLabel::FontColor() const {
  return palette().color(QPalette::WindowText);
}

void TextLabel::SetFillColor(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  setAutoFillBackground(true);
}

void TextLabel::mousePressEvent(QMouseEvent* event) {
  router_.Press(*event);
}
void TextLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  router_.DoubleClick(*event);
}
void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
  router_.Release(*this, *event);
}
void TextLabel::mouseMoveEvent(QMouseEvent* event) {
  router_.Move(*event);
}

void DrawFrame3D(QPainter& painter, const QRect& rect, const QColor& topLeft,
                 const QColor& bottomRight) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const int l = rect.left();
  const int t = rect.top();
  const int r = rect.right();
  const int b = rect.bottom();
  painter.fillRect(QRect(l, t, rect.width(), 1), topLeft);
  painter.fillRect(QRect(l, t, 1, rect.height()), topLeft);
  painter.fillRect(QRect(l, b, rect.width(), 1), bottomRight);
  painter.fillRect(QRect(r, t, 1, rect.height()), bottomRight);
  // The corners where the two colours meet belong to the darker sides, as on the desktop.
  painter.fillRect(QRect(r, t, 1, 1), bottomRight);
  painter.fillRect(QRect(l, b, 1, 1), bottomRight);
}

Bevel::Bevel(Shape shape, BevelStyle style, QWidget* parent)
    : QWidget(parent), shape_(shape), style_(style) {}

void Bevel::SetStyle(BevelStyle style) {
  if (style_ == style) return;
  style_ = style;
  update();
}

void Bevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool lowered = style_ == BevelStyle::Lowered;
  const QColor& first = lowered ? kShadow : kHighlight;
  const QColor& second = lowered ? kHighlight : kShadow;
  if (shape_ == Shape::Line) {
    // An etched rule: a dark line over a light one (or the reverse when raised).
    painter.fillRect(QRect(0, 0, width(), 1), first);
    painter.fillRect(QRect(0, 1, width(), 1), second);
  } else {
    DrawFrame3D(painter, rect(), first, second);
  }
}

ShapeBox::ShapeBox(bool rounded, const QColor& fill, const QColor& pen, int penWidth,
                   QWidget* parent)
    : QWidget(parent), rounded_(rounded), fill_(fill), pen_(pen), penWidth_(penWidth) {}

void ShapeBox::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  const qreal half = penWidth_ / 2.0;
  const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
  painter.setPen(penWidth_ > 0 ? QPen(pen_, penWidth_) : QPen(Qt::NoPen));
  painter.setBrush(fill_);
  if (rounded_) {
    // Corner ellipses a quarter of the shorter side across, as the classic rounded shape has.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = std::min(width(), height()) / 4 / 2.0;
    painter.drawRoundedRect(box, radius, radius);
  } else {
    painter.drawRect(box);
  }
}

Panel::Panel(PanelBevel outer, PanelBevel inner, const QColor& color, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
  setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect frame = rect();
  for (const PanelBevel bevel : {outer_, inner_}) {
    if (bevel == PanelBevel::None) continue;
    const bool lowered = bevel == PanelBevel::Lowered;
    DrawFrame3D(painter, frame, lowered ? kShadow : kHighlight, lowered ? kHighlight : kShadow);
    frame.adjust(1, 1, -1, -1);
  }
}

// A narrow scroll bar in the window's pinks; the desktop's own grey one looks foreign on them.
// A style sheet draws no arrow it has no picture for, hence the two small drawings.
constexpr const char* kPaneScrollBarStyle = R"(
QScrollBar:vertical {
  background: #f8b4e4; width: 11px; margin: 11px 0; border: none; border-left: 1px solid #ee92d3;
}
QScrollBar::handle:vertical {
  background: #fe81e8; border: 1px solid #b8287f; border-radius: 3px; min-height: 8px; margin: 1px;
}
QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background: #f05cd2; }
QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical {
  background: #fbc6ec; border: none; border-left: 1px solid #ee92d3; height: 11px;
  subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical { subcontrol-position: top; }
QScrollBar::add-line:vertical { subcontrol-position: bottom; }
QScrollBar::sub-line:vertical:pressed, QScrollBar::add-line:vertical:pressed { background: #fe81e8; }
QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 8px; height: 5px; }
QScrollBar::up-arrow:vertical { image: url(:/pane_arrow_up.svg); }
QScrollBar::down-arrow:vertical { image: url(:/pane_arrow_down.svg); }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
  verticalScrollBar()->setStyleSheet(QLatin1String(kPaneScrollBarStyle));
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Selecting with the keyboard moves a cursor, but nothing can be typed, so none is drawn.
  setCursorWidth(0);
  setUndoRedoEnabled(false);
  // The report panes are three lines high; the default margin would cut the third line.
  document()->setDocumentMargin(2);
}

void TextPane::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace amorine
