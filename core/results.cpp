#include "core/results.h"

#include <QStringList>

#include "core/texts.h"

namespace amorine {

QString MatchCardText(const MatchCard& card) {
  QStringList lines;
  lines << ProgramName() + QStringLiteral(" - Match Indicator");
  lines << card.man.fullName + QStringLiteral(" (") + card.man.signCaption + QLatin1Char(')');
  lines << card.woman.fullName + QStringLiteral(" (") + card.woman.signCaption + QLatin1Char(')');
  lines << QStringLiteral("Kecocokan: ") + card.percent + QStringLiteral(" %");
  lines << QString();
  for (std::size_t n = 0; n < card.aspects.size(); ++n) {
    lines << AspectName(n) + QStringLiteral(": ") + AspectPercentText(card.aspects[n]);
  }
  lines << QString();
  lines << QStringLiteral("Tanggal: ") + IndonesianDate(card.date);
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString PersonalityReportText(const ReportCopy& report) {
  QStringList lines;
  lines << ProgramName() + QStringLiteral(" - Personality Analyzer");
  lines << report.person.fullName + QStringLiteral(" (") + report.person.nickName +
               QStringLiteral(") - ") + report.person.signCaption;
  lines << QStringLiteral("Tanggal: ") + IndonesianDate(report.date);
  lines << QString();
  lines << QLatin1String(kPersonalityCaption);
  lines << report.personality;
  lines << QString();
  lines << QLatin1String(kTodayCaption);
  lines << report.today;
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace amorine
