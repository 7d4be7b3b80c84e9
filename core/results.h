#pragma once

// What each screen shows once a run has finished, one type for each, built from the run's inputs
// and the engine's figures when it finishes, and the same content as plain text to share. The
// card, the text, the history and the screen all use these; nothing reads them back from the
// window's controls.

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>

namespace amorine {

// One person of a run, as the screen showed them: on the card, in the text, in the history.
struct RunPerson {
  QString fullName;
  QString nickName;
  QDate birthDate;
  QString signCaption;  // as shown, such as "Leo Boy"

  friend bool operator==(const RunPerson&, const RunPerson&) = default;
};

// A finished Match Indicator run: who, and the engine's figures.
struct MatchRun {
  RunPerson man;
  RunPerson woman;
  QString percent;  // the overall result as lblHasil shows it, such as "59.4" (no " %")
  std::array<std::int64_t, 9> aspects{};  // per mille, as AspectScores: Selera Musik first

  friend bool operator==(const MatchRun&, const MatchRun&) = default;
};

// A finished Personality Analyzer run; the report itself follows from it and its day.
struct ReportRun {
  RunPerson person;
  bool isBoy = true;

  friend bool operator==(const ReportRun&, const ReportRun&) = default;
};

// A finished match on display: the run, as the history keeps it, and when it finished.
struct MatchCard : MatchRun {
  QDate date;  // the day of the run
  QTime time;  // and its time
};

// A finished report on display: the run, as the history keeps it, when it finished, and both
// panes' lines, built from the report's sections.
struct ReportCopy : ReportRun {
  QString personality;  // the first pane's lines
  QString today;        // the second pane's lines
  QDate date;           // the day of the run, which the outlook is for
  QTime time;
};

// The card's content in plain Indonesian text, one item a line.
QString MatchCardText(const MatchCard& card);

// Who and when, then both panes under their captions, as the window shows them.
QString PersonalityReportText(const ReportCopy& report);

}  // namespace amorine
