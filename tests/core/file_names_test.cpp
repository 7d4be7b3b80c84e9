/*
 * Pins down how file names are cleaned, suggested and judged, with tables of inputs and exact or
 * partial expected results. Free text loses what a file name cannot carry; cards and reports get a
 * suggested name from nicknames and a date; a typed name yields a reason for refusal, or an empty
 * string when it is accepted. The last test joins two of these steps by feeding each suggested
 * card name to the Windows check. The tests share no state and touch no disk, so they can run in
 * any order.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <QString>
#include <vector>

namespace amorine {
namespace {

// Unsafe characters are dropped, not replaced: the nine between a and j vanish and the letters
// close up to "abcdefghij". A tab counts as a blank, so a mixed run of them folds to one space.
TEST(FileNames, UnsafeCharactersAreLeftOut) {
  struct Row {
    const char* name;
    QString text;
    // A null QString here matches any empty result, because Qt's == treats null and empty strings
    // as equal.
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

// Parts are joined by dashes after cleaning, so the slash in "Sari/Ayu" adds no dash of its own
// and gives "SariAyu".
TEST(FileNames, SuggestedNamesCarryTheNicknamesAndTheDayOfTheRun) {
  MatchCard card;
  card.man.nickName = QStringLiteral("Budi");
  card.woman.nickName = QStringLiteral("Sari/Ayu");
  card.date = QDate(2024, 2, 29);
  EXPECT_EQ(SuggestedCardName(card), "Budi-SariAyu-2024-02-29.png");
  // This nickname cleans to nothing, and its dash must go with it: "Budi-2024-02-29.png", not
  // "Budi--2024-02-29.png".
  card.woman.nickName = QStringLiteral("???");
  EXPECT_EQ(SuggestedCardName(card), "Budi-2024-02-29.png");

  ReportCopy report;
  // Blanks and dots are mixed at both ends, so trimming only one kind, once, would leave some
  // behind.
  report.person.nickName = QStringLiteral(" .Sari. ");
  report.date = QDate(2024, 2, 29);
  EXPECT_EQ(SuggestedReportName(report), "Kepribadian-Sari-2024-02-29.txt");
}

// The rules for a typed name, Linux's and Windows', side by side: what Windows refuses beyond
// Linux saves on Linux as it always did.
TEST(FileNames, TypedNamesAreCheckedByTheRulesOfTheSystem) {
  // These are fragments of the user-visible messages, so rewording a message means changing them
  // here too.
  const QString kUnusable = QStringLiteral("tidak dapat dipakai");
  const QString kControl = QStringLiteral("karakter kendali");
  const QString kTooLong = QStringLiteral("terlalu panjang");
  const QString kDevice = QStringLiteral("dipakai Windows untuk perangkat");
  const QString kEnd = QStringLiteral("berakhir dengan titik atau spasi");
  const QString kCharacter = QStringLiteral("karakter yang tidak diterima Windows: < > : \" | ? *");
  struct Row {
    const char* name;
    QString fileName;
    QString onLinux;  // part of the reason, empty where the name is taken
    QString onWindows;
  };
  // The length limit counts bytes, not characters: 251 letters plus ".png" make 255 and pass, 252
  // make 256 and fail. The accented row has only 130 characters but takes 260 bytes in UTF-8. For
  // devices, what counts is the part before the first dot, in either case and without trailing
  // blanks: "Nul.tar.gz" is refused, "kartu.aux" is not.
  const std::vector<Row> rows{
      {"plain", QStringLiteral("kartu.png"), {}, {}},
      {"suggested", QStringLiteral("Budi-Sari-2024-02-29.png"), {}, {}},
      {"Western letters", QStringLiteral("Renée Ñúñez.txt"), {}, {}},
      {"hidden file", QStringLiteral(".kartu"), {}, {}},
      {"empty", QString(), kUnusable, kUnusable},
      {"dot", QStringLiteral("."), kUnusable, kUnusable},
      {"dot dot", QStringLiteral(".."), kUnusable, kUnusable},
      {"line break", QStringLiteral("baris1\nbaris2.png"), kControl, kControl},
      {"tab", QStringLiteral("kartu\t1.png"), kControl, kControl},
      {"255 bytes", QString(251, QLatin1Char('a')) + QStringLiteral(".png"), {}, {}},
      {"256 bytes", QString(252, QLatin1Char('a')) + QStringLiteral(".png"), kTooLong, kTooLong},
      {"accented letters of two bytes each", QString(130, QChar(0xE9)), kTooLong, kTooLong},
      {"device", QStringLiteral("CON"), {}, kDevice},
      {"device in small letters", QStringLiteral("con"), {}, kDevice},
      {"device with an extension", QStringLiteral("aux.png"), {}, kDevice},
      {"device with two extensions", QStringLiteral("Nul.tar.gz"), {}, kDevice},
      {"device, blanks, extension", QStringLiteral("PRN  .txt"), {}, kDevice},
      {"first serial port", QStringLiteral("com1.png"), {}, kDevice},
      {"last printer port", QStringLiteral("LPT9"), {}, kDevice},
      {"port with a superscript digit", QStringLiteral("COM\u00B2.txt"), {}, kDevice},
      {"port 0 is no device", QStringLiteral("COM0.png"), {}, {}},
      {"port 10 is no device", QStringLiteral("LPT10.png"), {}, {}},
      {"device name inside a longer name", QStringLiteral("CONSOLE.png"), {}, {}},
      {"device name before a dash", QStringLiteral("Con-Sari-2024-02-29.png"), {}, {}},
      {"device name as the extension", QStringLiteral("kartu.aux"), {}, {}},
      {"ends in a dot", QStringLiteral("kartu."), {}, kEnd},
      {"ends in dots", QStringLiteral("kartu..."), {}, kEnd},
      {"ends in a blank", QStringLiteral("kartu.png "), {}, kEnd},
      {"less than", QStringLiteral("a<b.png"), {}, kCharacter},
      {"greater than", QStringLiteral("a>b.png"), {}, kCharacter},
      {"colon", QStringLiteral("jam 10:30.png"), {}, kCharacter},
      {"double quote", QStringLiteral("\"Budi\".png"), {}, kCharacter},
      {"bar", QStringLiteral("a|b.png"), {}, kCharacter},
      {"question mark", QStringLiteral("siapa?.png"), {}, kCharacter},
      {"star", QStringLiteral("*.png"), {}, kCharacter},
  };
  // The empty case needs its own branch: every string contains the empty string, so contains()
  // alone would pass a name that was wrongly refused.
  const auto matches = [](const QString& problem, const QString& expected) {
    return expected.isEmpty() ? problem.isEmpty() : problem.contains(expected);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rules are passed in explicitly, so both sets are tested whichever system runs the test.
    const QString onLinux = FileNameProblem(row.fileName, FileNameRules::Linux);
    const QString onWindows = FileNameProblem(row.fileName, FileNameRules::Windows);
    EXPECT_TRUE(matches(onLinux, row.onLinux)) << onLinux.toStdString();
    EXPECT_TRUE(matches(onWindows, row.onWindows)) << onWindows.toStdString();
  }
}

// A nickname can make the suggested name one that Windows takes for a device: the file could then
// be neither saved there nor copied there.
TEST(FileNames, SuggestedNamesAreTakenByWindowsToo) {
  struct Row {
    const char* name;
    QString man;
    QString woman;
    QDate date;
    QString expected;
  };
  const QDate day(2024, 2, 29);
  // The underscore appears only when the text before the first dot is a device name.
  // "CON-Sari-2024-02-29" is not one, so it stays; "Aux.Budi-Sari-…" starts with "Aux" and gets
  // the prefix. In the last row the woman's name and the invalid date both drop out, leaving
  // "Com1.png", which becomes "_Com1.png".
  const std::vector<Row> rows{
      {"device name before a dash", QStringLiteral("CON"), QStringLiteral("Sari"), day,
       QStringLiteral("CON-Sari-2024-02-29.png")},
      {"device name before a dot", QStringLiteral("Aux.Budi"), QStringLiteral("Sari"), day,
       QStringLiteral("_Aux.Budi-Sari-2024-02-29.png")},
      {"device name, blank, dot", QStringLiteral("nul .x"), QStringLiteral("Sari"), day,
       QStringLiteral("_nul .x-Sari-2024-02-29.png")},
      {"device name alone, no date", QStringLiteral("Com1"), QStringLiteral("???"), QDate(),
       QStringLiteral("_Com1.png")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MatchCard card;
    card.man.nickName = row.man;
    card.woman.nickName = row.woman;
    card.date = row.date;
    const QString suggested = SuggestedCardName(card);
    EXPECT_EQ(suggested.toStdString(), row.expected.toStdString());
    // Checks the result against the validator itself, so the two cannot drift apart on these names
    // even if the expected texts are edited.
    EXPECT_EQ(FileNameProblem(suggested, FileNameRules::Windows).toStdString(), "");
  }
}

}  // namespace
}  // namespace amorine
