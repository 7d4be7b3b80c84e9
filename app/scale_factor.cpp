#include "app/scale_factor.h"

#include <QtGui/private/qhighdpiscaling_p.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "ui/widgets/window_shape.h"

namespace amorine {
namespace {

constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";

void Say(const std::string& line) {
  std::fprintf(stderr, "kalandra-amorine: %s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace

void KeepScaleFactorAtLeastOne() {
  if (!qEnvironmentVariableIsSet(kScaleFactor)) return;
  const std::string note = ScaleFactorBelowOneText(qgetenv(kScaleFactor).toStdString());
  if (note.empty()) return;
  Say(note);
  qputenv(kScaleFactor, "1");
}

void FitScaleFactorToScreen(const QSize& size) {
  bool number = false;
  const double asked = qEnvironmentVariable(kScaleFactor).toDouble(&number);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!number || screen == nullptr) return;
  const double used = ScaleFactorToFit(asked, screen->availableGeometry().size(), size);
  if (used == asked) return;
  QHighDpiScaling::setGlobalFactor(used);
  Say(ScaleFactorLoweredText(asked, used));
}

}  // namespace amorine
