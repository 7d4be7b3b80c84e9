#pragma once

// Drives the input screens in-process as a user would (typing or inserting into the name boxes,
// typing or setting the dates, clicking), on whatever widget holds their controls: the main window,
// or a bare widget with the screens built from their own rows. Header-only: each program that uses
// it links amorine_ui and Qt Test. Nothing here knows the window.

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/results.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"

namespace amorine::harness {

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

class InputDriver {
 public:
  // `root` holds the controls: the main window, or the bare widget the screens were built on.
  explicit InputDriver(QWidget& root) : root_(root) {}

  template <class T = QWidget>
  T* Find(const char* name) const {
    T* widget = root_.findChild<T*>(QLatin1String(name));
    if (widget == nullptr) {
      std::fprintf(stderr, "no control named %s\n", name);
      std::abort();
    }
    return widget;
  }

  // A part made on the root: a screen, or what the window's first input makes (the keys,
  // sharing, the history).
  template <class Part>
  Part& PartOf() const {
    Part* part = root_.findChild<Part*>();
    if (part == nullptr) {
      std::fprintf(stderr, "no such part of the window\n");
      std::abort();
    }
    return *part;
  }

  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }

  // The finished result or report on display, as its screen recorded it; none otherwise.
  std::optional<MatchCard> MatchResult() const { return PartOf<MatchIndicator>().Result(); }
  std::optional<ReportCopy> ReportResult() const { return PartOf<PersonalityAnalyzer>().Report(); }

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

 private:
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

  QWidget& root_;
};

}  // namespace amorine::harness
