// Reference window: a borderless heart-shaped Qt Widgets window with text, two edit boxes,
// a date picker and the 25 ms title timer; the yardstick for start-up, memory and idle cost.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QDateEdit;

class HeartWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HeartWindow(QWidget* parent = nullptr);

  // The window's mask: 46-vertex polygon (odd-even) united with two 25x25 circles.
  static QRegion heartRegion();

 private slots:
  void onTick();

 private:
  QTimer m_timer;
  int m_tick = 0;
  QString m_title;
  // Benchmark hooks, read once from the environment.
  bool m_logTicks =
      false;            // BENCH_TICK_LOG=1: print one monotonic timestamp (ns) per tick to stderr
  int m_quitAfter = 0;  // BENCH_QUIT_AFTER=N: quit after N ticks (0 = never)
};
