#include "ui/widgets/western_text.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <iterator>

#include "ui/widgets/accessible_text.h"

namespace amorine {
namespace {

TEST(WesternBytes, AccentedNameReachesTheEngineAsOneByteACharacter) {
  const std::string bytes = ToWesternBytes(QString::fromUtf8("Émil"));
  ASSERT_EQ(bytes.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 201);
  EXPECT_EQ(bytes.substr(1), "mil");
  // The same name typed with a combining accent arrives the same way.
  EXPECT_EQ(ToWesternBytes(QString::fromUtf8("E\u0301mil")), bytes);
}

TEST(WesternBytes, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const QString text = FromWesternBytes(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));  // euro sign
  EXPECT_EQ(text[0xC9], QChar(0xC9));
  // Printable bytes come back unchanged (controls are not name characters, see below).
  std::string printable;
  for (int b = 0x20; b < 256; ++b) {
    if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D && b != 0xAD)
      printable.push_back(static_cast<char>(b));
  }
  EXPECT_EQ(ToWesternBytes(FromWesternBytes(printable)), printable);
  EXPECT_EQ(FromWesternBytes(""), QString());
}

TEST(FitToWestern, Table) {
  struct Row {
    const char* input;  // UTF-8
    const char* output;
    bool changed;
    bool refused;
  };
  const Row rows[] = {
      {"Budi Santoso", "Budi Santoso", false, false},
      {"Zoë Ñúñez Øster", "Zoë Ñúñez Øster", false, false},
      {"", "", false, false},
      // Nearest letter of characters the set lacks.
      {"Łukasz Żółć", "Lukasz Zólc", true, false},
      {"Erdős", "Erdos", true, false},
      {"Şükrü İnce", "Sükrü Ince", true, false},
      {"Ștefan Đorđe", "Stefan Dorde", true, false},
      {"Nguyễn Thị", "Nguyên Thi", true, false},
      {"ǘ", "ü", true, false},
      {"Ｂｕｄｉ", "Budi", true, false},
      {"ﬁona", "fiona", true, false},
      // Combining marks: composed where possible, stray ones dropped.
      {"Zoe\xCC\x88", "Zoë", true, false},
      {"x\xCC\x81y", "xy", true, false},
      // Line breaks and tabs become a blank, other controls and invisible formats go.
      {"Budi\r\nSan\tto\nso", "Budi San to so", true, false},
      {"Bu\x01"
       "di\x7F",
       "Budi", true, false},
      {"Bu\xE2\x80\x8D"
       "di\xE2\x80\x8E",
       "Budi", true, false},
      {"Budi\xE3\x80\x80"
       "Santoso",
       "Budi Santoso", true, false},
      // No Western form: left out and flagged.
      {"Budi \xF0\x9F\x98\x80", "Budi ", true, true},
      {"王小明", "", true, true},
      {"שלום", "", true, true},
      {"محمد", "", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    const WesternFit fit = FitToWestern(QString::fromUtf8(row.input));
    EXPECT_EQ(fit.text, QString::fromUtf8(row.output));
    EXPECT_EQ(fit.changed, row.changed);
    EXPECT_EQ(fit.refused, row.refused);
  }
}

// Whatever comes in, a box holds only characters it takes as they are: every code point of
// Unicode, and every half of a surrogate pair alone, fits to such characters or to nothing. Those
// are the printable characters of the Western set, which is what the history's tests build names
// from.
TEST(FitToWestern, AnyCharacterFitsToCharactersABoxTakesAsTheyAre) {
  QString admitted;
  for (int byte = 0; byte < 256; ++byte) {
    const QString c = FromWesternBytes(std::string(1, static_cast<char>(byte)));
    const WesternFit fit = FitToWestern(c);
    if (!fit.changed && !fit.refused) admitted += c;
  }
  // All but the 33 control characters, the five bytes the set leaves undefined and the soft
  // hyphen, an invisible format character.
  EXPECT_EQ(admitted.size(), 256 - 33 - 5 - 1);

  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const QString text = c >= 0xD800 && c <= 0xDFFF ? QString(QChar(static_cast<char16_t>(c)))
                                                    : QString::fromUcs4(&c, 1);
    for (const QChar held : FitToWestern(text).text) {
      if (!admitted.contains(held)) {
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " gives U+"
                      << static_cast<unsigned>(held.unicode());
      }
    }
  }
}

TEST(WesternBytes, NothingOutsideTheSetSlipsThrough) {
  // No substitute byte (0x1A or '?') stands in for a character the set lacks.
  EXPECT_EQ(ToWesternBytes(QString::fromUtf8("A\xF0\x9F\x98\x80Z")), "AZ");
  EXPECT_EQ(ToWesternBytes(QString::fromUtf8("ł")), "l");
}

// Types text as a keyboard would, one character (or surrogate pair) per key press; unlike
// QTest::keyClicks this takes characters beyond Latin-1.
void Type(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString key = text.mid(i, 1);
    if (text[i].isHighSurrogate() && i + 1 < text.size()) key = text.mid(i++, 2);
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, key, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, key, Qt::NoModifier);
  }
}

class NameBox : public ::testing::Test {
 protected:
  NameBox() {
    box.setMaxLength(15);
    box.show();
  }
  QLineEdit box;
  WesternNameValidator* validator = FilterWesternNames(&box);
  QSignalSpy replaced{validator, &WesternNameValidator::charactersReplaced};
  QSignalSpy refused{validator, &WesternNameValidator::charactersRefused};
};

TEST_F(NameBox, TypingWesternLettersPassesUnchanged) {
  Type(&box, QString::fromUtf8("Émil Zoë"));
  EXPECT_EQ(box.text(), QString::fromUtf8("Émil Zoë"));
  EXPECT_EQ(replaced.count(), 0);
  EXPECT_EQ(refused.count(), 0);
}

TEST_F(NameBox, TypingALetterOutsideTheSetShowsItsNearestLetter) {
  Type(&box, QString::fromUtf8("Łukasz"));
  EXPECT_EQ(box.text(), "Lukasz");
  EXPECT_EQ(box.cursorPosition(), 6);
  EXPECT_EQ(replaced.count(), 1);
}

TEST_F(NameBox, ACharacterWithoutWesternFormIsRefused) {
  Type(&box, QStringLiteral("Budi"));
  Type(&box, QString::fromUtf8("\xF0\x9F\x98\x80"));
  Type(&box, QString::fromUtf8("王"));
  EXPECT_EQ(box.text(), "Budi");
  EXPECT_EQ(refused.count(), 2);
}

TEST_F(NameBox, PastingIsFittedAndCutAtTheMaximumLength) {
  QApplication::clipboard()->setText(QString::fromUtf8("Ana\nMaría Łopez-Öztürk Ğ"));
  box.paste();
  EXPECT_EQ(box.text(), QString::fromUtf8("Ana María Lopez"));
  EXPECT_EQ(replaced.count(), 1);

  box.clear();
  QApplication::clipboard()->setText(QString::fromUtf8("Budi 😀"));
  box.paste();
  EXPECT_EQ(box.text(), "") << "the paste is refused as a whole";
  EXPECT_EQ(refused.count(), 1);
}

// setText, from the program or from a screen reader through the accessibility interface, meets
// the same filter as typing: a refused text leaves the box as it was, with the same notice, and
// what the screen reader then reads is what the box holds.
TEST_F(NameBox, SetTextAndTheAccessibilityInterfaceMeetTheSameFilter) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->editableTextInterface(), nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const std::function<void()> refusedWays[] = {
      [&] { box.setText(QStringLiteral("Budi") + emoji); },
      [&] { accessible->setText(QAccessible::Value, QStringLiteral("Budi") + emoji); },
      [&] { accessible->editableTextInterface()->insertText(4, emoji); },
      [&] {
        accessible->editableTextInterface()->replaceText(0, text->characterCount(),
                                                         QString::fromUtf8("Budi 王"));
      },
  };
  for (std::size_t n = 0; n < std::size(refusedWays); ++n) {
    SCOPED_TRACE(n);
    box.setText(QStringLiteral("Budi"));
    refused.clear();
    refusedWays[n]();
    EXPECT_EQ(box.text(), "Budi");
    EXPECT_EQ(text->text(0, text->characterCount()), "Budi");
    EXPECT_EQ(refused.count(), 1);
  }

  // What the set has a letter for is fitted, as when typed.
  accessible->editableTextInterface()->replaceText(0, text->characterCount(),
                                                   QString::fromUtf8("Łukasz"));
  EXPECT_EQ(box.text(), "Lukasz");
  EXPECT_EQ(replaced.count(), 1);
  box.setText(QString::fromUtf8("Zoë"));
  EXPECT_EQ(box.text(), QString::fromUtf8("Zoë"));
  EXPECT_EQ(replaced.count(), 1);
}

// A screen reader that sets the whole text (AT-SPI's SetTextContents) hears whether the box took
// it: not when the box refused it and kept what it held, which Qt's bridge reported as done.
TEST_F(NameBox, SettingTheWholeTextSaysWhetherTheBoxTookIt) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(accessible, nullptr);
  struct Row {
    const char* name;
    QString held;
    QString asked;
    bool taken;
    QString after;
  };
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const Row rows[] = {
      {"a Western name", QStringLiteral("Ana"), QStringLiteral("Budi"), true,
       QStringLiteral("Budi")},
      {"an emoji", QStringLiteral("Budi"), QStringLiteral("Budi") + emoji, false,
       QStringLiteral("Budi")},
      {"a letter without a Western form", QStringLiteral("Ana"), QString::fromUtf8("Budi 王"),
       false, QStringLiteral("Ana")},
      {"fitted", QStringLiteral("Ana"), QString::fromUtf8("Łukasz"), true,
       QStringLiteral("Lukasz")},
      {"fitted to what the box holds", QStringLiteral("Lukasz"), QString::fromUtf8("Łukasz"), true,
       QStringLiteral("Lukasz")},
      {"the text the box holds", QStringLiteral("Ana"), QStringLiteral("Ana"), true,
       QStringLiteral("Ana")},
      {"emptied", QStringLiteral("Ana"), QString(), true, QString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    box.setText(row.held);
    refused.clear();
    EXPECT_EQ(SetTextContents(*accessible, row.asked), row.taken);
    EXPECT_EQ(box.text(), row.after);
    EXPECT_EQ(refused.count(), row.taken ? 0 : 1) << "the box's notice, as for any refused text";
  }
}

TEST_F(NameBox, CursorStaysWhereTheUserTyped) {
  Type(&box, QStringLiteral("Bdi"));
  box.setCursorPosition(1);
  Type(&box, QString::fromUtf8("ű"));
  EXPECT_EQ(box.text(), "Budi");
  EXPECT_EQ(box.cursorPosition(), 2);
}

}  // namespace
}  // namespace amorine
