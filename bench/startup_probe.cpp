// Start-up as the program does it, up to the window's first paint, and then out: for counting
// what start-up costs with a tool that is indifferent to the machine's load, e.g.
//   valgrind --tool=callgrind build/bench/startup_probe
// which counts instructions rather than time. With --settle SECONDS it stays that long after the
// first paint instead, prints its resident and proportional memory (KiB) and ends.
//
// Keep the steps before show() in step with app/main.cpp.
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/session_bus.h"
#include "bench/measuring.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pictures.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_texts.h"
#include "ui/window/window_icon.h"

namespace {

// Ends the process once the window's first paint has gone to the screen: the exit is posted as
// the paint begins, so it runs as soon as the paint and its flush are done, before anything the
// paint itself posts.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(double settle) : settle_(settle) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      const double settle = settle_;
      QTimer::singleShot(0, [settle] {
        if (settle <= 0) {
          std::fflush(stdout);
          _exit(0);
        }
        QTimer::singleShot(static_cast<int>(settle * 1000), [] {
          const amorine::bench::Memory memory = amorine::bench::CurrentMemory();
          std::printf("rss %ld pss %ld\n", memory.rssKiB, memory.pssKiB);
          std::fflush(stdout);
          _exit(0);
        });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  double settle_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  double settle = 0;
  if (argc == 3 && std::string_view(argv[1]) == "--settle") settle = std::atof(argv[2]);
  amorine::bench::OffscreenUnlessDisplayed();
  amorine::StartConnectingToSessionBus(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
  QApplication app(argc, argv);
  amorine::StartReadingFontConfiguration();
  amorine::FinishConnectingToSessionBus();
  QAccessible::isActive();
  QApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  QGuiApplication::setDesktopFileName(QStringLiteral("id.tarvenko.kalandra_amorine"));
  amorine::InstallFontSubstitutions();
  amorine::InstallQtTexts();
  amorine::SetWindowIconAfterFirstPaint(QIcon(amorine::LoadPicture(QStringLiteral("app_icon"))));

  TUtama utama;
  TfrmEaster frmEaster(&utama);
  utama.SetCreditsDialog(&frmEaster);
  FirstPaint firstPaint(settle);
  // Installed last, so it sees the first paint before the icon's watcher does, and the exit is
  // posted ahead of handing over the icon.
  app.installEventFilter(&firstPaint);
  utama.CentreOnScreen();
  utama.show();
  return QApplication::exec();
}
