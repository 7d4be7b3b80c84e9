#include "core/texts.h"

#include <cstdint>

#include "core/engine_date.h"
#include "core/program_texts.h"
#include "core/western_codec.h"

namespace amorine {

QString ProgramName() {
  return FromWestern(ProgramText(TextId::kProgramName));
}

QString MatchIndicatorName() {
  return FromWestern(ProgramText(TextId::kToolMatchIndicator)).trimmed();
}

QString PersonalityAnalyzerName() {
  return FromWestern(ProgramText(TextId::kToolPersonalityAnalyzer)).trimmed();
}

QString AspectName(std::size_t n) {
  return FromWestern(AspectNameOf(n));
}

QString AspectPercentText(std::int64_t score) {
  return FromWestern(AspectPercentOf(score));
}

QString SignCaption(const QDate& birthday, bool isBoy) {
  return FromWestern(SignCaptionOf(EngineDate(birthday), isBoy));
}

QString IndonesianDate(const QDate& date) {
  if (!date.isValid()) return QString();
  return FromWestern(IndonesianDateOf(EngineDate(date)));
}

}  // namespace amorine
