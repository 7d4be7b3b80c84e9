// The cost of one Timer1Timer tick of the main window: idle on the home screen, during a match
// count-up, during a report progress, and the two finishing ticks that fill in the results. Each
// "+paint" variant also lets the event loop paint what the tick changed, which is what a tick
// really costs on screen. The two heart clicks, which compute the result, are measured beside,
// and so is the first click into each screen of a fresh window, up to its painted screen.
//
// Runs headless (QT_QPA_PLATFORM=offscreen unless set); under Xvfb the paints go to the X server.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <memory>

#include "tests/support/window_driver.h"
#include "ui/widgets/fonts.h"
#include "ui/window/main_window.h"

namespace {

using amorine::ScreenMode;
using amorine::harness::Entry;
using amorine::harness::kBudi;
using amorine::harness::kSari;
using amorine::harness::WindowDriver;
using Clock = std::chrono::steady_clock;

// A shown main window with its timer stopped, on the given screen, with plain valid names.
struct Fixture {
  explicit Fixture(ScreenMode screen) : driver(window) {
    window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    window.ShowMessage = [](const QString&, const QString&) {};
    window.Today = [] { return QDate(2024, 2, 29); };
    amorine::harness::ShowAndWait(window);
    if (screen != ScreenMode::Home) driver.EnterScreen(screen);
    if (screen == ScreenMode::Match) driver.EnterMatch(kBudi, kSari, Entry::Inserted);
    if (screen == ScreenMode::Personality) driver.EnterReport(kBudi, Entry::Inserted);
    WindowDriver::Settle();
  }

  TUtama window;
  WindowDriver driver;
};

// Times `body` alone, preparing each iteration with `prepare` outside the clock.
template <class Prepare, class Body>
void Manual(benchmark::State& state, Prepare prepare, Body body) {
  for (auto _ : state) {
    prepare();
    const auto start = Clock::now();
    body();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void Paint(bool paint) {
  if (paint) QApplication::processEvents();
}

void BM_TickIdleHome(benchmark::State& state) {
  Fixture f(ScreenMode::Home);
  const bool paint = state.range(0) != 0;
  Manual(
      state, [] {},
      [&] {
        f.window.Timer1Timer();
        Paint(paint);
      });
}

// The heart of the screen the fixture shows.
const char* Heart(ScreenMode screen) {
  return screen == ScreenMode::Match ? "imgHeart" : "imgTunggal";
}

// Ticks of a run that only animate: the run is started again before the tick that would show
// its result, so every measured tick shows the next value.
void AnimatingTicks(benchmark::State& state, ScreenMode screen) {
  Fixture f(screen);
  const bool paint = state.range(0) != 0;
  f.driver.Click(Heart(screen));
  const int runTicks = f.driver.TickRunToEnd(0);  // the last one shows the result
  int ticks = runTicks;
  Manual(
      state,
      [&] {
        if (ticks + 1 >= runTicks) {
          f.driver.TickRunToEnd(0);
          f.driver.Click(Heart(screen));
          Paint(paint);
          ticks = 0;
        }
        ++ticks;
      },
      [&] {
        f.window.Timer1Timer();
        Paint(paint);
      });
}

// A match count-up of 52.9 %.
void BM_TickMatchCountUp(benchmark::State& state) {
  AnimatingTicks(state, ScreenMode::Match);
}

void BM_TickReportProgress(benchmark::State& state) {
  AnimatingTicks(state, ScreenMode::Personality);
}

// The tick that shows a run's result, each iteration's run ticked up to it beforehand.
void FinishingTick(benchmark::State& state, ScreenMode screen) {
  Fixture f(screen);
  const bool paint = state.range(0) != 0;
  f.driver.Click(Heart(screen));
  const int runTicks = f.driver.TickRunToEnd(0);
  Manual(
      state,
      [&] {
        f.driver.Click(Heart(screen));
        for (int i = 1; i < runTicks; ++i) f.window.Timer1Timer();
        Paint(paint);
      },
      [&] {
        f.window.Timer1Timer();
        Paint(paint);
      });
}

// The match result: text, nine bars and hints, chart, sign captions, focus.
void BM_TickMatchFinish(benchmark::State& state) {
  FinishingTick(state, ScreenMode::Match);
}

// The report: sign caption and both panes filled.
void BM_TickReportFinish(benchmark::State& state) {
  FinishingTick(state, ScreenMode::Personality);
}

void BM_HeartClickMatch(benchmark::State& state) {
  Fixture f(ScreenMode::Match);
  auto* heart = f.driver.Find("imgHeart");
  Manual(
      state, [&] { f.window.setEnabled(true); }, [&] { QTest::mouseClick(heart, Qt::LeftButton); });
}

void BM_HeartClickReport(benchmark::State& state) {
  Fixture f(ScreenMode::Personality);
  auto* heart = f.driver.Find("imgTunggal");
  Manual(
      state, [&] { f.window.setEnabled(true); }, [&] { QTest::mouseClick(heart, Qt::LeftButton); });
}

// Parts of the finishing ticks, to see where their time goes: enabling the whole window again
// (every control hears of it), and filling the two report panes.
void BM_PartWindowEnable(benchmark::State& state) {
  Fixture f(ScreenMode::Personality);
  Manual(
      state, [&] { f.window.setEnabled(false); }, [&] { f.window.setEnabled(true); });
}

void BM_PartPaneFill(benchmark::State& state) {
  Fixture f(ScreenMode::Personality);
  f.driver.Click("imgTunggal");
  f.driver.TickRunToEnd(0);
  auto* zod = f.driver.Find<QPlainTextEdit>("txtZod");
  auto* hariIni = f.driver.Find<QPlainTextEdit>("txtHariIni");
  const QString zodText = zod->toPlainText();
  const QString hariIniText = hariIni->toPlainText();
  Manual(
      state,
      [&] {
        zod->clear();
        hariIni->clear();
      },
      [&] {
        zod->setPlainText(zodText);
        hariIni->setPlainText(hariIniText);
      });
}

// The first click on a toolbar button of a freshly started window, until the screen it enters is
// painted: it must fit in one 25 ms frame. Argument: the button (1 Personality Analyzer, 2 Match
// Indicator, 5 About). The click builds the screen it enters, and that screen only. With moved=1
// the pointer has moved over the window before, as a hand on a mouse does, and that motion made
// the keys, the menus and the history; with moved=0 the click makes them too (a touch, or a click
// that comes without motion).
void BM_FirstClickIntoScreen(benchmark::State& state) {
  const QByteArray name = "imgTombol" + QByteArray::number(static_cast<int>(state.range(0)));
  const bool moved = state.range(1) != 0;
  std::unique_ptr<TUtama> window;
  for (auto _ : state) {
    window.reset();
    window = std::make_unique<TUtama>();
    window->ShowMessage = [](const QString&, const QString&) {};
    // As after start-up: only the home screen is built.
    amorine::harness::ShowAndWait(*window, false);
    QWidget* button = window->findChild<QWidget*>(QLatin1String(name));
    if (moved) {
      // From elsewhere on the window: a motion to where the pointer already is comes to nothing.
      QTest::mouseMove(window.get(), QPoint(256, 300));
      QTest::mouseMove(button);
    }
    QApplication::processEvents();
    const auto start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    window->repaint();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void Ticks(benchmark::internal::Benchmark* b) {
  b->ArgName("paint")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
  b->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TickIdleHome)->Apply(Ticks);
BENCHMARK(BM_TickMatchCountUp)->Apply(Ticks);
BENCHMARK(BM_TickReportProgress)->Apply(Ticks);
BENCHMARK(BM_TickMatchFinish)->Apply(Ticks);
BENCHMARK(BM_TickReportFinish)->Apply(Ticks);
BENCHMARK(BM_PartWindowEnable)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PartPaneFill)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HeartClickMatch)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_HeartClickReport)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstClickIntoScreen)
    ->ArgNames({"button", "moved"})
    ->ArgsProduct({{1, 2, 5}, {1, 0}})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads and records a history; these runs keep theirs apart from the user's.
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
