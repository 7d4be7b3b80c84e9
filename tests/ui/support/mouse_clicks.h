#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

// A double-click at `at` in the order Qt delivers it: press, release, then the second press as a
// double-click event, release.
inline void DoubleClickAt(QWidget* control, QPoint at) {
  QTest::mousePress(control, Qt::LeftButton, {}, at);
  QTest::mouseRelease(control, Qt::LeftButton, {}, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, control->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(control, &second);
  QTest::mouseRelease(control, Qt::LeftButton, {}, at);
}

// A mouse button by name, for test failures.
inline const char* ButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return "left button";
    case Qt::RightButton:
      return "right button";
    case Qt::MiddleButton:
      return "middle button";
    default:
      return "another button";
  }
}
