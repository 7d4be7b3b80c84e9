// The real interval of the window's 25 ms timer with the real event loop: the main window as the
// program creates it, its timer "Timer1" found by name and each timeout stamped with a steady
// clock. Two rounds of 400 ticks: idle on the home screen, and with match runs and reports
// animating one after another (the heart clicked again as soon as a run ends), so the ticks pay
// for painting the count-up and the progress bar.
//
// Usage: tick_interval [TICKS]   (under Xvfb or any display; offscreen when none is set)
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

#include "bench/measuring.h"
#include "tests/support/window_driver.h"
#include "ui/widgets/fonts.h"
#include "ui/window/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using amorine::harness::Entry;
using amorine::harness::WindowDriver;

struct Figures {
  double mean = 0;
  double worst = 0;
  double best = 0;
  double p99 = 0;
  double deviation = 0;
};

Figures Summarise(const std::vector<Clock::time_point>& stamps) {
  std::vector<double> ms;
  for (std::size_t i = 1; i < stamps.size(); ++i) {
    ms.push_back(std::chrono::duration<double, std::milli>(stamps[i] - stamps[i - 1]).count());
  }
  Figures f;
  f.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  f.worst = *std::max_element(ms.begin(), ms.end());
  f.best = *std::min_element(ms.begin(), ms.end());
  double squares = 0;
  for (double v : ms) squares += (v - f.mean) * (v - f.mean);
  f.deviation = std::sqrt(squares / static_cast<double>(ms.size()));
  std::sort(ms.begin(), ms.end());
  f.p99 = ms[ms.size() * 99 / 100];
  return f;
}

// Stamps `ticks` timeouts of the timer (one more stamp than intervals), calling `afterTick` after
// each, then leaves the event loop.
std::vector<Clock::time_point> Record(QTimer& timer, int ticks, std::function<void()> afterTick) {
  std::vector<Clock::time_point> stamps;
  stamps.reserve(static_cast<std::size_t>(ticks) + 1);
  QEventLoop loop;
  const QMetaObject::Connection connection = QObject::connect(&timer, &QTimer::timeout, [&] {
    stamps.push_back(Clock::now());
    if (stamps.size() > static_cast<std::size_t>(ticks)) {
      loop.quit();
      return;
    }
    afterTick();
  });
  loop.exec();
  QObject::disconnect(connection);
  return stamps;
}

void Print(const char* label, const Figures& f) {
  std::printf("%-34s mean %7.3f ms (%+.2f %%)  worst %7.3f  p99 %7.3f  best %7.3f  sd %.3f\n",
              label, f.mean, (f.mean / 25.0 - 1.0) * 100.0, f.worst, f.p99, f.best, f.deviation);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int ticks = argc > 1 ? std::atoi(argv[1]) : 400;
  amorine::bench::OffscreenUnlessDisplayed();
  // The window reads and records a history; these runs keep theirs apart from the user's.
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  amorine::harness::ProgramWindows program;
  TUtama& window = program.window;
  auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
  std::printf("platform %s, timer interval %d ms, %d ticks a round\n",
              qPrintable(QGuiApplication::platformName()), timer->interval(), ticks);

  // Settle first: fonts, pictures and the first paints.
  Record(*timer, 40, [] {});
  Print("idle on the home screen", Summarise(Record(*timer, ticks, [] {})));

  WindowDriver driver(window);
  driver.EnterScreen(amorine::ScreenMode::Match);
  driver.EnterMatch(amorine::harness::kBudi, amorine::harness::kSari, Entry::Inserted);
  driver.Click("imgHeart");
  Print("match count-up running", Summarise(Record(*timer, ticks, [&] {
          if (window.isEnabled()) driver.Click("imgHeart");
        })));

  driver.EnterScreen(amorine::ScreenMode::Personality);
  driver.EnterReport(amorine::harness::kBudi, Entry::Inserted);
  driver.Click("imgTunggal");
  Print("report progress running", Summarise(Record(*timer, ticks, [&] {
          if (window.isEnabled()) driver.Click("imgTunggal");
        })));
  return 0;
}
