#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <functional>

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

// The mouse events of a control that reacts to the mouse, routed to its handlers. The picture and
// the label share this one routing.
template <class Base>
class MouseForwarding : public Base {
 public:
  using Base::Base;

  MouseHandlers& Handlers() { return router_.handlers; }

 protected:
  void mousePressEvent(QMouseEvent* event) override { router_.Press(*event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { router_.DoubleClick(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { router_.Release(*this, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { router_.Move(*event); }

 private:
  MouseRouter router_;
};

}  // namespace amorine
