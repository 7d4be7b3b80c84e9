// The About panel's controls.
#include "ui/screens/about_panel.h"

#include "core/program_texts.h"
#include "ui/screens/screen_looks.h"

namespace amorine {
namespace {

using enum ControlKind;

constexpr FontSpec kThanksFont{"Arial Narrow", 11};

// Boxes are x, y, width, height, and a row with a parent counts from that parent's corner. The
// black bygAbout has pAbout's size but starts 2 further right and down, with a lower stack number.
// The captionless lblKalandra (x 16 to 61) and lblPellum (x 61 to 94) lie side by side along
// imgBawah (x 16 to 93), so each half of that picture shows its own tooltip. AboutPanel::Build
// looks up lblKalandra, lblPellum and txtAbout by these names, so a renamed row needs the same
// change there.
constexpr ControlRow kRows[] = {
    {.name = "bygAbout", .stack = 490, .kind = Label, .box = {122, 130, 273, 209}, .paper = kBlack},
    {.name = "pAbout",
     .stack = 940,
     .kind = Panel,
     .box = {120, 128, 273, 209},
     .paper = kFieldPink,
     .flags = kLowered | kInnerRaised},
    {.name = "imgKalandra",
     .stack = 950,
     .kind = Picture,
     .parent = "pAbout",
     .box = {0, 0, 273, 50},
     .flags = kKeyed,
     .picture = "about_banner"},
    {.name = "imgBawah",
     .stack = 960,
     .kind = Picture,
     .parent = "pAbout",
     .box = {16, 182, 77, 25},
     .flags = kKeyed,
     .picture = "logo_strip"},
    {.name = "bvlBatasBawah",
     .stack = 970,
     .kind = BevelLine,
     .parent = "pAbout",
     .box = {0, 180, 273, 2},
     .flags = kLowered},
    {.name = "lblPellum",
     .stack = 980,
     .kind = Label,
     .parent = "pAbout",
     .box = {61, 184, 33, 25}},
    {.name = "lblKalandra",
     .stack = 990,
     .kind = Label,
     .parent = "pAbout",
     .box = {16, 184, 45, 25}},
    {.name = "lblSpecialThanks",
     .stack = 1000,
     .kind = Label,
     .parent = "pAbout",
     .box = {126, 188, 97, 17},
     .font = kThanksFont,
     .text = ProgramText(TextId::kSpecialThanks)},
    {.name = "imgCHIP",
     .stack = 1010,
     .kind = Picture,
     .parent = "pAbout",
     .box = {217, 185, 51, 20},
     .flags = kStretched,
     .picture = "sponsor"},
    {.name = "txtAbout",
     .stack = 1020,
     .kind = TextPane,
     .parent = "pAbout",
     .box = {5, 56, 264, 119},
     .font = kSmallFont,
     .ink = kNavy,
     .paper = kFieldPink,
     .accessibleName = ProgramText(TextId::kAboutTitle)},
};

}  // namespace

// The span refers to a constant array that lives as long as the program.
std::span<const ControlRow> AboutPanel::Rows() {
  return kRows;
}

}  // namespace amorine
