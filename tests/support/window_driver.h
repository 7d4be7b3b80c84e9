#pragma once

// Drives the main window in-process as a user would (typing or inserting into the name boxes,
// typing or setting the dates, clicking the toolbar and the hearts) and ticks its timer by hand,
// for the widget tests' fixture, the soak and the benchmarks. Header-only: each program that uses
// it links amorine_ui and Qt Test.

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/results.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/screen_mode.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"

namespace amorine::harness {

// Enters every screen through its toolbar button and leaves it again, as a user looking round
// does; each screen is built at its first entry, so that afterwards every control exists.
inline void VisitEveryScreen(TUtama& window) {
  for (const char* button : {"imgTombol1", "imgTombol2", "imgTombol5"}) {
    QWidget* control = window.findChild<QWidget*>(QLatin1String(button));
    QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseClick(control, Qt::LeftButton);
  }
}

// Shows the window and waits until the window system has it on screen; with `visitScreens` every
// screen is entered and left once, so that all of them are built.
inline void ShowAndWait(TUtama& window, bool visitScreens = true) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    std::fprintf(stderr, "the window never showed\n");
    std::exit(3);
  }
  if (visitScreens) VisitEveryScreen(window);
}

// The program's two windows as it creates them, message boxes answered silently, the main
// window shown centred and on screen.
struct ProgramWindows {
  TUtama window;
  TfrmEaster credits{&window};

  ProgramWindows() {
    window.SetCreditsDialog(&credits);
    window.ShowMessage = [](const QString&, const QString&) {};
    window.ShowRichMessage = [](const QString&, const QString&) {};
    window.CentreOnScreen();
    ShowAndWait(window);
  }
};

// Types text one key per character, each key carrying its character as a keyboard's does.
// Unlike QTest::keyClicks this takes any character, such as the "ğ" of a Turkish month name.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The Match Indicator's bars and the letters under them, in the order of the aspects.
inline constexpr std::array<const char*, 9> kBars{"Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                                                  "Shape6", "Shape7", "Shape8", "Shape9"};
inline constexpr std::array<const char*, 9> kLetters{
    "lblMusik",      "lblPergaulan", "lblKedewasaan", "lblKecerdasan", "lblHobi",
    "lblLingkungan", "lblKesabaran", "lblEmosi",      "lblKeterbukaan"};

// Someone as the input screens take them.
struct Person {
  QString fullName;
  QString nickName;
  QDate birthday;
};

// The people of the usual runs: a Leo and a Pisces.
inline const Person kBudi{QStringLiteral("Budi Santoso"), QStringLiteral("Budi"),
                          QDate(1980, 8, 17)};
inline const Person kSari{QStringLiteral("Sari Dewi"), QStringLiteral("Sari"), QDate(1982, 3, 5)};

// How names and dates go in: typed key by key as a user types them, or put in whole, for the
// measurements that are not about typing.
enum class Entry { Typed, Inserted };

// Whom the Personality Analyzer's selector is set to before a run; Kept leaves it as it is.
enum class Selection { Kept, Boy, Girl };

class WindowDriver {
 public:
  explicit WindowDriver(TUtama& window) : window_(window) {}

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* widget = window_.findChild<T*>(QLatin1String(name));
    if (widget == nullptr) {
      std::fprintf(stderr, "no control named %s\n", name);
      std::abort();
    }
    return widget;
  }

  // A part of the window: a screen, or what the first input makes (the keys, sharing, the
  // history).
  template <class Part>
  Part& PartOf() const {
    Part* part = window_.findChild<Part*>();
    if (part == nullptr) {
      std::fprintf(stderr, "no such part of the window\n");
      std::abort();
    }
    return *part;
  }

  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

  // The screen on display, as a user sees it: the one whose fields or panel show.
  ScreenMode ScreenOnDisplay() const {
    for (const auto& [screen, control] : {std::pair{ScreenMode::Match, "txtNama1a"},
                                          std::pair{ScreenMode::Personality, "txtFullName"},
                                          std::pair{ScreenMode::About, "pAbout"}}) {
      const QWidget* shown = window_.findChild<QWidget*>(QLatin1String(control));
      if (shown != nullptr && shown->isVisibleTo(&window_)) return screen;
    }
    return ScreenMode::Home;
  }

  // The finished result or report on display, as its screen recorded it; none otherwise.
  std::optional<MatchCard> MatchResult() const { return PartOf<MatchIndicator>().Result(); }
  std::optional<ReportCopy> ReportResult() const { return PartOf<PersonalityAnalyzer>().Report(); }

  // Enters a screen afresh through the toolbar, as a user does: its inputs are reset and the dates
  // show today on the way in. A screen already on display is left and entered again; the home
  // screen is left for the About panel and back.
  void EnterScreen(ScreenMode screen) {
    const ScreenMode current = ScreenOnDisplay();
    if (current == screen) {
      const ScreenMode away = screen == ScreenMode::Home ? ScreenMode::About : screen;
      Click(ToolbarButton(away));
      Click(ToolbarButton(away));
    } else {
      Click(ToolbarButton(screen == ScreenMode::Home ? current : screen));
    }
  }

  // Empties the box and inserts the text in pieces, as typing or pasting bits would; each piece
  // passes the box's length limit and validator on its own.
  void EnterName(const char* name, const QString& text, qsizetype piece = 1 << 30) {
    auto* box = Find<QLineEdit>(name);
    box->clear();
    for (qsizetype at = 0; at < text.size(); at += piece) box->insert(text.mid(at, piece));
  }

  void SetDate(const char* name, const QDate& date) { Find<QDateEdit>(name)->setDate(date); }

  // Types into a box as a user does: the box takes the focus, then each key comes.
  void Type(const char* name, const QString& text) {
    QWidget* box = Find(name);
    box->setFocus(Qt::TabFocusReason);
    TypeText(box, text);
  }

  // Selects the whole date and types it the way the picker shows dates in the user's locale.
  void TypeDate(const char* name, const QDate& date) {
    auto* picker = Find<QDateEdit>(name);
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    TypeText(picker, picker->locale().toString(date, picker->displayFormat()));
  }

  // The Match Indicator's names and dates, the man's first; the screen must be on display.
  void EnterMatch(const Person& man, const Person& woman, Entry entry) {
    EnterPerson("txtNama1a", "txtNama1b", "tglLahir1", man, entry);
    EnterPerson("txtNama2a", "txtNama2b", "tglLahir2", woman, entry);
  }

  // The Personality Analyzer's names, date and selector; the screen must be on display.
  void EnterReport(const Person& person, Entry entry, Selection selection = Selection::Kept) {
    EnterPerson("txtFullName", "txtNickName", "dtpBirthday", person, entry);
    if (selection != Selection::Kept) Click(selection == Selection::Boy ? "imgCowok" : "imgCewek");
  }

  // Ticks until the run ends, handing the event loop a turn every `paintEvery` ticks (0: never)
  // so that the window paints what the ticks changed. Returns the ticks taken.
  int TickRunToEnd(int paintEvery, int limit = 1000000) {
    int ticks = 0;
    while (window_.RunActive() && ticks < limit) {
      window_.Timer1Timer();
      ++ticks;
      if (paintEvery > 0 && ticks % paintEvery == 0) QApplication::processEvents();
    }
    return ticks;
  }

  // Lets deferred deletions and pending paints happen.
  static void Settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }

 private:
  static const char* ToolbarButton(ScreenMode screen) {
    switch (screen) {
      case ScreenMode::Personality:
        return "imgTombol1";
      case ScreenMode::Match:
        return "imgTombol2";
      case ScreenMode::About:
        return "imgTombol5";
      case ScreenMode::Home:
        break;
    }
    std::fprintf(stderr, "the home screen has no button of its own\n");
    std::abort();
  }

  void EnterPerson(const char* fullBox, const char* nickBox, const char* dateBox,
                   const Person& person, Entry entry) {
    if (entry == Entry::Inserted) {
      EnterName(fullBox, person.fullName);
      EnterName(nickBox, person.nickName);
      SetDate(dateBox, person.birthday);
      return;
    }
    for (const auto& [box, text] :
         {std::pair{fullBox, &person.fullName}, std::pair{nickBox, &person.nickName}}) {
      Find<QLineEdit>(box)->clear();
      Type(box, *text);
    }
    TypeDate(dateBox, person.birthday);
  }

  TUtama& window_;
};

}  // namespace amorine::harness
