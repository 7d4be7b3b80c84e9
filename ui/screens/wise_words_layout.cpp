// Wise Words' saying, on display on every screen.
#include "ui/screens/screen_looks.h"
#include "ui/screens/wise_words.h"

namespace amorine {
namespace {

using enum ControlKind;

constexpr FontSpec kWiseFont{"MS Sans Serif", 13};

constexpr ControlSpec kRows[] = {
    {.name = "lblWise",
     .stack = 250,
     .kind = Label,
     .box = {260, 75, 185, 54},
     .font = kWiseFont,
     .flags = kCentred | kWrapped},
};

}  // namespace

std::span<const ControlSpec> WiseWords::Rows() {
  return kRows;
}

}  // namespace amorine
