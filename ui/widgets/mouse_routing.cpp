#include "ui/widgets/mouse_routing.h"

namespace amorine {
namespace {

MouseArgs ArgsOf(const QMouseEvent& event, Qt::MouseButton button) {
  const QPoint pos = event.position().toPoint();
  return MouseArgs{button, event.buttons(), pos.x(), pos.y()};
}

}  // namespace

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

}  // namespace amorine
