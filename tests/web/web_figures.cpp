// The desktop's figures and texts for a table of inputs, as JSON on standard output: the reference
// the web engine and the web page are held against. Every value comes through the desktop's own
// path: names fitted by FitToWestern and turned into bytes by ToWesternBytes, the engine and the
// report as the screens call them, the Qt texts (SignCaption, AspectPercentText, FromWesternBytes)
// the screens show. The output is the same on every run: no clock, no random device.
//
// Format (version 1), one object:
//   "format": 1
//   "pairs": [ { "input": { "man": Person, "woman": Person },
//                "expected": { "result": per mille, "resultText": "53.0", "aspects": [9 per mille],
//                              "aspectTexts": ["56 %" x 9], "aspectHints": ["Selera Musik = 56 %" x 9],
//                              "barHeights": [9 pixels], "manCaption": "Leo Boy",
//                              "womanCaption": "Pisces Girl" } } ]            at least 50
//   "people": [ { "input": { "person": Person, "isBoy": bool, "today": Day },
//                 "expected": { "personality": [lines of "Kepribadian :"],
//                               "today": [lines of "Hari Ini :"], "caption": "Leo Boy" } } ]  20+
//   "countUps": [ { "result": per mille, "captions": [the count-up's texts, one a tick],
//                   "finalText": the result's text on the tick that ends it } ]
//   "reportProgress": { "target": 200, "captions": ["0.0 %" ... one a tick], "widths": [pixels],
//                       "finalText": "Completed", "finalWidth": 300 }
//   "filter": [ { "input": text, "text": FitToWestern's text, "changed": bool, "refused": bool } ]
//   "texts": { id: text }      the desktop's view of every text of core/program_texts.h by key,
//                              with "windowTitle", "editionLine", "teamLine", "month1".."month12"
//   "sayings": [19], "aboutLines": [17], "creditsLines": [5]
//   "rules": { "minNameLength", "fullNameLimit", "nickNameLimit", "reportNickNameLimit" }
//   "historyRules": { "version", "entryLimit", "byteLimit", "signCaptionLimit", "idLimit",
//                     "percentDigitLimit" }   what the desktop's Riwayat and its file keep to
// where Person is { "fullName", "nickName", "birthDate": Day } and Day { "year", "month", "day" }
// (month 1-based). Strings are JSON with every character outside ASCII written as \uXXXX UTF-16
// escapes, so that any text, broken surrogates included, reads back exactly.

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/count_up.h"
#include "core/engine_date.h"
#include "core/history.h"
#include "core/history_file.h"
#include "core/program_texts.h"
#include "core/texts.h"
#include "core/western_codec.h"
#include "engine/match.h"
#include "report/report.h"
#include "ui/screens/about_text.h"
#include "ui/widgets/western_text.h"

namespace {

using namespace amorine;

std::string Quoted(const QString& text) {
  std::string out = "\"";
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'"' || u == u'\\') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u >= 0x20 && u < 0x7F) {
      out += static_cast<char>(u);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(u));
      out += escape;
    }
  }
  return out + "\"";
}

std::string Quoted(const char* text) {
  return Quoted(FromWestern(text));
}

template <typename T, typename F>
std::string Array(const std::vector<T>& items, F item) {
  std::string out = "[";
  for (std::size_t n = 0; n < items.size(); ++n) out += (n ? ", " : "") + item(items[n]);
  return out + "]";
}

std::string Strings(const QStringList& items) {
  return Array(std::vector<QString>(items.begin(), items.end()),
               [](const QString& s) { return Quoted(s); });
}

std::string Bool(bool b) {
  return b ? "true" : "false";
}

std::string DayJson(const QDate& d) {
  return "{\"year\": " + std::to_string(d.year()) + ", \"month\": " + std::to_string(d.month()) +
         ", \"day\": " + std::to_string(d.day()) + "}";
}

// A deterministic stream of choices: the same table on every run and every machine.
class Choices {
 public:
  std::uint32_t Next(std::uint32_t below) {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>((state_ >> 33) % below);
  }

 private:
  std::uint64_t state_ = 0x4B414C414E445241u;
};

struct Person {
  QString fullName, nickName;
  QDate birthDate;
};

std::string PersonJson(const Person& p) {
  return "{\"fullName\": " + Quoted(p.fullName) + ", \"nickName\": " + Quoted(p.nickName) +
         ", \"birthDate\": " + DayJson(p.birthDate) + "}";
}

// Names as the desktop's boxes hold them: fitted to the Western set, cut to the box's limit.
QString BoxText(const QString& typed, int limit) {
  return FitToWestern(typed).text.left(limit);
}

const char16_t* const kFullNames[] = {
    u"Budi Santoso",      u"Sri Wahyuni",        u"Dewi Lestari",       u"Agus Salim",
    u"Siti Nurhaliza",    u"Putu Ayu Saraswati", u"Joko Widodo",        u"Ni Made Ratih",
    u"José María García", u"Zoë Françoise",      u"Ærøskøbing Ødegård", u"Šárka Žáková",
    u"Œdipe Müller",      u"Ana",                u"Bob",                u"Kalandra Amorine",
    u"Renée O'Connor",    u"Ñoño Peña",          u"Ünal Çelik",         u"Ÿvette Dœuf",
    u"Yohanes Ëlias",     u"Fitri Handayani",    u"Rizky Pratama",      u"Lia",
    u"Maria Magdalena Kristina Anastasia Putri",  // 40 characters
    u"Gede Wirawan",      u"Anak Agung Istri",   u"Hendra Setiawan",    u"Ketut Sudarsana",
};
const char16_t* const kNickNames[] = {
    u"Budi", u"Yuni", u"Dewi", u"Agus", u"Siti", u"Ayu", u"Joko", u"Ratih", u"José", u"Zoë",
    u"Ærø", u"Šára", u"Œdi", u"Ana", u"Bob", u"Tarvenko", u"Renée", u"Ñoño", u"Ünal", u"Ÿve",
    u"Yohanes Ëlias Jr", u"Fitri", u"Iky", u"Lia", u"Putri", u"Gede", u"Istri", u"Hendra",
    u"Ketut",
};

// Birth dates that matter: the edges of the signs, leap days, the pickers' first and last days.
const QDate kDates[] = {
    QDate(1980, 8, 17),  QDate(1982, 3, 2),   QDate(2000, 2, 29),  QDate(1600, 2, 29),
    QDate(2024, 2, 29),  QDate(100, 1, 1),    QDate(9999, 12, 31), QDate(1999, 12, 21),
    QDate(1999, 12, 22), QDate(2001, 1, 19),  QDate(2001, 1, 20),  QDate(1990, 2, 18),
    QDate(1990, 2, 19),  QDate(1975, 3, 20),  QDate(1975, 3, 21),  QDate(1988, 4, 19),
    QDate(1988, 4, 20),  QDate(1995, 5, 20),  QDate(1995, 5, 21),  QDate(2003, 6, 21),
    QDate(2003, 6, 22),  QDate(1969, 7, 22),  QDate(1969, 7, 23),  QDate(1984, 8, 22),
    QDate(1984, 8, 23),  QDate(1992, 9, 22),  QDate(1992, 9, 23),  QDate(1977, 10, 22),
    QDate(1977, 10, 23), QDate(2010, 11, 21), QDate(2010, 11, 22), QDate(1234, 6, 15),
    QDate(8765, 10, 1),  QDate(1900, 1, 1),   QDate(2026, 12, 18),
};

const QDate kTodays[] = {QDate(2026, 12, 18), QDate(2024, 2, 29), QDate(2000, 1, 1),
                         QDate(1999, 12, 31), QDate(2031, 7, 4)};

template <typename T, std::size_t N>
const T& Pick(Choices& choices, const T (&items)[N]) {
  return items[choices.Next(static_cast<std::uint32_t>(N))];
}

Person MakePerson(Choices& choices, int nickLimit) {
  return {BoxText(QString::fromUtf16(Pick(choices, kFullNames)), kMostFullNameLength),
          BoxText(QString::fromUtf16(Pick(choices, kNickNames)), nickLimit),
          Pick(choices, kDates)};
}

std::string PairJson(const Person& man, const Person& woman) {
  AspectScores aspects{};
  const std::int32_t result = ComputeMatch(
      ToWesternBytes(man.fullName), ToWesternBytes(man.nickName), EngineDate(man.birthDate),
      ToWesternBytes(woman.fullName), ToWesternBytes(woman.nickName), EngineDate(woman.birthDate),
      aspects);
  const std::vector<std::int64_t> scores(aspects.begin(), aspects.end());
  std::vector<std::size_t> positions(scores.size());
  for (std::size_t n = 0; n < positions.size(); ++n) positions[n] = n;
  return "{\"input\": {\"man\": " + PersonJson(man) + ", \"woman\": " + PersonJson(woman) +
         "},\n   \"expected\": {\"result\": " + std::to_string(result) +
         ", \"resultText\": " + Quoted(QString::fromStdString(MatchResultText(result))) +
         ", \"aspects\": " +
         Array(scores, [](std::int64_t s) { return std::to_string(s); }) +
         ", \"aspectTexts\": " +
         Array(scores, [](std::int64_t s) { return Quoted(AspectPercentText(s)); }) +
         ", \"aspectHints\": " + Array(positions, [&](std::size_t n) {
           return Quoted(FromWesternBytes(AspectHintOf(n, scores[n])));
         }) +
         ", \"barHeights\": " +
         Array(scores, [](std::int64_t s) { return std::to_string(AspectBarHeight(s)); }) +
         ", \"manCaption\": " + Quoted(SignCaption(man.birthDate, true)) +
         ", \"womanCaption\": " + Quoted(SignCaption(woman.birthDate, false)) + "}}";
}

std::string PersonReportJson(const Person& person, bool isBoy, const QDate& today) {
  ReportSections sections;
  BuildPersonalityReport(ToWesternBytes(person.fullName), ToWesternBytes(person.nickName),
                         EngineDate(person.birthDate), sections, isBoy, EngineDate(today));
  const ReportPanes panes = PanesOf(sections);
  const auto lines = [](const std::vector<std::string>& pane) {
    return Array(pane, [](const std::string& line) { return Quoted(FromWesternBytes(line)); });
  };
  return "{\"input\": {\"person\": " + PersonJson(person) + ", \"isBoy\": " + Bool(isBoy) +
         ", \"today\": " + DayJson(today) + "},\n   \"expected\": {\"personality\": " +
         lines(panes.personality) + ",\n     \"today\": " + lines(panes.today) +
         ", \"caption\": " + Quoted(SignCaption(person.birthDate, isBoy)) + "}}";
}

// The texts the match count-up shows, one a tick, as the Match Indicator's Tick does.
std::string CountUpJson(std::int64_t result) {
  std::vector<std::string> captions;
  double counter = 0.0;
  while (MatchCountUpContinues(result, counter)) {
    captions.push_back(OneDecimalText(counter));
    counter = AdvanceCounter(counter);
  }
  return "{\"result\": " + std::to_string(result) + ", \"captions\": " +
         Array(captions, [](const std::string& s) { return Quoted(QString::fromStdString(s)); }) +
         ", \"finalText\": " + Quoted(QString::fromStdString(MatchResultText(result))) + "}";
}

std::string ReportProgressJson() {
  std::vector<std::string> captions;
  std::vector<int> widths;
  double counter = 0.0;
  while (ReportProgressContinues(kReportTarget, counter)) {
    captions.push_back(ProgressText(counter));
    widths.push_back(ProgressWidth(counter));
    counter = AdvanceCounter(counter);
  }
  return "{\"target\": " + std::to_string(kReportTarget) + ", \"captions\": " +
         Array(captions, [](const std::string& s) { return Quoted(QString::fromStdString(s)); }) +
         ", \"widths\": " + Array(widths, [](int w) { return std::to_string(w); }) +
         ", \"finalText\": " + Quoted(ProgramText(TextId::kCompleted)) +
         ", \"finalWidth\": " + std::to_string(kProgressFullWidth) + "}";
}

// Strings a keyboard, a paste or an input method can bring into a name box.
const char16_t* const kTrickyStrings[] = {
    u"Budi",
    u"José",
    u"Jose\u0301",               // e + combining acute: composes to é
    u"\uFB01tri",                // the ligature fi
    u"\uFF22\uFF55\uFF44\uFF49",  // full-width Budi
    u"\u0110\u1ED7 V\u0103n",    // Đỗ Văn
    u"\u0141ukasz",              // Ł
    u"Budi \U0001F600",          // an emoji
    u"A\u0308\u0301",            // A + diaeresis + acute: Ä and a stray mark
    u"a\u0323",                  // a + dot below: no Western letter composes it
    u"Budi\r\nSantoso",
    u"Budi\nSantoso\tJr",
    u"Sri\u00A0Wahyuni",         // no-break space
    u"Sri\u2003Wahyuni",         // em space
    u"Zero\u200Bwidth\u200D",    // zero-width space and joiner
    u"\u202EBudi",               // a direction mark
    u"\u20AC\u0160\u017D\u0152\u0153\u0178",  // the set's own letters above 0x7F
    u"\u0130stanbul \u015Fehir",  // İstanbul şehir
    u"\u6771\u4EAC",             // CJK
    u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629",  // Arabic
    u"\u00C5ngstr\u00F6m",
    u"Ren\u00E9e-\u2010Marie",   // a hyphen character
    u"\u01C4",                   // DŽ: a letter whose decomposition is two letters
    u"\u2126hm",                 // the ohm sign: composes to Greek omega
    u"",
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Choices choices;
  std::string out = "{\"format\": 1,\n\"pairs\": [\n";

  // The named case first, then the generated ones.
  std::vector<std::pair<Person, Person>> pairs{
      {{QStringLiteral("Budi Santoso"), QStringLiteral("Budi"), QDate(1980, 8, 17)},
       {QStringLiteral("Sri Wahyuni"), QStringLiteral("Yuni"), QDate(1982, 3, 2)}}};
  while (pairs.size() < 60) {
    Person man = MakePerson(choices, kMostMatchNickNameLength);
    Person woman = MakePerson(choices, kMostMatchNickNameLength);
    pairs.emplace_back(man, woman);
  }
  for (std::size_t n = 0; n < pairs.size(); ++n) {
    out += (n ? ",\n  " : "  ") + PairJson(pairs[n].first, pairs[n].second);
  }

  out += "\n],\n\"people\": [\n";
  for (int n = 0; n < 24; ++n) {
    const Person person = MakePerson(choices, kMostReportNickNameLength);
    out += (n ? ",\n  " : "  ") + PersonReportJson(person, n % 2 == 0, Pick(choices, kTodays));
  }

  out += "\n],\n\"countUps\": [\n  ";
  const std::int64_t results[] = {530, 734, 1000, 0, -15, 1, 999};
  for (std::size_t n = 0; n < std::size(results); ++n) {
    out += (n ? ",\n  " : "") + CountUpJson(results[n]);
  }
  out += "\n],\n\"reportProgress\": " + ReportProgressJson() + ",\n\"filter\": [\n";

  for (std::size_t n = 0; n < std::size(kTrickyStrings); ++n) {
    const QString input = QString::fromUtf16(kTrickyStrings[n]);
    const WesternFit fit = FitToWestern(input);
    out += (n ? ",\n  " : "  ") + std::string("{\"input\": ") + Quoted(input) +
           ", \"text\": " + Quoted(fit.text) + ", \"changed\": " + Bool(fit.changed) +
           ", \"refused\": " + Bool(fit.refused) + "}";
  }
  // A broken surrogate pair, which a paste can bring.
  {
    const QString input = QStringLiteral("Bu") + QChar(0xD83D) + QStringLiteral("di");
    const WesternFit fit = FitToWestern(input);
    out += ",\n  {\"input\": " + Quoted(input) + ", \"text\": " + Quoted(fit.text) +
           ", \"changed\": " + Bool(fit.changed) + ", \"refused\": " + Bool(fit.refused) + "}";
  }

  out += "\n],\n\"texts\": {\n";
  for (const TextRow& row : kTextRows) {
    out += "  \"" + std::string(row.key) + "\": " + Quoted(FromWestern(row.text)) + ",\n";
  }
  out += "  \"windowTitle\": " + Quoted(FromWestern(WindowTitle())) + ",\n";
  out += "  \"editionLine\": " + Quoted(FromWestern(EditionLine())) + ",\n";
  out += "  \"teamLine\": " + Quoted(FromWestern(TeamLine()));
  for (int month = 1; month <= 12; ++month) {
    // The month's name as the desktop writes a date: the word between day and year.
    const QString date = IndonesianDate(QDate(2000, month, 1));
    out += ",\n  \"month" + std::to_string(month) + "\": " + Quoted(date.section(' ', 1, 1));
  }
  QStringList sayings;
  for (int n = 0; n < kWiseWordCount; ++n) sayings << WiseWord(static_cast<quint32>(n));
  QStringList credits;
  for (const char* line : kCreditsLines) credits << FromWestern(line);
  out += "\n},\n\"sayings\": " + Strings(sayings) + ",\n\"aboutLines\": " + Strings(AboutLines()) +
         ",\n\"creditsLines\": " + Strings(credits) + ",\n\"rules\": {\"minNameLength\": " +
         std::to_string(kLeastNameLength) +
         ", \"fullNameLimit\": " + std::to_string(kMostFullNameLength) +
         ", \"nickNameLimit\": " + std::to_string(kMostMatchNickNameLength) +
         ", \"reportNickNameLimit\": " + std::to_string(kMostReportNickNameLength) +
         "},\n\"historyRules\": {\"version\": " + std::to_string(kHistoryFileVersion) +
         ", \"entryLimit\": " + std::to_string(History::kLimit) +
         ", \"byteLimit\": " + std::to_string(kHistoryFileMostBytes) +
         ", \"signCaptionLimit\": " + std::to_string(kMostSignCaptionLength) +
         ", \"idLimit\": " + std::to_string(kMostHistoryIdLength) +
         ", \"percentDigitLimit\": " + std::to_string(kMostPercentDigits) + "}\n}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
