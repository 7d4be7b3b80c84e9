#include "layout_table.h"

#include <array>

namespace amorine {
namespace {

using enum ControlKind;

constexpr FontSpec kMinFont{"Times New Roman", 27, true};
constexpr FontSpec kExitFont{"Arial", 19};
constexpr FontSpec kWiseFont{"MS Sans Serif", 13};
constexpr FontSpec kCaptionFont{"Times New Roman", 21, false, true};
constexpr FontSpec kNameFont{"MS Sans Serif", 13, true};
constexpr FontSpec kDateFont{"Arial", 12};
constexpr FontSpec kClearFont{"Arial", 12, true};
constexpr FontSpec kResultFont{"Times New Roman", 24, true};
constexpr FontSpec kKhususFont{"Verdana", 11};
constexpr FontSpec kSignFont{"Times New Roman", 16, true, true};
constexpr FontSpec kPersonCaptionFont{"Times New Roman", 15, false, true};
constexpr FontSpec kSmallFont{"MS Sans Serif", 11};
constexpr FontSpec kSmallBoldFont{"MS Sans Serif", 11, true};
constexpr FontSpec kThanksFont{"Arial Narrow", 11};

constexpr const char* kRunHint = "Press this button to execute Amorine";

// Each row names only the fields it sets; GCC would warn about every field left at its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// clang-format off
constexpr std::array kLayout{
  // Frame and toolbar, the Match Indicator and the Personality Analyzer: drawn on the window's
  // surface, in stacking order.
  ControlSpec{.name = "imgBelakang", .kind = Picture, .x = 0, .y = 0, .width = 512, .height = 460, .picture = "background"},
  ControlSpec{.name = "imgPita", .kind = Picture, .x = 18, .y = 103, .width = 224, .height = 33, .picture = "ribbon"},
  ControlSpec{.name = "bvlClear", .kind = BevelBox, .x = 222, .y = 390, .width = 69, .height = 20, .flags = kRaised},
  ControlSpec{.name = "imgMin", .kind = Picture, .x = 458, .y = 10, .width = 26, .height = 26, .picture = "bead"},
  ControlSpec{.name = "imgExit", .kind = Picture, .x = 485, .y = 10, .width = 26, .height = 26, .picture = "bead"},
  ControlSpec{.name = "lblMin", .kind = Label, .x = 458, .y = 8, .width = 25, .height = 27, .font = kMinFont, .ink = kYellow, .halo = kDeepRose, .text = "-", .hint = " Minimize ", .flags = kCentred},
  ControlSpec{.name = "lblExit", .kind = Label, .x = 485, .y = 10, .width = 25, .height = 27, .font = kExitFont, .ink = kYellow, .halo = kDeepRose, .text = "x", .hint = " Exit ", .flags = kCentred},
  ControlSpec{.name = "imgMinExit_a", .kind = Picture, .x = -2, .y = 394, .width = 26, .height = 26, .picture = "bead"},
  ControlSpec{.name = "imgMinExit_b", .kind = Picture, .x = -10, .y = 402, .width = 26, .height = 26, .picture = "bead_pressed"},
  ControlSpec{.name = "imgTombol1", .kind = Picture, .x = 277, .y = 26, .width = 40, .height = 40, .hint = " Personality Analyzer ", .picture = "tombol1"},
  ControlSpec{.name = "imgTombol1a", .kind = Picture, .x = 29, .y = 419, .width = 40, .height = 40, .picture = "tombol1"},
  ControlSpec{.name = "imgTombol1b", .kind = Picture, .x = 29, .y = 420, .width = 40, .height = 40, .picture = "tombol1_pressed"},
  ControlSpec{.name = "imgTombol2", .kind = Picture, .x = 322, .y = 15, .width = 45, .height = 35, .hint = " Match Indicator ", .picture = "tombol2"},
  ControlSpec{.name = "imgTombol2a", .kind = Picture, .x = 26, .y = 431, .width = 45, .height = 35, .picture = "tombol2"},
  ControlSpec{.name = "imgTombol2b", .kind = Picture, .x = 26, .y = 431, .width = 45, .height = 35, .picture = "tombol2_pressed"},
  ControlSpec{.name = "imgTombol3", .kind = Picture, .x = 373, .y = 13, .width = 44, .height = 47, .hint = " Couple Game ", .picture = "tombol3"},
  ControlSpec{.name = "imgTombol3a", .kind = Picture, .x = 29, .y = 413, .width = 44, .height = 47, .picture = "tombol3"},
  ControlSpec{.name = "imgTombol3b", .kind = Picture, .x = 77, .y = 397, .width = 44, .height = 47, .picture = "tombol3_pressed"},
  ControlSpec{.name = "imgTombol4", .kind = Picture, .x = 418, .y = 40, .width = 38, .height = 37, .hint = " Wise Words ", .picture = "tombol4"},
  ControlSpec{.name = "imgTombol4a", .kind = Picture, .x = 34, .y = 424, .width = 38, .height = 37, .picture = "tombol4"},
  ControlSpec{.name = "imgTombol4b", .kind = Picture, .x = 34, .y = 423, .width = 38, .height = 37, .picture = "tombol4_pressed"},
  ControlSpec{.name = "imgTombol5", .kind = Picture, .x = 450, .y = 72, .width = 34, .height = 51, .hint = " About Kalandra Amorine 2.5 ", .picture = "tombol5"},
  ControlSpec{.name = "imgTombol5a", .kind = Picture, .x = 34, .y = 408, .width = 34, .height = 51, .picture = "tombol5"},
  ControlSpec{.name = "imgTombol5b", .kind = Picture, .x = 34, .y = 409, .width = 34, .height = 51, .picture = "tombol5_pressed"},
  ControlSpec{.name = "lblWise", .kind = Label, .x = 260, .y = 75, .width = 185, .height = 54, .font = kWiseFont, .flags = kCentred | kWrapped},
  ControlSpec{.name = "byg1a", .kind = Label, .x = 42, .y = 152, .width = 140, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "lblNama1", .kind = Label, .x = 191, .y = 148, .width = 130, .height = 25, .font = kCaptionFont, .ink = kGreen, .text = "Full Name", .flags = kCentred},
  ControlSpec{.name = "bvlGaris", .kind = BevelLine, .x = 24, .y = 135, .width = 465, .height = 2, .flags = kLowered},
  ControlSpec{.name = "lblNama2", .kind = Label, .x = 191, .y = 173, .width = 130, .height = 25, .font = kCaptionFont, .ink = kGreen, .text = "Nickname", .flags = kCentred},
  ControlSpec{.name = "lblBday", .kind = Label, .x = 191, .y = 200, .width = 130, .height = 25, .font = kCaptionFont, .ink = kGreen, .text = "Birthday", .flags = kCentred},
  ControlSpec{.name = "byg1b", .kind = Label, .x = 52, .y = 177, .width = 130, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "byg2a", .kind = Label, .x = 332, .y = 152, .width = 140, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "byg2b", .kind = Label, .x = 332, .y = 177, .width = 130, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "blk1a", .kind = Label, .x = 40, .y = 150, .width = 140, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "blk1b", .kind = Label, .x = 50, .y = 175, .width = 130, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "blk2a", .kind = Label, .x = 330, .y = 150, .width = 140, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "blk2b", .kind = Label, .x = 330, .y = 175, .width = 130, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "imgMale", .kind = Picture, .x = 36, .y = 205, .width = 30, .height = 37, .picture = "male"},
  ControlSpec{.name = "imgFemale", .kind = Picture, .x = 448, .y = 205, .width = 30, .height = 37, .picture = "female"},
  ControlSpec{.name = "imgHeart", .kind = Picture, .x = 227, .y = 231, .width = 55, .height = 55, .hint = kRunHint, .picture = "heart"},
  ControlSpec{.name = "imgHeart1", .kind = Picture, .x = 51, .y = 399, .width = 55, .height = 55, .picture = "heart"},
  ControlSpec{.name = "imgHeart2", .kind = Picture, .x = 59, .y = 407, .width = 55, .height = 55, .picture = "heart_pressed"},
  ControlSpec{.name = "lblClear", .kind = Label, .x = 224, .y = 392, .width = 65, .height = 17, .font = kClearFont, .ink = kPurple, .paper = kBackgroundPink, .text = "Clear All", .flags = kCentred},
  ControlSpec{.name = "lblPersen", .kind = Label, .x = 272, .y = 286, .width = 33, .height = 25, .font = kResultFont, .ink = kYellow, .halo = kDeepRose, .text = "%", .flags = kCentred},
  ControlSpec{.name = "lblHasil", .kind = Label, .x = 208, .y = 286, .width = 65, .height = 25, .font = kResultFont, .ink = kYellow, .halo = kDeepRose, .text = "0.0", .flags = kCentred},
  ControlSpec{.name = "lblKhusus", .kind = Label, .x = 32, .y = 104, .width = 193, .height = 33, .font = kKhususFont, .ink = kWhite, .flags = kCentred | kWrapped},
  ControlSpec{.name = "lblBoy", .kind = Label, .x = 80, .y = 240, .width = 121, .height = 25, .font = kSignFont, .ink = kNavy, .flags = kCentred},
  ControlSpec{.name = "lblGirl", .kind = Label, .x = 311, .y = 240, .width = 121, .height = 25, .font = kSignFont, .ink = kMaroon, .flags = kCentred},
  ControlSpec{.name = "bygAbout", .kind = Label, .x = 122, .y = 130, .width = 273, .height = 209, .paper = kBlack},
  ControlSpec{.name = "bygFullName", .kind = Label, .x = 90, .y = 152, .width = 140, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "blkFullName", .kind = Label, .x = 88, .y = 150, .width = 140, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "lblFullName", .kind = Label, .x = 15, .y = 150, .width = 74, .height = 19, .font = kPersonCaptionFont, .ink = kBlue, .text = "Full Name", .flags = kCentred},
  ControlSpec{.name = "lblZodiak", .kind = Label, .x = 288, .y = 288, .width = 121, .height = 25, .font = kSignFont, .ink = kNavy, .flags = kCentred},
  ControlSpec{.name = "bygNickName", .kind = Label, .x = 90, .y = 177, .width = 140, .height = 17, .paper = kShadowRed},
  ControlSpec{.name = "blkNickName", .kind = Label, .x = 88, .y = 175, .width = 140, .height = 17, .paper = kFieldPink},
  ControlSpec{.name = "lblNickName", .kind = Label, .x = 15, .y = 175, .width = 74, .height = 19, .font = kPersonCaptionFont, .ink = kBlue, .text = "NickName", .flags = kCentred},
  ControlSpec{.name = "lblBirthday", .kind = Label, .x = 23, .y = 200, .width = 74, .height = 19, .font = kPersonCaptionFont, .ink = kBlue, .text = "BirthDay", .flags = kCentred},
  ControlSpec{.name = "imgTunggal", .kind = Picture, .x = 117, .y = 239, .width = 55, .height = 55, .hint = kRunHint, .picture = "heart"},
  ControlSpec{.name = "bvlCowok", .kind = BevelBox, .x = 72, .y = 240, .width = 38, .height = 49, .flags = kLowered},
  ControlSpec{.name = "bvlCewek", .kind = BevelBox, .x = 179, .y = 240, .width = 38, .height = 49, .flags = kRaised},
  ControlSpec{.name = "imgCowok", .kind = Picture, .x = 78, .y = 247, .width = 30, .height = 37, .picture = "male", .accessibleName = "Boy"},
  ControlSpec{.name = "imgCewek", .kind = Picture, .x = 183, .y = 245, .width = 30, .height = 37, .picture = "female", .accessibleName = "Girl"},
  ControlSpec{.name = "bygPersonal", .kind = Label, .x = 242, .y = 152, .width = 217, .height = 131, .paper = kBlack},
  ControlSpec{.name = "indikatorDasar", .kind = RoundRect, .x = 106, .y = 312, .width = 300, .height = 18, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "indikator", .kind = RoundRect, .x = 106, .y = 312, .width = 65, .height = 18, .ink = kBlack, .paper = kAccentPink, .extra = 1},
  ControlSpec{.name = "lblGenerate", .kind = Label, .x = 200, .y = 314, .width = 105, .height = 15, .font = kSmallBoldFont, .flags = kCentred},

  // Controls with a window of their own, above everything drawn on the surface.
  ControlSpec{.name = "txtNama1a", .kind = Edit, .x = 45, .y = 150, .width = 131, .height = 17, .font = kNameFont, .ink = kNavy, .paper = kFieldPink, .extra = 40, .accessibleName = "Full Name (man)"},
  ControlSpec{.name = "txtNama1b", .kind = Edit, .x = 55, .y = 175, .width = 121, .height = 17, .font = kNameFont, .ink = kNavy, .paper = kFieldPink, .extra = 15, .accessibleName = "Nickname (man)"},
  ControlSpec{.name = "tglLahir1", .kind = DateShort, .x = 82, .y = 200, .width = 100, .height = 23, .font = kDateFont, .paper = kFieldPink, .accessibleName = "Birthday (man)"},
  ControlSpec{.name = "txtNama2a", .kind = Edit, .x = 335, .y = 150, .width = 131, .height = 17, .font = kNameFont, .ink = kMaroon, .paper = kFieldPink, .extra = 40, .accessibleName = "Full Name (woman)"},
  ControlSpec{.name = "txtNama2b", .kind = Edit, .x = 335, .y = 175, .width = 121, .height = 17, .font = kNameFont, .ink = kMaroon, .paper = kFieldPink, .extra = 15, .accessibleName = "Nickname (woman)"},
  ControlSpec{.name = "tglLahir2", .kind = DateShort, .x = 330, .y = 200, .width = 100, .height = 23, .font = kDateFont, .paper = kFieldPink, .accessibleName = "Birthday (woman)"},
  ControlSpec{.name = "shpTampilan", .kind = Panel, .x = 171, .y = 315, .width = 169, .height = 65, .paper = kFieldPink, .flags = kRaised | kInnerLowered},
  ControlSpec{.name = "shpTampilanIsi", .kind = RoundRect, .parent = "shpTampilan", .x = 8, .y = 8, .width = 153, .height = 42, .ink = kBlack, .paper = kFieldPink, .extra = 2},
  ControlSpec{.name = "Shape1", .kind = Rect, .parent = "shpTampilan", .x = 16, .y = 40, .width = 9, .height = 9, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape2", .kind = Rect, .parent = "shpTampilan", .x = 32, .y = 16, .width = 9, .height = 33, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape3", .kind = Rect, .parent = "shpTampilan", .x = 48, .y = 24, .width = 9, .height = 25, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape4", .kind = Rect, .parent = "shpTampilan", .x = 64, .y = 32, .width = 9, .height = 17, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape5", .kind = Rect, .parent = "shpTampilan", .x = 80, .y = 9, .width = 9, .height = 40, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape6", .kind = Rect, .parent = "shpTampilan", .x = 96, .y = 16, .width = 9, .height = 33, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape7", .kind = Rect, .parent = "shpTampilan", .x = 112, .y = 40, .width = 9, .height = 9, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape8", .kind = Rect, .parent = "shpTampilan", .x = 128, .y = 24, .width = 9, .height = 25, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "Shape9", .kind = Rect, .parent = "shpTampilan", .x = 144, .y = 16, .width = 9, .height = 33, .ink = kBlack, .paper = kWhite, .extra = 1},
  ControlSpec{.name = "lblMusik", .kind = Label, .parent = "shpTampilan", .x = 16, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "M", .hint = "Selera Musik", .flags = kCentred},
  ControlSpec{.name = "lblPergaulan", .kind = Label, .parent = "shpTampilan", .x = 32, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "P", .hint = "Pergaulan", .flags = kCentred},
  ControlSpec{.name = "lblKedewasaan", .kind = Label, .parent = "shpTampilan", .x = 48, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "D", .hint = "Kedewasaan", .flags = kCentred},
  ControlSpec{.name = "lblKecerdasan", .kind = Label, .parent = "shpTampilan", .x = 64, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "C", .hint = "Kecerdasan", .flags = kCentred},
  ControlSpec{.name = "lblHobi", .kind = Label, .parent = "shpTampilan", .x = 80, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "H", .hint = "Hobi", .flags = kCentred},
  ControlSpec{.name = "lblLingkungan", .kind = Label, .parent = "shpTampilan", .x = 96, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "L", .hint = "Lingkungan", .flags = kCentred},
  ControlSpec{.name = "lblKesabaran", .kind = Label, .parent = "shpTampilan", .x = 112, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "S", .hint = "Kesabaran", .flags = kCentred},
  ControlSpec{.name = "lblEmosi", .kind = Label, .parent = "shpTampilan", .x = 128, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "E", .hint = "Emosi", .flags = kCentred},
  ControlSpec{.name = "lblKeterbukaan", .kind = Label, .parent = "shpTampilan", .x = 144, .y = 50, .width = 9, .height = 17, .font = kSmallFont, .ink = kNavy, .text = "T", .hint = "Keterbukaan", .flags = kCentred},
  ControlSpec{.name = "btnCadangan", .kind = PushButton, .x = 88, .y = 432, .width = 33, .height = 17, .accessibleName = "Please wait"},
  ControlSpec{.name = "pAbout", .kind = Panel, .x = 120, .y = 128, .width = 273, .height = 209, .paper = kFieldPink, .flags = kLowered | kInnerRaised},
  ControlSpec{.name = "imgKalandra", .kind = Picture, .parent = "pAbout", .x = 0, .y = 0, .width = 273, .height = 50, .picture = "about_banner", .flags = kKeyed},
  ControlSpec{.name = "imgBawah", .kind = Picture, .parent = "pAbout", .x = 16, .y = 182, .width = 77, .height = 25, .picture = "logo_strip", .flags = kKeyed},
  ControlSpec{.name = "bvlBatasBawah", .kind = BevelLine, .parent = "pAbout", .x = 0, .y = 180, .width = 273, .height = 2, .flags = kLowered},
  ControlSpec{.name = "lblPellum", .kind = Label, .parent = "pAbout", .x = 61, .y = 184, .width = 33, .height = 25},
  ControlSpec{.name = "lblKalandra", .kind = Label, .parent = "pAbout", .x = 16, .y = 184, .width = 45, .height = 25},
  ControlSpec{.name = "lblSpecialThanks", .kind = Label, .parent = "pAbout", .x = 126, .y = 188, .width = 97, .height = 17, .font = kThanksFont, .text = "Special Thanks To"},
  ControlSpec{.name = "imgCHIP", .kind = Picture, .parent = "pAbout", .x = 217, .y = 185, .width = 51, .height = 20, .picture = "sponsor", .flags = kStretched},
  ControlSpec{.name = "txtAbout", .kind = TextPane, .parent = "pAbout", .x = 5, .y = 56, .width = 264, .height = 119, .font = kSmallFont, .ink = kNavy, .paper = kFieldPink, .accessibleName = "About Kalandra Amorine 2.5"},
  ControlSpec{.name = "txtFullName", .kind = Edit, .x = 93, .y = 150, .width = 131, .height = 17, .font = kNameFont, .ink = kNavy, .paper = kFieldPink, .extra = 40, .accessibleName = "Full Name"},
  ControlSpec{.name = "txtNickName", .kind = Edit, .x = 93, .y = 175, .width = 131, .height = 17, .font = kNameFont, .ink = kNavy, .paper = kFieldPink, .extra = 40, .accessibleName = "NickName"},
  ControlSpec{.name = "dtpBirthday", .kind = DateLong, .x = 96, .y = 200, .width = 134, .height = 23, .font = kDateFont, .paper = kFieldPink, .accessibleName = "BirthDay"},
  ControlSpec{.name = "blkPersonal", .kind = Panel, .x = 240, .y = 150, .width = 217, .height = 131, .paper = kFieldPink},
  ControlSpec{.name = "lblKepribadian", .kind = Label, .parent = "blkPersonal", .x = 5, .y = 5, .width = 89, .height = 17, .font = kSmallBoldFont, .ink = kBlue, .text = "Kepribadian :"},
  ControlSpec{.name = "lblHariIni", .kind = Label, .parent = "blkPersonal", .x = 5, .y = 67, .width = 89, .height = 17, .font = kSmallBoldFont, .ink = kBlue, .text = "Hari Ini :"},
  ControlSpec{.name = "txtZod", .kind = TextPane, .parent = "blkPersonal", .x = 5, .y = 21, .width = 208, .height = 41, .font = kSmallFont, .paper = kFieldPink, .accessibleName = "Kepribadian :"},
  ControlSpec{.name = "txtHariIni", .kind = TextPane, .parent = "blkPersonal", .x = 5, .y = 83, .width = 208, .height = 41, .font = kSmallFont, .paper = kFieldPink, .accessibleName = "Hari Ini :"},
};
#pragma GCC diagnostic pop

constexpr std::array<const char*, 13> kTabOrder{
  "txtNama1a", "txtNama1b", "tglLahir1", "txtNama2a", "txtNama2b", "tglLahir2",
  "btnCadangan", "txtAbout", "txtFullName", "txtNickName", "dtpBirthday", "txtZod", "txtHariIni",
};
// clang-format on

}  // namespace

std::span<const ControlSpec> LayoutTable() {
  return kLayout;
}

std::span<const char* const> TabOrder() {
  return kTabOrder;
}

}  // namespace amorine
