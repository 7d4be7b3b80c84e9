#include "ui/window/layout_table.h"

#include <algorithm>

#include "core/program_texts.h"
#include "ui/screens/input_screens.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/wise_words.h"

namespace amorine {
namespace {

using enum ControlKind;

constexpr FontSpec kMinFont{"Times New Roman", 27, true};
constexpr FontSpec kExitFont{"Arial", 19};

// The background, then the frame's beads and the toolbar, each button with the released (a) and
// pressed (b) copies of its picture kept out of sight.
constexpr ControlRow kLayout[] = {
    {.name = "imgBelakang",
     .stack = 10,
     .kind = Picture,
     .box = {0, 0, 512, 460},
     .picture = "background"},
    {.name = "imgMin", .stack = 40, .kind = Picture, .box = {458, 10, 26, 26}, .picture = "bead"},
    {.name = "imgExit", .stack = 50, .kind = Picture, .box = {485, 10, 26, 26}, .picture = "bead"},
    {.name = "lblMin",
     .stack = 60,
     .kind = Label,
     .box = {458, 8, 25, 27},
     .font = kMinFont,
     .ink = kYellow,
     .halo = kDeepRose,
     .flags = kCentred,
     .text = "-",
     .hint = ProgramText(TextId::kToolMinimize)},
    {.name = "lblExit",
     .stack = 70,
     .kind = Label,
     .box = {485, 10, 25, 27},
     .font = kExitFont,
     .ink = kYellow,
     .halo = kDeepRose,
     .flags = kCentred,
     .text = "x",
     .hint = ProgramText(TextId::kToolExit)},
    {.name = "imgMinExit_a",
     .stack = 80,
     .kind = Picture,
     .box = {-2, 394, 26, 26},
     .flags = kOutsideHeart,
     .picture = "bead"},
    {.name = "imgMinExit_b",
     .stack = 90,
     .kind = Picture,
     .box = {-10, 402, 26, 26},
     .flags = kOutsideHeart,
     .picture = "bead_pressed"},
    {.name = "imgTombol1",
     .stack = 100,
     .kind = Picture,
     .box = {277, 26, 40, 40},
     .picture = "tombol1",
     .hint = ProgramText(TextId::kToolPersonalityAnalyzer)},
    {.name = "imgTombol1a",
     .stack = 110,
     .kind = Picture,
     .box = {29, 419, 40, 40},
     .flags = kOutsideHeart,
     .picture = "tombol1"},
    {.name = "imgTombol1b",
     .stack = 120,
     .kind = Picture,
     .box = {29, 420, 40, 40},
     .flags = kOutsideHeart,
     .picture = "tombol1_pressed"},
    {.name = "imgTombol2",
     .stack = 130,
     .kind = Picture,
     .box = {322, 15, 45, 35},
     .picture = "tombol2",
     .hint = ProgramText(TextId::kToolMatchIndicator)},
    {.name = "imgTombol2a",
     .stack = 140,
     .kind = Picture,
     .box = {26, 431, 45, 35},
     .flags = kOutsideHeart,
     .picture = "tombol2"},
    {.name = "imgTombol2b",
     .stack = 150,
     .kind = Picture,
     .box = {26, 431, 45, 35},
     .flags = kOutsideHeart,
     .picture = "tombol2_pressed"},
    {.name = "imgTombol3",
     .stack = 160,
     .kind = Picture,
     .box = {373, 13, 44, 47},
     .picture = "tombol3",
     .hint = ProgramText(TextId::kToolCoupleGame)},
    {.name = "imgTombol3a",
     .stack = 170,
     .kind = Picture,
     .box = {29, 413, 44, 47},
     .flags = kOutsideHeart,
     .picture = "tombol3"},
    {.name = "imgTombol3b",
     .stack = 180,
     .kind = Picture,
     .box = {77, 397, 44, 47},
     .flags = kOutsideHeart,
     .picture = "tombol3_pressed"},
    {.name = "imgTombol4",
     .stack = 190,
     .kind = Picture,
     .box = {418, 40, 38, 37},
     .picture = "tombol4",
     .hint = ProgramText(TextId::kToolWiseWords)},
    {.name = "imgTombol4a",
     .stack = 200,
     .kind = Picture,
     .box = {34, 424, 38, 37},
     .flags = kOutsideHeart,
     .picture = "tombol4"},
    {.name = "imgTombol4b",
     .stack = 210,
     .kind = Picture,
     .box = {34, 423, 38, 37},
     .flags = kOutsideHeart,
     .picture = "tombol4_pressed"},
    {.name = "imgTombol5",
     .stack = 220,
     .kind = Picture,
     .box = {450, 72, 34, 51},
     .picture = "tombol5",
     .hint = ProgramText(TextId::kToolAbout)},
    {.name = "imgTombol5a",
     .stack = 230,
     .kind = Picture,
     .box = {34, 408, 34, 51},
     .flags = kOutsideHeart,
     .picture = "tombol5"},
    {.name = "imgTombol5b",
     .stack = 240,
     .kind = Picture,
     .box = {34, 409, 34, 51},
     .flags = kOutsideHeart,
     .picture = "tombol5_pressed"},
};

}  // namespace

std::span<const ControlRow> LayoutTable() {
  return kLayout;
}

std::vector<const ControlRow*> WholeLayout() {
  std::vector<std::span<const ControlRow>> tables{kLayout, WiseWords::Rows(),
                                                   InputScreens::Rows()};
  for (const ScreenEntry& screen : ScreenList()) tables.push_back(screen.rows());
  std::vector<const ControlRow*> rows;
  for (const std::span<const ControlRow> table : tables) {
    for (const ControlRow& row : table) rows.push_back(&row);
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ControlRow* a, const ControlRow* b) { return a->stack < b->stack; });
  return rows;
}

}  // namespace amorine
