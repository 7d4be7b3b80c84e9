// Memory of the program after start-up and after many runs: the main window and the credits
// dialog as the program creates them, shown, with the real timer. After two seconds of the event
// loop the resident (RSS) and proportional (PSS) set sizes are taken; then RUNS match runs and
// RUNS reports (default 1000 each) go through the window with changing names and dates, the timer
// ticked by hand and every tick painted; after two more seconds of the loop the sizes are taken
// again.
//
// Usage: run_memory [RUNS]   (under Xvfb or any display; offscreen when none is set)
// Prints "startup RSS PSS" and "after-runs RSS PSS" lines in KiB, which measure_desktop.py reads.
#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/measuring.h"
#include "tests/support/window_driver.h"
#include "ui/widgets/fonts.h"
#include "ui/window/main_window.h"

namespace {

using amorine::bench::CurrentMemory;
using amorine::bench::Memory;
using amorine::harness::Entry;
using amorine::harness::Selection;
using amorine::harness::WindowDriver;

void RunLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

const char* const kFirstNames[] = {"Budi", "Sari", "Ani", "Joko", "Dewi", "Rina", "Agus", "Tono"};
const char* const kLastNames[] = {"Santoso", "Wijaya", "Lestari", "Pratama", "Kusuma", "Hidayat"};

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
  amorine::bench::OffscreenUnlessDisplayed();
  // The window reads and records a history; these runs keep theirs apart from the user's.
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  amorine::harness::ProgramWindows program;
  TUtama& window = program.window;
  RunLoopFor(2000);
  const Memory startup = CurrentMemory();
  std::printf("startup %ld %ld\n", startup.rssKiB, startup.pssKiB);
  std::fflush(stdout);

  auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
  timer->stop();
  WindowDriver driver(window);
  const auto name = [](int i, int salt) {
    return QString::fromLatin1(kFirstNames[(i + salt) % 8]) + QLatin1Char(' ') +
           QString::fromLatin1(kLastNames[(i * 7 + salt) % 6]);
  };
  driver.EnterScreen(amorine::ScreenMode::Match);
  for (int i = 0; i < runs; ++i) {
    driver.EnterMatch(
        {name(i, 0), QString::fromLatin1(kFirstNames[i % 8]), QDate(1950, 1, 1).addDays(i * 37)},
        {name(i, 3), QString::fromLatin1(kFirstNames[(i + 3) % 8]),
         QDate(1955, 6, 1).addDays(i * 53)},
        Entry::Inserted);
    driver.Click("imgHeart");
    driver.TickRunToEnd(1);
  }
  driver.EnterScreen(amorine::ScreenMode::Personality);
  for (int i = 0; i < runs; ++i) {
    const Selection selection =
        i % 2 != 0 ? Selection::Kept : (i % 4 == 0 ? Selection::Girl : Selection::Boy);
    driver.EnterReport({name(i, 1), QString::fromLatin1(kFirstNames[(i + 1) % 8]),
                        QDate(1950, 1, 1).addDays(i * 41)},
                       Entry::Inserted, selection);
    driver.Click("imgTunggal");
    driver.TickRunToEnd(1);
  }
  WindowDriver::Settle();
  timer->start();
  RunLoopFor(2000);
  const Memory after = CurrentMemory();
  std::printf("after-runs %ld %ld\n", after.rssKiB, after.pssKiB);
  std::printf("(%d match runs and %d reports; heap in use %zu KiB)\n", runs, runs,
              mallinfo2().uordblks / 1024);
  return 0;
}
