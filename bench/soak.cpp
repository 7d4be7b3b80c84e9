// Soak: many match runs and reports driven through the main window with random names (valid and
// not) and random dates, the timer ticked by hand. After every run the window must be enabled
// again and show exactly what the engine and the report builder give for what the boxes hold;
// after a warm-up the memory must stay flat.
//
// Usage: soak [RUNS] [--seed N] [--warm-up N] [--growth-kib N] [--heap-growth-kib N]
//   RUNS match runs and RUNS reports that go through (default 10000 each; attempts refused for a
//   short name come on top); the seed is random unless given and is printed either way. A warm-up
//   of --warm-up runs of each (default a tenth of RUNS, and at least 1000) comes first: the
//   program's caches fill over the first few hundred runs, so growth before that says nothing
//   about a leak. Between the end of the warm-up and the end, resident memory may grow by at most
//   --growth-kib (default 2048) and the heap in use by at most --heap-growth-kib (default 256).
// Exit status 0 when every check held.
#include <malloc.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "core/count_up.h"
#include "engine/match.h"
#include "engine/zodiac.h"
#include "report/report.h"
#include "tests/support/window_driver.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/western_text.h"
#include "ui/widgets/widgets.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

namespace {

using amorine::bench::CurrentMemory;
using amorine::bench::Memory;
using amorine::harness::kBars;
using amorine::harness::kLetters;
using amorine::harness::WindowDriver;

struct Counts {
  long matchRuns = 0;
  long matchRefused = 0;
  long reports = 0;
  long reportsRefused = 0;
  long credits = 0;
  long ticks = 0;
  long failures = 0;
};

// Random names: mostly plain letters and blanks, with every kind of awkward character mixed in,
// entered in pieces of random size. The lengths reach past both box limits.
class NameSource {
 public:
  explicit NameSource(std::mt19937_64& random) : random_(random) {}

  QString Next() {
    const int length = Pick(0, 10) == 0 ? Pick(0, 3) : Pick(0, 48);
    QString name;
    for (int i = 0; i < length; ++i) name += Character();
    return name;
  }

  int Piece() { return Pick(0, 1) == 0 ? 1 : Pick(2, 60); }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  QString Character() {
    static const char16_t* const kWestern = u"ÀÉÍÑÖØÜßàéíñöøüÿ€‘’“”Šš¡¿";
    static const char16_t* const kNearest = u"ŁłőŐşŞțĐđǘĕŻżĳﬁＡ";
    static const char16_t* const kControls = u"\t\r\n\u0001\u001B\u007F\u0085\u200D\u200F\u202E";
    static const char16_t* const kMarks = u"\u0301\u0308\u0336\u035B";
    static const char16_t* const kSpaces = u"\u00A0\u2003\u3000";
    static const char32_t kRefused[] = {U'\U0001F600', U'\U0001F468', U'王', U'ש', U'م', U'Ж'};
    const int kind = Pick(0, 999) / 10;
    const auto from = [this](const char16_t* set) {
      const auto size = static_cast<int>(std::char_traits<char16_t>::length(set));
      return QString(QChar(set[Pick(0, size - 1)]));
    };
    if (kind < 70) {
      const int letter = Pick(0, 51);
      return QString(QChar(letter < 26 ? 'a' + letter : 'A' + letter - 26));
    }
    if (kind < 80) return QStringLiteral(" ");
    if (kind < 86) return from(kWestern);
    if (kind < 90) return from(kNearest);
    if (kind < 93) return from(kMarks);
    if (kind < 96) return from(kControls);
    if (kind < 99) return from(kSpaces);
    if (Pick(0, 9) != 0) return QStringLiteral("a");
    const char32_t c = kRefused[Pick(0, static_cast<int>(std::size(kRefused)) - 1)];
    return QString::fromUcs4(&c, 1);
  }

  std::mt19937_64& random_;
};

class Soak {
 public:
  Soak(TUtama& window, TfrmEaster& credits, std::uint64_t seed)
      : window_(window), credits_(credits), driver_(window), random_(seed), names_(random_) {
    window_.ShowMessage = [this](const QString&, const QString&) { ++messages_; };
    window_.Terminate = [] {};
  }

  const Counts& counts() const { return counts_; }

  // One block of match runs or reports on the screen it belongs to.
  void MatchBlock(long runs) {
    driver_.EnterScreen(amorine::ScreenMode::Match);
    for (long i = 0; i < runs; ++i) {
      MatchRun();
      Recover();
    }
  }
  void ReportBlock(long runs) {
    driver_.EnterScreen(amorine::ScreenMode::Personality);
    for (long i = 0; i < runs; ++i) {
      ReportRun();
      Recover();
    }
  }

  int Pick(int low, int high) { return names_.Pick(low, high); }

 private:
  void Fail(const char* what, const std::string& detail = {}) {
    if (++counts_.failures <= 20) std::fprintf(stderr, "FAIL: %s %s\n", what, detail.c_str());
  }
  void Check(bool ok, const char* what, const std::string& detail = {}) {
    if (!ok) Fail(what, detail);
  }

  // After a failed check, puts the window back in a state where the next run can start, so that
  // one fault is reported once rather than by every run after it. A run that never ends holds
  // the window for good, as it would hold a user's: the soak stops there.
  void Recover() {
    if (counts_.failures == failuresSeen_) return;
    failuresSeen_ = counts_.failures;
    if (window_.RunActive()) {
      std::fprintf(stderr, "FAIL: a run never ends; the soak stops after %ld failures\n",
                   counts_.failures);
      std::exit(1);
    }
    if (credits_.isVisible()) credits_.reject();
    window_.setEnabled(true);
  }

  QDate RandomDate() {
    switch (Pick(0, 19)) {
      case 0:
        return QDate(100, 1, 1);
      case 1:
        return QDate(9999, 12, 31);
      default:
        return QDate(100, 1, 1).addDays(
            Pick(0, static_cast<int>(QDate(100, 1, 1).daysTo(QDate(9999, 12, 31)))));
    }
  }

  // A name box afterwards holds only what the Western set has, within its length, so that what
  // the engine sees is the box's text one byte a character.
  std::string CheckedBytes(const char* name) {
    auto* box = driver_.Find<QLineEdit>(name);
    const QString text = box->text();
    const std::string bytes = amorine::ToWesternBytes(text);
    Check(text.size() <= box->maxLength(), "box longer than its limit", name);
    Check(!amorine::FitToWestern(text).changed, "box holds a character outside the set", name);
    Check(static_cast<qsizetype>(bytes.size()) == text.size(), "bytes differ from the box", name);
    return bytes;
  }

  void EnterNames(std::initializer_list<const char*> boxes) {
    for (const char* box : boxes) {
      if (Pick(0, 3) == 0) continue;  // keep what the last run had
      driver_.EnterName(box, names_.Next(), names_.Piece());
    }
  }

  static amorine::Date EngineDate(const QDate& date) {
    return {static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
            static_cast<std::uint16_t>(date.day())};
  }

  static QString SignCaption(const QDate& date, const char* suffix) {
    const std::int32_t sign = amorine::SignOfDay(amorine::DayOfYear(
        static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(date.month())));
    return QString::fromLatin1(amorine::SignName(sign)) + QLatin1String(suffix);
  }

  bool RefusedIfShort(std::initializer_list<const std::string*> names) {
    bool shortName = false;
    for (const std::string* name : names) shortName = shortName || name->size() < 3;
    if (!shortName) {
      Check(messages_ == 0, "message box for valid names");
      Check(window_.RunActive(), "no run for valid names");
      return false;
    }
    Check(messages_ == 1, "no message box for a short name");
    Check(!window_.RunActive(), "a run started with a short name");
    Check(window_.isEnabled(), "window disabled after the message");
    return true;
  }

  void MatchRun() {
    EnterNames({"txtNama1a", "txtNama1b", "txtNama2a", "txtNama2b"});
    if (Pick(0, 2) == 0) driver_.SetDate("tglLahir1", RandomDate());
    if (Pick(0, 2) == 0) driver_.SetDate("tglLahir2", RandomDate());
    const std::string full1 = CheckedBytes("txtNama1a");
    const std::string nick1 = CheckedBytes("txtNama1b");
    const std::string full2 = CheckedBytes("txtNama2a");
    const std::string nick2 = CheckedBytes("txtNama2b");
    const QDate date1 = driver_.Find<QDateEdit>("tglLahir1")->date();
    const QDate date2 = driver_.Find<QDateEdit>("tglLahir2")->date();

    messages_ = 0;
    driver_.Click("imgHeart");
    if (RefusedIfShort({&full1, &nick1, &full2, &nick2})) {
      ++counts_.matchRefused;
      return;
    }
    Check(!window_.isEnabled(), "window enabled while counting up");
    const int ticks = driver_.TickRunToEnd(Pick(1, 16));
    counts_.ticks += ticks;
    ++counts_.matchRuns;

    amorine::AspectScores aspects{};
    const std::int32_t score = amorine::ComputeMatch(full1, nick1, EngineDate(date1), full2, nick2,
                                                     EngineDate(date2), aspects);
    Check(!window_.RunActive(), "count-up never ended");
    Check(window_.isEnabled(), "window not enabled after the count-up");
    // The card a user copies or saves draws its bars from the aspects to the per mille.
    const auto card = driver_.MatchResult();
    Check(card.has_value() && card->aspects == aspects, "aspect scores on the card");
    // One value per 0.47 % up to the result, then the result itself.
    const long expectedTicks = score < 0 ? 2 : static_cast<long>(score / 4.7) + 2;
    Check(ticks >= expectedTicks - 1 && ticks <= expectedTicks + 1, "count-up length",
          std::to_string(ticks) + " for " + std::to_string(score));
    const QString caption = driver_.Find<QLabel>("lblHasil")->text();
    Check(caption == QString::fromStdString(amorine::MatchResultText(score)), "result caption",
          caption.toStdString() + " for " + std::to_string(score));
    Check(driver_.Find("shpTampilan")->isVisible(), "chart hidden");
    for (std::size_t n = 0; n < kBars.size(); ++n) {
      const QWidget* bar = driver_.Find(kBars[n]);
      const auto height = static_cast<int>(aspects[n] * 4 / 100);
      Check(bar->height() == height && bar->y() == 49 - height, "bar size", kBars[n]);
      const QString hint = driver_.Find(kLetters[n])->toolTip();
      Check(hint.endsWith(QString::number(aspects[n] / 10) + QStringLiteral(" %")), "hint",
            hint.toStdString());
      Check(bar->toolTip() == hint, "bar hint differs from its letter's");
    }
    Check(driver_.Find<QLabel>("lblBoy")->text() == SignCaption(date1, " Boy"), "boy caption");
    Check(driver_.Find<QLabel>("lblGirl")->text() == SignCaption(date2, " Girl"), "girl caption");
    Check(driver_.Find("lblBoy")->isVisible() && driver_.Find("lblGirl")->isVisible(),
          "sign captions hidden");
  }

  void ReportRun() {
    // About one report in a hundred uses the names that reveal the credits dialog.
    const bool credits = ++reportNumber_ % 97 == 50;
    if (credits) {
      driver_.EnterName("txtFullName", QStringLiteral("Kalandra Amorine"));
      driver_.EnterName("txtNickName", QStringLiteral("Tarvenko"));
    } else {
      EnterNames({"txtFullName", "txtNickName"});
    }
    if (Pick(0, 2) == 0) driver_.SetDate("dtpBirthday", RandomDate());
    if (Pick(0, 4) == 0) driver_.Click(Pick(0, 1) == 0 ? "imgCowok" : "imgCewek");
    const std::string full = CheckedBytes("txtFullName");
    const std::string nick = CheckedBytes("txtNickName");
    const QDate birthday = driver_.Find<QDateEdit>("dtpBirthday")->date();
    const bool boy =
        driver_.Find<amorine::Bevel>("bvlCowok")->Style() == amorine::BevelStyle::Lowered;

    messages_ = 0;
    driver_.Click("imgTunggal");
    if (RefusedIfShort({&full, &nick})) {
      ++counts_.reportsRefused;
      return;
    }
    const int ticks = driver_.TickRunToEnd(Pick(1, 16));
    counts_.ticks += ticks;
    ++counts_.reports;
    Check(ticks == 44, "progress length", std::to_string(ticks));
    Check(!window_.RunActive(), "progress never ended");
    // The names may also be left over from an earlier run.
    const bool revealing = full == "Kalandra Amorine" && nick == "Tarvenko";
    Check(!credits || revealing, "trigger names did not arrive whole");
    if (revealing) {
      ++counts_.credits;
      Check(credits_.isVisible(), "credits dialog not shown");
      Check(!window_.isEnabled(), "window enabled beside the credits");
    } else {
      Check(!credits_.isVisible(), "credits dialog shown for other names");
    }
    if (credits_.isVisible()) credits_.reject();  // its close path enables the window
    Check(window_.isEnabled(), "window not enabled after the report");

    amorine::ReportSections expected;
    amorine::BuildPersonalityReport(full, nick, EngineDate(birthday), expected, boy,
                                    EngineDate(window_.Today()));
    const auto lines = [](std::initializer_list<const std::vector<std::string>*> sections) {
      QStringList all;
      for (const auto* section : sections) {
        for (const std::string& line : *section) all.append(amorine::FromWesternBytes(line));
      }
      return all.join(QLatin1Char('\n'));
    };
    Check(driver_.Find<QPlainTextEdit>("txtZod")->toPlainText() ==
              lines({&expected.SifatUmum, &expected.WarnaFavorit}),
          "Kepribadian pane");
    Check(driver_.Find<QPlainTextEdit>("txtHariIni")->toPlainText() ==
              lines({&expected.Keberuntungan, &expected.Kesehatan, &expected.Keuangan,
                     &expected.Pergaulan, &expected.LoveStory}),
          "Hari Ini pane");
    Check(
        driver_.Find<QLabel>("lblZodiak")->text() == SignCaption(birthday, boy ? " Boy" : " Girl"),
        "sign caption");
    Check(driver_.Find<QLabel>("lblGenerate")->text() == QStringLiteral("Completed"),
          "progress caption");
    Check(driver_.Find("blkPersonal")->isVisible() && !driver_.Find("indikator")->isVisible(),
          "report panes hidden");
  }

  TUtama& window_;
  TfrmEaster& credits_;
  WindowDriver driver_;
  std::mt19937_64 random_;
  NameSource names_;
  Counts counts_;
  int messages_ = 0;
  long reportNumber_ = 0;
  long failuresSeen_ = 0;
};

// Heap in use; the sanitizer's allocator does not report it (0).
long HeapKiB() {
  return static_cast<long>(mallinfo2().uordblks / 1024);
}

}  // namespace

// QTest warns about every click on a picture that has no use for the release (the selector, a
// heart while the window is disabled); those would bury the figures.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("not accepted by receiving widget")) ||
      message.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char* argv[]) {
  long runs = 10000;
  std::uint64_t seed = std::random_device{}();
  long growthLimitKiB = 2048;
  long heapLimitKiB = 256;
  long warmUp = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--warm-up") == 0 && i + 1 < argc) {
      warmUp = std::max(std::strtol(argv[++i], nullptr, 10), 0L);
    } else if (std::strcmp(argv[i], "--growth-kib") == 0 && i + 1 < argc) {
      growthLimitKiB = std::strtol(argv[++i], nullptr, 10);
    } else if (std::strcmp(argv[i], "--heap-growth-kib") == 0 && i + 1 < argc) {
      heapLimitKiB = std::strtol(argv[++i], nullptr, 10);
    } else if (argv[i][0] != '-') {
      runs = std::strtol(argv[i], nullptr, 10);
    } else {
      std::fprintf(stderr,
                   "usage: soak [RUNS] [--seed N] [--warm-up N] [--growth-kib N] "
                   "[--heap-growth-kib N]\n");
      return 2;
    }
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  qInstallMessageHandler(QuietHandler);
  // The window reads and records a history; these runs keep theirs apart from the user's.
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  TUtama window;
  TfrmEaster credits(&window);
  window.SetCreditsDialog(&credits);
  window.findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
  const QDate today = QDate::currentDate();  // fixed, so a run across midnight stays consistent
  window.Today = [today] { return today; };
  amorine::harness::ShowAndWait(window);

  if (warmUp < 0) warmUp = std::max(runs / 10, 1000L);
  const long total = warmUp + runs;
  std::printf("soak: %ld match runs and %ld reports after a warm-up of %ld each, seed %llu%s\n",
              runs, runs, warmUp, static_cast<unsigned long long>(seed),
              kSanitized ? " (sanitized build)" : "");
  Soak soak(window, credits, seed);
  const auto start = std::chrono::steady_clock::now();
  Memory atWarmUp{};
  long heapAtWarmUp = 0;
  long peakRss = 0;
  long nextReport = 0;
  const Counts& counts = soak.counts();
  // Blocks of random length on alternating screens, so both screens are entered and left often.
  // Refused attempts do not count: RUNS is the number of runs that went through after the warm-up.
  while (counts.matchRuns < total || counts.reports < total) {
    const long block = soak.Pick(1, 40);
    if (counts.matchRuns < total) soak.MatchBlock(std::min(block, total - counts.matchRuns));
    if (counts.reports < total) soak.ReportBlock(std::min(block, total - counts.reports));
    if (counts.matchRefused + counts.reportsRefused > 20 * total + 1000) {
      std::printf("FAIL: hardly any run starts\n");
      return 1;
    }
    WindowDriver::Settle();
    const Memory now = CurrentMemory();
    peakRss = std::max(peakRss, now.rssKiB);
    if (atWarmUp.rssKiB == 0 && counts.matchRuns >= warmUp && counts.reports >= warmUp) {
      atWarmUp = now;
      heapAtWarmUp = HeapKiB();
      std::printf("  warm-up done after %ld + %ld runs: RSS %ld KiB, PSS %ld KiB, heap %ld KiB\n",
                  counts.matchRuns, counts.reports, now.rssKiB, now.pssKiB, heapAtWarmUp);
    }
    if (counts.matchRuns >= nextReport) {
      std::printf("  %6ld + %6ld runs  RSS %6ld KiB  heap %6ld KiB  failures %ld\n",
                  counts.matchRuns, counts.reports, now.rssKiB, HeapKiB(), counts.failures);
      std::fflush(stdout);
      nextReport += std::max(runs / 10, 1L);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Memory end = CurrentMemory();
  const long heapEnd = HeapKiB();

  const Counts& c = counts;
  std::printf("match runs: %ld finished, %ld refused by the message\n", c.matchRuns,
              c.matchRefused);
  std::printf("reports:    %ld finished, %ld refused by the message, %ld opened the credits\n",
              c.reports, c.reportsRefused, c.credits);
  std::printf("ticks: %ld, time %.1f s\n", c.ticks, seconds);
  std::printf("memory after warm-up: RSS %ld KiB, PSS %ld KiB, heap %ld KiB\n", atWarmUp.rssKiB,
              atWarmUp.pssKiB, heapAtWarmUp);
  std::printf("memory at the end:    RSS %ld KiB, PSS %ld KiB, heap %ld KiB (peak RSS %ld KiB)\n",
              end.rssKiB, end.pssKiB, heapEnd, peakRss);
  const long growth = end.rssKiB - atWarmUp.rssKiB;
  const long heapGrowth = heapEnd - heapAtWarmUp;
  std::printf("growth after warm-up: RSS %ld KiB (limit %ld), heap %ld KiB (limit %ld)%s\n", growth,
              growthLimitKiB, heapGrowth, heapLimitKiB,
              kSanitized ? "; not applied: the sanitizer holds freed memory back" : "");
  bool ok = c.failures == 0;
  if (!kSanitized && (growth > growthLimitKiB || heapGrowth > heapLimitKiB)) {
    std::printf("FAIL: memory grew\n");
    ok = false;
  }
  std::printf("checks failed: %ld\n%s\n", c.failures, ok ? "soak passed" : "soak FAILED");
  return ok ? 0 : 1;
}
