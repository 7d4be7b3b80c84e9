#include "report_text.h"

#include <QStringList>

#include "texts.h"

namespace amorine {

QString PersonalityReportText(const ReportCopy& report) {
  QStringList lines;
  lines << ProgramName() + QStringLiteral(" - Personality Analyzer");
  lines << report.fullName + QStringLiteral(" (") + report.nickName + QStringLiteral(") - ") +
               report.signCaption;
  lines << QStringLiteral("Tanggal: ") + IndonesianDate(report.date);
  lines << QString();
  lines << report.personalityHeader;
  lines << report.personality;
  lines << QString();
  lines << report.todayHeader;
  lines << report.today;
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace amorine
