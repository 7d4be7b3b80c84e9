// Our Windows-1252 table against ICU's, which Qt on Linux reaches by the name "windows-1252": the
// same character for every byte, the same byte for every character that has one, and an error
// for the same characters. Where Qt has no ICU, the comparisons are skipped and the named rows
// still hold.
#include "core/western_codec.h"

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>
#include <string>
#include <vector>

namespace amorine {
namespace {

constexpr char kIcuName[] = "windows-1252";

// ICU's bytes for `text`, or none when it reports an error.
std::optional<std::string> IcuBytes(const QString& text) {
  QStringEncoder encoder(kIcuName);
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes.toStdString();
}

bool HaveIcu() {
  return QStringEncoder(kIcuName).isValid() && QStringDecoder(kIcuName).isValid();
}

TEST(WesternCodec, EveryByteReadsAsICUReadsIt) {
  if (!HaveIcu()) GTEST_SKIP() << "Qt without ICU";
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  QStringDecoder decoder(kIcuName);
  const QString icu = decoder.decode(QByteArrayView(all.data(), 256));
  ASSERT_FALSE(decoder.hasError());
  ASSERT_EQ(icu.size(), 256);
  EXPECT_EQ(FromWestern(all), icu);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(WesternCharacter(static_cast<unsigned char>(b)), icu[b].unicode());
    // And back, also the five bytes the set leaves undefined.
    EXPECT_EQ(WesternByte(icu[b].unicode()), static_cast<unsigned char>(b));
  }
  EXPECT_EQ(ToWestern(icu), all);
}

// Every character of the Basic Multilingual Plane and a few beyond it, one at a time.
TEST(WesternCodec, EveryCharacterHasTheByteICUGivesIt) {
  if (!HaveIcu()) GTEST_SKIP() << "Qt without ICU";
  std::vector<char32_t> characters;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    // ICU drops a byte-order mark alone without an error; we refuse it like every character
    // without a byte (see the table below).
    if ((c < 0xD800 || c > 0xDFFF) && c != 0xFEFF) characters.push_back(c);
  }
  characters.insert(characters.end(), {0x10000, 0x1F600, 0x1F496, 0x20AC0, 0xE0041, 0x10FFFF});
  int withByte = 0;
  for (const char32_t c : characters) {
    const QString text = QString::fromUcs4(&c, 1);
    const std::optional<std::string> icu = IcuBytes(text);
    const std::optional<std::string> ours = ToWestern(text);
    ASSERT_EQ(ours, icu) << "U+" << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(WesternByte(c).has_value(), icu.has_value());
    withByte += icu.has_value() ? 1 : 0;
  }
  EXPECT_EQ(withByte, 256);
}

TEST(WesternCodec, TextsWithACharacterWithoutAByteAreErrors) {
  struct Row {
    const char* name;
    QString text;
    std::optional<std::string> bytes;
  };
  const std::vector<Row> rows{
      {"plain name", QStringLiteral("Budi"), "Budi"},
      {"empty", QString(), ""},
      {"accented letters", QStringLiteral("Zoë Ñúñez"),
       "Zo\xEB \xD1\xFA\xF1"
       "ez"},
      {"the set's own letters at 0x80-0x9F", QStringLiteral("€ Šœ\u201C\u201D\u2122"),
       "\x80 \x8A\x9C\x93\x94\x99"},
      {"controls of the undefined bytes", QStringLiteral("\u0081\u008D\u008F\u0090\u009D"),
       "\x81\x8D\x8F\x90\x9D"},
      {"a control whose byte is the euro sign", QStringLiteral("a\u0080b"), std::nullopt},
      {"letter of another set", QStringLiteral("Łukasz"), std::nullopt},
      {"dotless i", QStringLiteral("Y\u0131lmaz"), std::nullopt},
      {"emoji (a surrogate pair)", QStringLiteral("Budi \U0001F496"), std::nullopt},
      {"lone high surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"),
       std::nullopt},
      {"lone low surrogate", QChar(0xDC96) + QStringLiteral("b"), std::nullopt},
      {"replacement character", QStringLiteral("\uFFFD"), std::nullopt},
      {"byte-order mark", QStringLiteral("\uFEFF"), std::nullopt},
      {"byte-order mark before a name", QStringLiteral("\uFEFFBudi"), std::nullopt},
      {"line separator", QStringLiteral("a\u2028b"), std::nullopt},
  };
  const bool haveIcu = HaveIcu();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ToWestern(row.text), row.bytes);
    if (row.bytes) {
      EXPECT_EQ(FromWestern(*row.bytes), row.text);
    }
    // ICU agrees, but for a byte-order mark alone, which it drops without an error.
    if (haveIcu && row.text != QStringLiteral("\uFEFF")) {
      EXPECT_EQ(IcuBytes(row.text), row.bytes);
    }
  }
}

}  // namespace
}  // namespace amorine
