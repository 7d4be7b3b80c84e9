// The standard-library table of texts and the Western bytes' UTF-8 edge, which the desktop and the
// web engine share. Standard library only, so that the portable trees run it too.
#include "core/program_texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/western_bytes.h"
#include "report/report.h"

namespace amorine {
namespace {

TEST(ProgramTexts, EveryRowHasAKeyOfItsOwnAndAText) {
  std::set<std::string_view> keys;
  for (const TextRow& row : kTextRows) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(keys.insert(row.key).second) << "a key twice";
    EXPECT_NE(std::string_view(row.text), "");
  }
  EXPECT_EQ(std::string_view(ProgramText(TextId::kProgramName)), "Kalandra Amorine 2.5");
  EXPECT_EQ(WindowTitle(), "Kalandra Amorine 2.5 - by Tarvenko - ");
  EXPECT_EQ(EditionLine(), "Edisi khusus Bahasa Indonesia www.example.com/tarvenko");
  EXPECT_EQ(TeamLine(), "Pellum Programming Team - email : pellum.team@example.com");
  const std::vector<std::string> about = AboutTextLines();
  ASSERT_EQ(about.size(), 17u);
  EXPECT_EQ(about[15], "tarvenko@example.com");
  EXPECT_EQ(about[16], "www.example.com/tarvenko");
}

TEST(ProgramTexts, CaptionsDatesAndAspects) {
  struct Row {
    Date day;
    bool isBoy;
    const char* caption;
    const char* date;
  };
  const Row rows[] = {
      {{1980, 8, 17}, true, "Leo Boy", "17 Agustus 1980"},
      {{1982, 3, 2}, false, "Pisces Girl", "2 Maret 1982"},
      {{2000, 2, 29}, true, "Pisces Boy", "29 Februari 2000"},
      {{1999, 12, 31}, false, "Capricorn Girl", "31 Desember 1999"},
      {{100, 1, 1}, true, "Capricorn Boy", "1 Januari 100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.caption);
    EXPECT_EQ(SignCaptionOf(row.day, row.isBoy), row.caption);
    EXPECT_EQ(IndonesianDateOf(row.day), row.date);
  }
  EXPECT_EQ(IndonesianDateOf({2000, 13, 1}), "");
  // Riwayat's time: two digits each, midnight and the last minute of the day included.
  EXPECT_EQ(RunTimeOf({2026, 12, 18}, 8, 5), "18 Desember 2026, pukul 08.05");
  EXPECT_EQ(RunTimeOf({2024, 2, 29}, 0, 0), "29 Februari 2024, pukul 00.00");
  EXPECT_EQ(RunTimeOf({2024, 2, 29}, 23, 59), "29 Februari 2024, pukul 23.59");
  EXPECT_EQ(AspectHintOf(0, 739), "Selera Musik = 73 %");
  EXPECT_EQ(AspectPercentOf(9), "0 %");
  EXPECT_EQ(AspectBarHeight(562), 22);
  EXPECT_EQ(AspectBarHeight(1000), 40);
}

TEST(ProgramTexts, PanesTakeTheFirstTwoSectionsThenTheOtherFive) {
  ReportSections report;
  BuildPersonalityReport("Budi Santoso", "Budi", {1980, 8, 17}, report, true, {2026, 12, 18});
  const ReportPanes panes = PanesOf(report);
  ASSERT_EQ(panes.personality.size(), report.SifatUmum.size() + report.WarnaFavorit.size());
  EXPECT_EQ(panes.personality.front(), report.SifatUmum.front());
  EXPECT_EQ(panes.personality.back(), report.WarnaFavorit.back());
  ASSERT_FALSE(panes.today.empty());
  EXPECT_EQ(panes.today.front(), report.Keberuntungan.front());
  EXPECT_EQ(panes.today.back(), report.LoveStory.back());
}

TEST(WesternBytes, Utf8BothWays) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(WesternOfUtf8(Utf8OfWestern(all)), all);
  EXPECT_EQ(Utf8OfWestern("Jos\xE9 \x80 \x8A"), "Jos\u00E9 \u20AC \u0160");
  EXPECT_EQ(WesternOfUtf8("Zo\u00EB \u0152"), std::optional<std::string>("Zo\xEB \x8C"));
}

TEST(WesternBytes, RefusesWhatHasNoByteAndBrokenUtf8) {
  struct Row {
    const char* name;
    std::string_view text;
  };
  const Row rows[] = {
      {"a character without a byte", "\u0141ukasz"},
      {"beyond the Basic Multilingual Plane", "Budi \xF0\x9F\x98\x80"},
      {"a lone continuation byte", "Bu\x80"},
      {"a lead byte at the end", "Bu\xC3"},
      {"an overlong form", "\xC1\x81"},
      {"an overlong three-byte form", "\xE0\x81\x81"},
      {"an encoded surrogate", "\xED\xA0\xBD"},
      {"a lead byte followed by ASCII", "\xC3" "A"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(WesternOfUtf8(row.text), std::nullopt);
  }
  EXPECT_EQ(WesternOfUtf8(""), std::optional<std::string>(""));
}

TEST(WesternBytes, StrokeLetters) {
  EXPECT_EQ(StrokeLetter(0x0110), u'D');
  EXPECT_EQ(StrokeLetter(0x0142), u'l');
  EXPECT_EQ(StrokeLetter(U'a'), 0);
}

}  // namespace
}  // namespace amorine
