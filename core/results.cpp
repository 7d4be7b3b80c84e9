#include "core/results.h"

#include <QStringList>

#include "core/program_texts.h"
#include "core/texts.h"
#include "core/western_codec.h"

namespace amorine {
namespace {

// A line of the text form: "Kecocokan: 53.0 %".
QString Labelled(TextId label, const QString& value) {
  return FromWestern(ProgramText(label)) + QStringLiteral(": ") + value;
}

}  // namespace

QString MatchCardText(const MatchCard& card) {
  QStringList lines;
  lines << ProgramName() + QStringLiteral(" - ") + MatchIndicatorName();
  lines << card.man.fullName + QStringLiteral(" (") + card.man.signCaption + QLatin1Char(')');
  lines << card.woman.fullName + QStringLiteral(" (") + card.woman.signCaption + QLatin1Char(')');
  lines << Labelled(TextId::kCardPercentLabel, card.percent + QStringLiteral(" %"));
  lines << QString();
  for (std::size_t n = 0; n < card.aspects.size(); ++n) {
    lines << AspectName(n) + QStringLiteral(": ") + AspectPercentText(card.aspects[n]);
  }
  lines << QString();
  lines << Labelled(TextId::kCardDateLabel, IndonesianDate(card.date));
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString PersonalityReportText(const ReportCopy& report) {
  QStringList lines;
  lines << ProgramName() + QStringLiteral(" - ") + PersonalityAnalyzerName();
  lines << report.person.fullName + QStringLiteral(" (") + report.person.nickName +
               QStringLiteral(") - ") + report.person.signCaption;
  lines << Labelled(TextId::kCardDateLabel, IndonesianDate(report.date));
  lines << QString();
  lines << FromWestern(ProgramText(TextId::kPersonalityPane));
  lines << report.personality;
  lines << QString();
  lines << FromWestern(ProgramText(TextId::kTodayPane));
  lines << report.today;
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace amorine
