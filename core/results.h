#pragma once

// What each screen shows once a run has finished, as the screen records it, and the same content
// as plain text to share. Sharing and the history ask the screens for these; nothing reads the
// window's controls from outside.

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <cstdint>

namespace amorine {

struct CardPerson {
  QString fullName;
  QString nickName;
  QString signCaption;  // as shown, such as "Leo Boy"
  QDate birthDate;
};

// A finished match.
struct MatchCard {
  CardPerson man;
  CardPerson woman;
  QString percent;                        // the overall result as shown, such as "73.4"
  std::array<std::int64_t, 9> aspects{};  // per mille, in the order of the chart's bars
  QDate date;                             // the day of the run
  QTime time;                             // and its time
};

// A finished personality report.
struct ReportCopy {
  QString fullName;
  QString nickName;
  QString signCaption;        // as shown, such as "Leo Boy"
  QString personalityHeader;  // the caption over the first pane, "Kepribadian :"
  QString personality;        // the first pane's lines
  QString todayHeader;        // the caption over the second pane, "Hari Ini :"
  QString today;              // the second pane's lines
  QDate date;                 // the day of the run
  QDate birthDate;
  bool isBoy = true;
  QTime time;
};

// The card's content in plain Indonesian text, one item a line.
QString MatchCardText(const MatchCard& card);

// Who and when, then both panes under their captions, as the window shows them.
QString PersonalityReportText(const ReportCopy& report);

}  // namespace amorine
