// The yardstick for the program's start-up, memory and idle cost: the least a Qt window with
// the same size, the same heart mask and the same 25 ms title timer can do.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "window_shape.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setFixedSize(512, 460);
  window.setMask(amorine::BuildWindowRegion());
  window.setWindowTitle(QStringLiteral("Kalandra Amorine 2.5 - by Tarvenko - "));
  window.move(window.screen()->availableGeometry().center() - window.rect().center());

  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  int tick = 0;
  QObject::connect(&timer, &QTimer::timeout, &window, [&] {
    tick = tick == 4 ? 0 : tick + 1;
    if (tick == 0) {
      QString title = window.windowTitle();
      title.append(title.front()).remove(0, 1);
      window.setWindowTitle(title);
    }
  });
  timer.start(25);
  window.show();
  return app.exec();
}
