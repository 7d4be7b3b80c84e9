#include "ui/window/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace amorine {
namespace {

// Watches every event until the first paint, then steps aside. Qt hands a window's icon to the
// window system twice while it creates the window (a 256-pixel icon is a quarter of a megabyte
// each time); given afterwards, it goes once, to the windows already there.
class IconAfterFirstPaint final : public QObject {
 public:
  IconAfterFirstPaint(const QIcon& icon, QObject* parent) : QObject(parent), icon_(icon) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QCoreApplication::instance()->removeEventFilter(this);
      // Posted, so it runs once this paint has gone to the screen.
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(icon_);
        deleteLater();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QIcon icon_;
};

}  // namespace

void SetWindowIconAfterFirstPaint(const QIcon& icon) {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new IconAfterFirstPaint(icon, app));
}

}  // namespace amorine
