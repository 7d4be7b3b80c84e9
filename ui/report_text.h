#pragma once

// A personality report on display as plain text to copy or save.

#include <QDate>
#include <QString>

namespace amorine {

struct ReportCopy {
  QString fullName;
  QString nickName;
  QString signCaption;        // as shown, such as "Leo Boy"
  QString personalityHeader;  // the caption over the first pane, "Kepribadian :"
  QString personality;        // the first pane's lines
  QString todayHeader;        // the caption over the second pane, "Hari Ini :"
  QString today;              // the second pane's lines
  QDate date;                 // the day of the run
};

// Who and when, then both panes under their captions, as the window shows them.
QString PersonalityReportText(const ReportCopy& report);

}  // namespace amorine
