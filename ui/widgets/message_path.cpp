#include "ui/widgets/message_path.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

namespace amorine {
namespace {

// The widest a path may be in a message box, in pixels, and no more than half the screen: Qt's
// message box keeps to about that width while its lines fit, and grows to the whole screen if not.
constexpr int kWidestPathInMessage = 480;

}  // namespace

QString PathForMessage(const QString& path, const QScreen* screen) {
  const QScreen* shownOn = screen != nullptr ? screen : QGuiApplication::primaryScreen();
  int width = kWidestPathInMessage;
  if (shownOn != nullptr) width = std::min(width, shownOn->availableGeometry().width() / 2);
  const QFontMetrics metrics(QApplication::font("QMessageBox"));
  return metrics.elidedText(QDir::toNativeSeparators(path), Qt::ElideMiddle, width);
}

}  // namespace amorine
