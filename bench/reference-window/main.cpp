#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "heartwindow.h"

namespace {

// BENCH_QUIT_AT_FIRST_PAINT=1: ends once the first paint has gone to the screen, as the
// program's bench/startup_probe does, so that callgrind counts the same stretch of both.
class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { _exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FirstPaintExit firstPaint;
  if (qEnvironmentVariableIntValue("BENCH_QUIT_AT_FIRST_PAINT") != 0) {
    app.installEventFilter(&firstPaint);
  }
  HeartWindow w;
  w.show();
  return QApplication::exec();
}
