// Whatever a user pastes into a name box or enters as a date: what the box then holds, whether the
// heart starts a run or the short-name message appears, and what reaches the engine and the
// report builder. Pasting goes through the clipboard and Ctrl+V, so the box's own validator and
// length limit decide, as they do for a user. The screens are built on a bare widget from their
// rows.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QToolTip>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/count_up.h"
#include "engine/match.h"
#include "engine/zodiac.h"
#include "report/report.h"
#include "tests/ui/support/name_box_ways.h"
#include "tests/ui/support/screen_fixture.h"
#include "ui/widgets/western_text.h"

namespace {

const QString kShortNameText = QStringLiteral(
    "Data nama belum diisi secara benar.\r\nPanjang minimal nama adalah 3 karakter.");
const QString kReplacedNotice =
    QStringLiteral("Karakter yang tidak dapat dipakai diganti dengan huruf terdekat.");
const QString kRefusedNotice = QStringLiteral("Karakter ini tidak dapat dipakai dalam nama.");

// What every name box holds, selected, before the paste replaces it; a refused paste leaves it.
const QString kBefore = QStringLiteral("Ana");

enum class Notice { None, Replaced, Refused, AsWide };

struct Box {
  const char* name;
  ScreenMode screen;
  int maxLength;
};
constexpr Box kBoxes[] = {
    {"txtNama1a", ScreenMode::Match, 40},         {"txtNama1b", ScreenMode::Match, 15},
    {"txtNama2a", ScreenMode::Match, 40},         {"txtNama2b", ScreenMode::Match, 15},
    {"txtFullName", ScreenMode::Personality, 40}, {"txtNickName", ScreenMode::Personality, 40},
};

// The other names of a run, valid and plain, and the dates all runs use.
const QDate kDate1(1980, 8, 17);
const QDate kDate2(1982, 3, 5);
constexpr amorine::Date kEngineDate1{1980, 8, 17};
constexpr amorine::Date kEngineDate2{1982, 3, 5};
constexpr amorine::Date kEngineToday{2024, 2, 29};

QString Repeat(const QString& piece, qsizetype length) {
  QString text;
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A UTF-16 string as written, lone surrogates and NULs included.
QString Utf16(std::u16string_view units) {
  return QString(reinterpret_cast<const QChar*>(units.data()),
                 static_cast<qsizetype>(units.size()));
}

QString PaneLines(std::initializer_list<const std::vector<std::string>*> sections) {
  QStringList lines;
  for (const auto* section : sections) {
    for (const std::string& line : *section) {
      lines.append(QString::fromLatin1(line));  // report texts are plain ASCII
    }
  }
  return lines.join(QLatin1Char('\n'));
}

class BadInputTest : public ScreenTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ShowActive()); }

  // Fills the screen's inputs with a plain valid entry.
  void FillValid(ScreenMode screen) {
    if (screen == ScreenMode::Match) {
      Find<QLineEdit>("txtNama1a")->setText(QStringLiteral("Budi Santoso"));
      Find<QLineEdit>("txtNama1b")->setText(QStringLiteral("Budi"));
      Find<QLineEdit>("txtNama2a")->setText(QStringLiteral("Sari Dewi"));
      Find<QLineEdit>("txtNama2b")->setText(QStringLiteral("Sari"));
      Find<QDateEdit>("tglLahir1")->setDate(kDate1);
      Find<QDateEdit>("tglLahir2")->setDate(kDate2);
    } else {
      Find<QLineEdit>("txtFullName")->setText(QStringLiteral("Budi Santoso"));
      Find<QLineEdit>("txtNickName")->setText(QStringLiteral("Budi"));
      Find<QDateEdit>("dtpBirthday")->setDate(kDate1);
    }
  }

  // Select all, then Ctrl+V, as a user replaces what a box holds.
  void Paste(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  // Clicks the screen's heart and ticks until the run has finished; false when no run started.
  bool Run(ScreenMode screen) {
    messages.clear();
    Click(screen == ScreenMode::Match ? "imgHeart" : "imgTunggal");
    if (!RunActive()) return false;
    TickRunToEnd(100000);
    EXPECT_FALSE(RunActive());
    EXPECT_TRUE(window.isEnabled());
    return true;
  }

  void ExpectMatchOf(const std::string& fullName1, const std::string& nickName1,
                     amorine::Date date1, const std::string& fullName2,
                     const std::string& nickName2, amorine::Date date2) {
    amorine::AspectScores aspects{};
    const std::int32_t score =
        amorine::ComputeMatch(fullName1, nickName1, date1, fullName2, nickName2, date2, aspects);
    EXPECT_EQ(Find<QLabel>("lblHasil")->text(),
              QString::fromStdString(amorine::MatchResultText(score)));
    EXPECT_TRUE(Find("shpTampilan")->isVisible());
    ExpectChartOf(aspects);
  }

  void ExpectReportOf(const std::string& fullName, const std::string& nickName,
                      amorine::Date birthday) {
    amorine::ReportSections expected;
    amorine::BuildPersonalityReport(fullName, nickName, birthday, expected, true, kEngineToday);
    EXPECT_EQ(Find<QPlainTextEdit>("txtZod")->toPlainText(),
              PaneLines({&expected.SifatUmum, &expected.WarnaFavorit}));
    EXPECT_EQ(Find<QPlainTextEdit>("txtHariIni")->toPlainText(),
              PaneLines({&expected.Keberuntungan, &expected.Kesehatan, &expected.Keuangan,
                         &expected.Pergaulan, &expected.LoveStory}));
    EXPECT_TRUE(Find("blkPersonal")->isVisible());
  }
};

// One row per kind of bad input. `held40` and `held15` are what a 40- and a 15-character box show
// after the paste; `bytes40` and `bytes15` what the engine then receives (Windows-1252). A name
// of fewer than three bytes gets the message and no run.
struct PasteRow {
  const char* name;
  QString paste;
  QString held40;
  std::string bytes40;
  QString held15;  // null: as held40
  std::string bytes15;
  Notice notice;
  Notice notice15 = Notice::AsWide;
};

TEST_F(BadInputTest, PastedNamesTable) {
  const QString kEmoji = U("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
  const PasteRow rows[] = {
      {"100,000 characters: cut at the box's length", Repeat(QStringLiteral("Budi "), 100000),
       Repeat(QStringLiteral("Budi "), 40),
       std::string(Repeat(QStringLiteral("Budi "), 40).toStdString()),
       Repeat(QStringLiteral("Budi "), 15), Repeat(QStringLiteral("Budi "), 15).toStdString(),
       Notice::None},
      {"100,000 characters with an emoji beyond the cut: the emoji never arrives",
       Repeat(QStringLiteral("x"), 99990) + kEmoji, Repeat(QStringLiteral("x"), 40),
       std::string(40, 'x'), Repeat(QStringLiteral("x"), 15), std::string(15, 'x'), Notice::None},
      {"an emoji cut in half by the length: refused in the 40 box, cut off in the 15 box",
       Repeat(QStringLiteral("y"), 39) + kEmoji, kBefore, "Ana", Repeat(QStringLiteral("y"), 15),
       std::string(15, 'y'), Notice::Refused, Notice::None},
      {"100,000 line breaks and tabs: blanks, a CR LF pair one blank",
       Repeat(QStringLiteral("a\r\nb\tc\n"), 100000), U("a b c a b c a b c a b c a b c a b "),
       "a b c a b c a b c a b c a b c a b ", U("a b c a b c a"), "a b c a b c a", Notice::Replaced},
      // The limit counts what was pasted: a CR LF pair takes two places though it becomes one
      // blank.
      {"line breaks inside a name", U("Budi\nSantoso\r\nJr"), U("Budi Santoso Jr"),
       "Budi Santoso Jr", U("Budi Santoso J"), "Budi Santoso J", Notice::Replaced},
      {"tabs", U("\tBudi\tSantoso"), U(" Budi Santoso"), " Budi Santoso", {}, {}, Notice::Replaced},
      {"control characters are dropped",
       Utf16(u"Bu\u0001\u0002di\u001B\u007F\u0085X"),
       U("Budi X"),
       "Budi X",
       {},
       {},
       Notice::Replaced},
      {"a NUL character is dropped",
       Utf16(std::u16string_view(u"Bu\0di", 5)),
       U("Budi"),
       "Budi",
       {},
       {},
       Notice::Replaced},
      {"only control characters: an empty box",
       Utf16(u"\u0001\u0002\u0003\u0004"),
       QString(),
       "",
       {},
       {},
       Notice::Replaced},
      {"an emoji: the paste is refused whole",
       U("Budi ") + kEmoji,
       kBefore,
       "Ana",
       {},
       {},
       Notice::Refused},
      {"a joined emoji family",
       U("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
         "\xF0\x9F\x91\xA7"),
       kBefore,
       "Ana",
       {},
       {},
       Notice::Refused},
      {"right-to-left Hebrew", U("שלום"), kBefore, "Ana", {}, {}, Notice::Refused},
      {"right-to-left Arabic", U("محمد"), kBefore, "Ana", {}, {}, Notice::Refused},
      {"a right-to-left override around a Latin name is dropped",
       U("\xE2\x80\xAE"
         "Budi\xE2\x80\xAC\xE2\x80\x8F"),
       U("Budi"),
       "Budi",
       {},
       {},
       Notice::Replaced},
      {"a combining mark composes with its letter",
       U("Zoe\xCC\x88"),
       U("Zoë"),
       "Zo\xEB",
       {},
       {},
       Notice::Replaced},
      {"stacked stray combining marks are dropped",
       U("B\xCC\xB6u\xCC\xB6\xCD\x9B\xCC\x81"
         "d\xCC\xB6i\xCC\xB6"),
       U("Budi"),
       "Budi",
       {},
       {},
       Notice::Replaced},
      {"letters outside the Western set become their nearest letter",
       U("Łukasz Wałęsa"),
       U("Lukasz Walesa"),
       "Lukasz Walesa",
       {},
       {},
       Notice::Replaced},
      {"Chinese has no Western form", U("王小明"), kBefore, "Ana", {}, {}, Notice::Refused},
      {"a lone surrogate is refused",
       Utf16(u"Bud\xD800i"),
       kBefore,
       "Ana",
       {},
       {},
       Notice::Refused},
      {"Western letters above 127 reach the engine as one byte each",
       U("Ñoño Émil"),
       U("Ñoño Émil"),
       "\xD1o\xF1o \xC9mil",
       {},
       {},
       Notice::None},
      {"the euro sign and typographic quotes have Western bytes",
       U("€‘’“”"),
       U("€‘’“”"),
       "\x80\x91\x92\x93\x94",
       {},
       {},
       Notice::None},
      {"three blanks are a name: no trimming", U("   "), U("   "), "   ", {}, {}, Notice::None},
      {"three tabs are three blanks", U("\t\t\t"), U("   "), "   ", {}, {}, Notice::Replaced},
      {"two blanks are too short", U("  "), U("  "), "  ", {}, {}, Notice::None},
      {"wide blanks become blanks, the no-break space stays",
       U("\xC2\xA0\xE3\x80\x80\xE2\x80\x83"),
       U("\xC2\xA0  "),
       "\xA0  ",
       {},
       {},
       Notice::Replaced},
  };

  for (const PasteRow& row : rows) {
    for (const Box& target : kBoxes) {
      SCOPED_TRACE(std::string(row.name) + " into " + target.name);
      const bool wide = target.maxLength == 40;
      const QString& held = wide || row.held15.isNull() ? row.held40 : row.held15;
      const std::string& bytes = wide || row.held15.isNull() ? row.bytes40 : row.bytes15;

      Enter(target.screen);
      FillValid(target.screen);
      auto* box = Find<QLineEdit>(target.name);
      box->setText(kBefore);
      QToolTip::hideText();

      Paste(box, row.paste);
      EXPECT_EQ(box->text(), held);
      EXPECT_LE(box->text().size(), target.maxLength);
      EXPECT_EQ(box->maxLength(), target.maxLength);
      switch (wide || row.notice15 == Notice::AsWide ? row.notice : row.notice15) {
        case Notice::None:
          EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
          break;
        case Notice::Replaced:
          EXPECT_TRUE(QToolTip::isVisible());
          EXPECT_EQ(QToolTip::text(), kReplacedNotice);
          break;
        case Notice::Refused:
          EXPECT_TRUE(QToolTip::isVisible());
          EXPECT_EQ(QToolTip::text(), kRefusedNotice);
          break;
        case Notice::AsWide:
          ADD_FAILURE() << "a row names its notice";
          break;
      }
      QToolTip::hideText();

      const bool runs = bytes.size() >= 3;
      EXPECT_EQ(Run(target.screen), runs);
      if (!runs) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, "Kalandra Amorine 2.5");
        EXPECT_EQ(messages[0].text, kShortNameText);
        EXPECT_EQ(box->text(), held) << "the refusal leaves the inputs alone";
        EXPECT_TRUE(window.isEnabled());
        continue;
      }
      EXPECT_TRUE(messages.empty());
      const auto name = [&](const char* other, const char* plain) {
        return std::string(target.name) == other ? bytes : std::string(plain);
      };
      if (target.screen == ScreenMode::Match) {
        ExpectMatchOf(name("txtNama1a", "Budi Santoso"), name("txtNama1b", "Budi"), kEngineDate1,
                      name("txtNama2a", "Sari Dewi"), name("txtNama2b", "Sari"), kEngineDate2);
      } else {
        ExpectReportOf(name("txtFullName", "Budi Santoso"), name("txtNickName", "Budi"),
                       kEngineDate1);
      }
    }
  }
}

// Whatever the way, the box takes what the name filter takes, fits what it fits and refuses what
// it refuses, with the same notice; a refused text leaves the box as it was.
TEST_F(BadInputTest, EveryWayIntoANameBoxPassesTheSameFilter) {
  struct Row {
    const char* name;
    QString text;
    QString held;  // what the box then holds, after "Ana"
    Notice notice;
  };
  const Row rows[] = {
      {"Western letters", U(" Zoë"), U("Ana Zoë"), Notice::None},
      {"a letter outside the set", U(" Łukasz"), U("Ana Lukasz"), Notice::Replaced},
      {"control characters", Utf16(u" B\u0001u\u007Fdi"), U("Ana Budi"), Notice::Replaced},
      {"an emoji after a name", U(" Budi\xF0\x9F\x98\x80"), kBefore, Notice::Refused},
      {"an emoji alone", U("\xF0\x9F\x98\x80"), kBefore, Notice::Refused},
      {"Chinese", U("王"), kBefore, Notice::Refused},
      {"a lone surrogate", Utf16(u"x\xDC00"), kBefore, Notice::Refused},
  };
  for (const Box& target : kBoxes) {
    Enter(target.screen);
    auto* box = Find<QLineEdit>(target.name);
    // The notices as the filter gives them; the tip that shows them is checked where it shows.
    const auto* filter = qobject_cast<const amorine::WesternNameValidator*>(box->validator());
    ASSERT_NE(filter, nullptr);
    for (const NameBoxWay way : kNameBoxWays) {
      for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " by " + WayName(way) + " into " + target.name);
        box->setText(kBefore);
        QSignalSpy replaced(filter, &amorine::WesternNameValidator::charactersReplaced);
        QSignalSpy refused(filter, &amorine::WesternNameValidator::charactersRefused);
        AddText(box, way, row.text);
        EXPECT_EQ(box->text(), row.held);
        EXPECT_EQ(!replaced.isEmpty(), row.notice == Notice::Replaced);
        EXPECT_EQ(!refused.isEmpty(), row.notice == Notice::Refused);
        if (row.notice != Notice::None) {
          EXPECT_TRUE(QToolTip::isVisible());
          EXPECT_EQ(QToolTip::text(),
                    row.notice == Notice::Replaced ? kReplacedNotice : kRefusedNotice);
        }
      }
    }
    QToolTip::hideText();
  }
}

// What the screen reader set reaches neither the engine nor the report: the run takes what the box
// holds.
TEST_F(BadInputTest, ANameSetThroughTheScreenReaderRunsAsTheBoxShowsIt) {
  Enter(ScreenMode::Match);
  FillValid(ScreenMode::Match);
  QAccessibleInterface* accessible = Accessible("txtNama1b");
  accessible->editableTextInterface()->replaceText(0, accessible->textInterface()->characterCount(),
                                                   U("Budi\xF0\x9F\x98\x80"));
  EXPECT_EQ(Find<QLineEdit>("txtNama1b")->text(), "Budi");
  ASSERT_TRUE(Run(ScreenMode::Match));
  ExpectMatchOf("Budi Santoso", "Budi", kEngineDate1, "Sari Dewi", "Sari", kEngineDate2);
  ASSERT_TRUE(match.Result().has_value());
  EXPECT_EQ(match.Result()->man.nickName, "Budi");
}

// The first and the last date the pickers take, typed as a user types them, through a whole match
// and a whole report; a date beyond them is held at the nearest end.
TEST_F(BadInputTest, FirstAndLastEnterableDatesRunThrough) {
  const QDate first(100, 1, 1);
  const QDate last(9999, 12, 31);
  for (const char* name : {"tglLahir1", "tglLahir2", "dtpBirthday"}) {
    auto* picker = Find<QDateEdit>(name);
    EXPECT_EQ(picker->minimumDate(), first) << name;
    EXPECT_EQ(picker->maximumDate(), last) << name;
  }

  Enter(ScreenMode::Match);
  FillValid(ScreenMode::Match);
  TypeDate("tglLahir1", first);
  TypeDate("tglLahir2", last);
  ASSERT_EQ(Find<QDateEdit>("tglLahir1")->date(), first);
  ASSERT_EQ(Find<QDateEdit>("tglLahir2")->date(), last);
  ASSERT_TRUE(Run(ScreenMode::Match));
  ExpectMatchOf("Budi Santoso", "Budi", {100, 1, 1}, "Sari Dewi", "Sari", {9999, 12, 31});
  EXPECT_EQ(Find<QLabel>("lblBoy")->text(), "Capricorn Boy");
  EXPECT_EQ(Find<QLabel>("lblGirl")->text(), "Capricorn Girl");
  // And the other way round.
  TypeDate("tglLahir1", last);
  TypeDate("tglLahir2", first);
  ASSERT_TRUE(Run(ScreenMode::Match));
  ExpectMatchOf("Budi Santoso", "Budi", {9999, 12, 31}, "Sari Dewi", "Sari", {100, 1, 1});

  Enter(ScreenMode::Personality);
  FillValid(ScreenMode::Personality);
  for (const auto& [date, engineDate, caption] :
       {std::tuple{first, amorine::Date{100, 1, 1}, "Capricorn Boy"},
        std::tuple{last, amorine::Date{9999, 12, 31}, "Capricorn Boy"}}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    TypeDate("dtpBirthday", date);
    ASSERT_EQ(Find<QDateEdit>("dtpBirthday")->date(), date);
    ASSERT_TRUE(Run(ScreenMode::Personality));
    ExpectReportOf("Budi Santoso", "Budi", engineDate);
    EXPECT_EQ(Find<QLabel>("lblZodiak")->text(), caption);
  }

  // Beyond either end the picker keeps to its range; the program never sees such a date.
  auto* picker = Find<QDateEdit>("dtpBirthday");
  picker->setDate(QDate(99, 12, 31));
  EXPECT_EQ(picker->date(), first);
  picker->setDate(QDate(10000, 1, 1));
  EXPECT_EQ(picker->date(), last);
}

}  // namespace
