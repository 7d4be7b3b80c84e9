#include "heartwindow.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPolygon>
#include <QRegion>
#include <cstdio>
#include <ctime>

namespace {
// Left half of the outline, vertices k = 1..23. Vertex k = 24..46 is (511 - x, y) of vertex 47 - k.
constexpr int kLeftHalf[23][2] = {
    {254, 459}, {132, 372}, {83, 334}, {55, 306}, {25, 261}, {17, 244}, {9, 221},  {3, 188},
    {0, 157},   {1, 122},   {5, 102},  {10, 90},  {29, 60},  {53, 35},  {74, 20},  {104, 6},
    {142, 0},   {167, 0},   {190, 4},  {212, 12}, {228, 19}, {242, 28}, {254, 41},
};

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}
}  // namespace

QRegion HeartWindow::heartRegion() {
  QPolygon poly;
  poly.reserve(46);
  for (const auto& v : kLeftHalf) poly << QPoint(v[0], v[1]);
  for (int k = 24; k <= 46; ++k) {
    const auto& v = kLeftHalf[47 - k - 1];
    poly << QPoint(511 - v[0], v[1]);
  }
  QRegion r(poly, Qt::OddEvenFill);
  r += QRegion(QRect(QPoint(458, 10), QSize(25, 25)), QRegion::Ellipse);
  r += QRegion(QRect(QPoint(485, 10), QSize(25, 25)), QRegion::Ellipse);
  return r;
}

HeartWindow::HeartWindow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Window) {
  setFixedSize(512, 460);
  setMask(heartRegion());

  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 182, 193));  // light pink
  setPalette(pal);
  setAutoFillBackground(true);

  auto* title = new QLabel(QStringLiteral("Heart reference"), this);
  title->setObjectName(QStringLiteral("titleLabel"));
  title->setGeometry(180, 60, 160, 24);
  title->setAlignment(Qt::AlignCenter);
  title->setToolTip(QStringLiteral("Reference title label"));

  auto* l1 = new QLabel(QStringLiteral("Your name:"), this);
  l1->setObjectName(QStringLiteral("nameLabel1"));
  l1->setGeometry(100, 110, 100, 22);
  auto* e1 = new QLineEdit(this);
  e1->setObjectName(QStringLiteral("nameEdit1"));
  e1->setGeometry(210, 110, 200, 22);

  auto* l2 = new QLabel(QStringLiteral("Partner:"), this);
  l2->setObjectName(QStringLiteral("nameLabel2"));
  l2->setGeometry(100, 140, 100, 22);
  auto* e2 = new QLineEdit(this);
  e2->setObjectName(QStringLiteral("nameEdit2"));
  e2->setGeometry(210, 140, 200, 22);

  auto* l3 = new QLabel(QStringLiteral("Date:"), this);
  l3->setObjectName(QStringLiteral("dateLabel"));
  l3->setGeometry(100, 170, 100, 22);
  auto* d = new QDateEdit(QDate(2000, 1, 1), this);
  d->setObjectName(QStringLiteral("dateEdit"));
  d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  d->setCalendarPopup(true);
  d->setGeometry(210, 170, 200, 22);

  m_logTicks = qEnvironmentVariableIntValue("BENCH_TICK_LOG") != 0;
  m_quitAfter = qEnvironmentVariableIntValue("BENCH_QUIT_AFTER");

  m_title = QStringLiteral("Heart reference marquee -- ");
  setWindowTitle(m_title);

  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(25);
  connect(&m_timer, &QTimer::timeout, this, &HeartWindow::onTick);
  m_timer.start();
}

void HeartWindow::onTick() {
  ++m_tick;
  if (m_logTicks) std::fprintf(stderr, "TICK %d %lld\n", m_tick, monotonicNs());
  if (m_tick % 5 == 0) {
    // Marquee: move the first character to the end.
    m_title = m_title.mid(1) + m_title.left(1);
    setWindowTitle(m_title);
  }
  if (m_quitAfter > 0 && m_tick >= m_quitAfter) QApplication::quit();
}
