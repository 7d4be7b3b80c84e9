#include "core/count_up.h"

#include "core/extended.h"

namespace amorine {

Extended AnimationStep() {
  // 0.47 x 2^65 = 0xF0A3D70A3D70A3D7.0A3D...: the fraction is below a half, so it rounds down.
  return Extended{Extended::Kind::kFinite, false, 0xF0A3D70A3D70A3D7u, -65};
}

double AdvanceCounter(double counter) {
  return ToDouble(Add(ToExtended(counter), AnimationStep()));
}

bool MatchCountUpContinues(std::int64_t matchResult, double counter) {
  return std::is_gteq(Compare(TenthOf(matchResult), ToExtended(counter)));
}

bool ReportProgressContinues(std::int32_t reportTarget, double counter) {
  return std::is_gteq(Compare(TenthOf(reportTarget), ToExtended(counter)));
}

std::string OneDecimalText(double x) {
  return OneDecimalText(ToExtended(x));
}

std::string MatchResultText(std::int64_t matchResult) {
  return OneDecimalText(TenthOf(matchResult));
}

std::string ProgressText(double counter) {
  return OneDecimalText(Multiply(counter, 5)) + " %";
}

int ProgressWidth(double counter) {
  return RoundToInt(Multiply(counter, 15));
}

}  // namespace amorine
