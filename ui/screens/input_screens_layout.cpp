// The controls both input screens share: the ribbon, "Clear All", the hearts' looks, the edition
// note and the focus target.
#include "ui/screens/input_screens.h"

#include "core/program_texts.h"
#include "ui/screens/screen_looks.h"

namespace amorine {
namespace {

using enum ControlKind;

constexpr FontSpec kClearFont{"Arial", 12, true};
constexpr FontSpec kKhususFont{"Verdana", 11};

// The label lblClear sits 2 inside bvlClear's corner. Pressing moves it from 224, 392 to 226, 394,
// where its right edge (226 + 65 = 291) just meets the bevel's (222 + 69). The pictures imgHeart1
// and imgHeart2 are the sources that ShowHeartReleased and ShowHeartPressed hand on for a screen's
// own heart. The row of lblKhusus has no text because the InputScreens constructor sets it.
// StartRun moves the focus to btnCadangan, so its accessible name is the one that applies during a
// run.
constexpr ControlRow kRows[] = {
    {.name = "imgPita",
     .stack = 20,
     .kind = Picture,
     .box = {18, 103, 224, 33},
     .picture = "ribbon"},
    {.name = "bvlClear",
     .stack = 30,
     .kind = BevelBox,
     .box = {222, 390, 69, 20},
     .flags = kRaised},
    {.name = "bvlGaris",
     .stack = 280,
     .kind = BevelLine,
     .box = {24, 135, 465, 2},
     .flags = kLowered},
    {.name = "imgHeart1",
     .stack = 410,
     .kind = Picture,
     .box = {51, 399, 55, 55},
     .flags = kOutsideHeart,
     .picture = "heart"},
    {.name = "imgHeart2",
     .stack = 420,
     .kind = Picture,
     .box = {59, 407, 55, 55},
     .flags = kOutsideHeart,
     .picture = "heart_pressed"},
    {.name = "lblClear",
     .stack = 430,
     .kind = Label,
     .box = {224, 392, 65, 17},
     .font = kClearFont,
     .ink = kPurple,
     .paper = kBackgroundPink,
     .flags = kCentred,
     .text = ProgramText(TextId::kClearAll)},
    {.name = "lblKhusus",
     .stack = 460,
     .kind = Label,
     .box = {32, 104, 193, 33},
     .font = kKhususFont,
     .ink = kWhite,
     .flags = kCentred | kWrapped},
    {.name = "btnCadangan",
     .stack = 930,
     .kind = PushButton,
     .box = {88, 432, 33, 17},
     .flags = kOutsideHeart,
     .accessibleName = ProgramText(TextId::kPleaseWait)},
};

}  // namespace

// The constructor of InputScreens binds controls by these names, so they must exist before it
// runs.
std::span<const ControlRow> InputScreens::Rows() {
  return kRows;
}

}  // namespace amorine
