#include "file_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace amorine {
namespace {

TEST(FileNames, UnsafeCharactersAreLeftOut) {
  struct Row {
    const char* name;
    QString text;
    QString expected;
  };
  const std::vector<Row> rows{
      {"plain", QStringLiteral("Budi"), QStringLiteral("Budi")},
      {"separators and wildcards", QStringLiteral("a/b\\c:d*e?f\"g<h>i|j"),
       QStringLiteral("abcdefghij")},
      {"blanks folded and trimmed", QStringLiteral("  Sri \t  Rahayu "),
       QStringLiteral("Sri Rahayu")},
      {"no hidden file", QStringLiteral("..rahasia."), QStringLiteral("rahasia")},
      {"Western letters kept", QStringLiteral("Renée"), QStringLiteral("Renée")},
      {"nothing left", QStringLiteral("???"), QString()},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FileNamePart(row.text), row.expected) << row.name;
  }
}

TEST(FileNames, SuggestedNamesCarryTheNicknamesAndTheDayOfTheRun) {
  MatchCard card;
  card.man.nickName = QStringLiteral("Budi");
  card.woman.nickName = QStringLiteral("Sari/Ayu");
  card.date = QDate(2024, 2, 29);
  EXPECT_EQ(SuggestedCardName(card), "Budi-SariAyu-2024-02-29.png");
  card.woman.nickName = QStringLiteral("???");
  EXPECT_EQ(SuggestedCardName(card), "Budi-2024-02-29.png");

  ReportCopy report;
  report.nickName = QStringLiteral(" .Sari. ");
  report.date = QDate(2024, 2, 29);
  EXPECT_EQ(SuggestedReportName(report), "Kepribadian-Sari-2024-02-29.txt");
}

}  // namespace
}  // namespace amorine
