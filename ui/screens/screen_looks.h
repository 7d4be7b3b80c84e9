#pragma once

#include "core/program_texts.h"
#include "ui/widgets/control_row.h"

namespace amorine {

// Looks that more than one screen's rows use.
inline constexpr FontSpec kNameFont{"MS Sans Serif", 13, true};
inline constexpr FontSpec kDateFont{"Arial", 12};
inline constexpr FontSpec kSignFont{"Times New Roman", 16, true, true};
inline constexpr FontSpec kSmallFont{"MS Sans Serif", 11};
inline constexpr FontSpec kSmallBoldFont{"MS Sans Serif", 11, true};

inline constexpr const char* kRunHint = ProgramText(TextId::kRunHint);

}  // namespace amorine
