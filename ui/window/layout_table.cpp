#include "ui/window/layout_table.h"

#include <array>

namespace amorine {
namespace {

using enum ControlKind;
using enum Screen;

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

// clang-format off
constexpr ControlSpec kLayout[] = {
  // name              kind        parent         screen       x    y    w    h    font                ink      paper            halo       flags                    extra picture            text                 hint                            accessible name
  // Drawn on the window's surface, in stacking order.
  {"imgBelakang",      Picture,    nullptr,       Home,        0,   0,   512, 460, {},                 {},      {},              {},        0,                       0,    "background",      "",                  "",                             nullptr},
  {"imgPita",          Picture,    nullptr,       Inputs,      18,  103, 224, 33,  {},                 {},      {},              {},        0,                       0,    "ribbon",          "",                  "",                             nullptr},
  {"bvlClear",         BevelBox,   nullptr,       Inputs,      222, 390, 69,  20,  {},                 {},      {},              {},        kRaised,                 0,    nullptr,           "",                  "",                             nullptr},
  {"imgMin",           Picture,    nullptr,       Home,        458, 10,  26,  26,  {},                 {},      {},              {},        0,                       0,    "bead",            "",                  "",                             nullptr},
  {"imgExit",          Picture,    nullptr,       Home,        485, 10,  26,  26,  {},                 {},      {},              {},        0,                       0,    "bead",            "",                  "",                             nullptr},
  {"lblMin",           Label,      nullptr,       Home,        458, 8,   25,  27,  kMinFont,           kYellow, {},              kDeepRose, kCentred,                0,    nullptr,           "-",                 " Minimize ",                   nullptr},
  {"lblExit",          Label,      nullptr,       Home,        485, 10,  25,  27,  kExitFont,          kYellow, {},              kDeepRose, kCentred,                0,    nullptr,           "x",                 " Exit ",                       nullptr},
  {"imgMinExit_a",     Picture,    nullptr,       Home,        -2,  394, 26,  26,  {},                 {},      {},              {},        kOutsideHeart,           0,    "bead",            "",                  "",                             nullptr},
  {"imgMinExit_b",     Picture,    nullptr,       Home,        -10, 402, 26,  26,  {},                 {},      {},              {},        kOutsideHeart,           0,    "bead_pressed",    "",                  "",                             nullptr},
  {"imgTombol1",       Picture,    nullptr,       Home,        277, 26,  40,  40,  {},                 {},      {},              {},        0,                       0,    "tombol1",         "",                  " Personality Analyzer ",       nullptr},
  {"imgTombol1a",      Picture,    nullptr,       Home,        29,  419, 40,  40,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol1",         "",                  "",                             nullptr},
  {"imgTombol1b",      Picture,    nullptr,       Home,        29,  420, 40,  40,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol1_pressed", "",                  "",                             nullptr},
  {"imgTombol2",       Picture,    nullptr,       Home,        322, 15,  45,  35,  {},                 {},      {},              {},        0,                       0,    "tombol2",         "",                  " Match Indicator ",            nullptr},
  {"imgTombol2a",      Picture,    nullptr,       Home,        26,  431, 45,  35,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol2",         "",                  "",                             nullptr},
  {"imgTombol2b",      Picture,    nullptr,       Home,        26,  431, 45,  35,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol2_pressed", "",                  "",                             nullptr},
  {"imgTombol3",       Picture,    nullptr,       Home,        373, 13,  44,  47,  {},                 {},      {},              {},        0,                       0,    "tombol3",         "",                  " Couple Game ",                nullptr},
  {"imgTombol3a",      Picture,    nullptr,       Home,        29,  413, 44,  47,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol3",         "",                  "",                             nullptr},
  {"imgTombol3b",      Picture,    nullptr,       Home,        77,  397, 44,  47,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol3_pressed", "",                  "",                             nullptr},
  {"imgTombol4",       Picture,    nullptr,       Home,        418, 40,  38,  37,  {},                 {},      {},              {},        0,                       0,    "tombol4",         "",                  " Wise Words ",                 nullptr},
  {"imgTombol4a",      Picture,    nullptr,       Home,        34,  424, 38,  37,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol4",         "",                  "",                             nullptr},
  {"imgTombol4b",      Picture,    nullptr,       Home,        34,  423, 38,  37,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol4_pressed", "",                  "",                             nullptr},
  {"imgTombol5",       Picture,    nullptr,       Home,        450, 72,  34,  51,  {},                 {},      {},              {},        0,                       0,    "tombol5",         "",                  " About Kalandra Amorine 2.5 ", nullptr},
  {"imgTombol5a",      Picture,    nullptr,       Home,        34,  408, 34,  51,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol5",         "",                  "",                             nullptr},
  {"imgTombol5b",      Picture,    nullptr,       Home,        34,  409, 34,  51,  {},                 {},      {},              {},        kOutsideHeart,           0,    "tombol5_pressed", "",                  "",                             nullptr},
  {"lblWise",          Label,      nullptr,       Home,        260, 75,  185, 54,  kWiseFont,          {},      {},              {},        kCentred | kWrapped,     0,    nullptr,           "",                  "",                             nullptr},
  {"byg1a",            Label,      nullptr,       Match,       42,  152, 140, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblNama1",         Label,      nullptr,       Match,       191, 148, 130, 25,  kCaptionFont,       kGreen,  {},              {},        kCentred,                0,    nullptr,           "Full Name",         "",                             nullptr},
  {"bvlGaris",         BevelLine,  nullptr,       Inputs,      24,  135, 465, 2,   {},                 {},      {},              {},        kLowered,                0,    nullptr,           "",                  "",                             nullptr},
  {"lblNama2",         Label,      nullptr,       Match,       191, 173, 130, 25,  kCaptionFont,       kGreen,  {},              {},        kCentred,                0,    nullptr,           "Nickname",          "",                             nullptr},
  {"lblBday",          Label,      nullptr,       Match,       191, 200, 130, 25,  kCaptionFont,       kGreen,  {},              {},        kCentred,                0,    nullptr,           "Birthday",          "",                             nullptr},
  {"byg1b",            Label,      nullptr,       Match,       52,  177, 130, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"byg2a",            Label,      nullptr,       Match,       332, 152, 140, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"byg2b",            Label,      nullptr,       Match,       332, 177, 130, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blk1a",            Label,      nullptr,       Match,       40,  150, 140, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blk1b",            Label,      nullptr,       Match,       50,  175, 130, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blk2a",            Label,      nullptr,       Match,       330, 150, 140, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blk2b",            Label,      nullptr,       Match,       330, 175, 130, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"imgMale",          Picture,    nullptr,       Match,       36,  205, 30,  37,  {},                 {},      {},              {},        0,                       0,    "male",            "",                  "",                             nullptr},
  {"imgFemale",        Picture,    nullptr,       Match,       448, 205, 30,  37,  {},                 {},      {},              {},        0,                       0,    "female",          "",                  "",                             nullptr},
  {"imgHeart",         Picture,    nullptr,       Match,       227, 231, 55,  55,  {},                 {},      {},              {},        0,                       0,    "heart",           "",                  kRunHint,                       nullptr},
  {"imgHeart1",        Picture,    nullptr,       Inputs,      51,  399, 55,  55,  {},                 {},      {},              {},        kOutsideHeart,           0,    "heart",           "",                  "",                             nullptr},
  {"imgHeart2",        Picture,    nullptr,       Inputs,      59,  407, 55,  55,  {},                 {},      {},              {},        kOutsideHeart,           0,    "heart_pressed",   "",                  "",                             nullptr},
  {"lblClear",         Label,      nullptr,       Inputs,      224, 392, 65,  17,  kClearFont,         kPurple, kBackgroundPink, {},        kCentred,                0,    nullptr,           "Clear All",         "",                             nullptr},
  {"lblPersen",        Label,      nullptr,       Match,       272, 286, 33,  25,  kResultFont,        kYellow, {},              kDeepRose, kCentred,                0,    nullptr,           "%",                 "",                             nullptr},
  {"lblHasil",         Label,      nullptr,       Match,       208, 286, 65,  25,  kResultFont,        kYellow, {},              kDeepRose, kCentred,                0,    nullptr,           "0.0",               "",                             nullptr},
  {"lblKhusus",        Label,      nullptr,       Inputs,      32,  104, 193, 33,  kKhususFont,        kWhite,  {},              {},        kCentred | kWrapped,     0,    nullptr,           "",                  "",                             nullptr},
  {"lblBoy",           Label,      nullptr,       MatchResult, 80,  240, 121, 25,  kSignFont,          kNavy,   {},              {},        kCentred,                0,    nullptr,           "",                  "",                             nullptr},
  {"lblGirl",          Label,      nullptr,       MatchResult, 311, 240, 121, 25,  kSignFont,          kMaroon, {},              {},        kCentred,                0,    nullptr,           "",                  "",                             nullptr},
  {"bygAbout",         Label,      nullptr,       About,       122, 130, 273, 209, {},                 {},      kBlack,          {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"bygFullName",      Label,      nullptr,       Personality, 90,  152, 140, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blkFullName",      Label,      nullptr,       Personality, 88,  150, 140, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblFullName",      Label,      nullptr,       Personality, 15,  150, 74,  19,  kPersonCaptionFont, kBlue,   {},              {},        kCentred,                0,    nullptr,           "Full Name",         "",                             nullptr},
  {"lblZodiak",        Label,      nullptr,       Report,      288, 288, 121, 25,  kSignFont,          kNavy,   {},              {},        kCentred,                0,    nullptr,           "",                  "",                             nullptr},
  {"bygNickName",      Label,      nullptr,       Personality, 90,  177, 140, 17,  {},                 {},      kShadowRed,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"blkNickName",      Label,      nullptr,       Personality, 88,  175, 140, 17,  {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblNickName",      Label,      nullptr,       Personality, 15,  175, 74,  19,  kPersonCaptionFont, kBlue,   {},              {},        kCentred,                0,    nullptr,           "NickName",          "",                             nullptr},
  {"lblBirthday",      Label,      nullptr,       Personality, 23,  200, 74,  19,  kPersonCaptionFont, kBlue,   {},              {},        kCentred,                0,    nullptr,           "BirthDay",          "",                             nullptr},
  {"imgTunggal",       Picture,    nullptr,       Personality, 117, 239, 55,  55,  {},                 {},      {},              {},        0,                       0,    "heart",           "",                  kRunHint,                       nullptr},
  {"bvlCowok",         BevelBox,   nullptr,       Personality, 72,  240, 38,  49,  {},                 {},      {},              {},        kLowered,                0,    nullptr,           "",                  "",                             nullptr},
  {"bvlCewek",         BevelBox,   nullptr,       Personality, 179, 240, 38,  49,  {},                 {},      {},              {},        kRaised,                 0,    nullptr,           "",                  "",                             nullptr},
  {"imgCowok",         Picture,    nullptr,       Personality, 78,  247, 30,  37,  {},                 {},      {},              {},        0,                       0,    "male",            "",                  "",                             "Boy"},
  {"imgCewek",         Picture,    nullptr,       Personality, 183, 245, 30,  37,  {},                 {},      {},              {},        0,                       0,    "female",          "",                  "",                             "Girl"},
  {"bygPersonal",      Label,      nullptr,       Report,      242, 152, 217, 131, {},                 {},      kBlack,          {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"indikatorDasar",   RoundRect,  nullptr,       Report,      106, 312, 300, 18,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"indikator",        RoundRect,  nullptr,       Report,      106, 312, 65,  18,  {},                 kBlack,  kAccentPink,     {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"lblGenerate",      Label,      nullptr,       Report,      200, 314, 105, 15,  kSmallBoldFont,     {},      {},              {},        kCentred,                0,    nullptr,           "",                  "",                             nullptr},
  // Controls with a window of their own, above everything drawn on the surface.
  {"txtNama1a",        Edit,       nullptr,       Match,       45,  150, 131, 17,  kNameFont,          kNavy,   kFieldPink,      {},        0,                       40,   nullptr,           "",                  "",                             "Full Name (man)"},
  {"txtNama1b",        Edit,       nullptr,       Match,       55,  175, 121, 17,  kNameFont,          kNavy,   kFieldPink,      {},        0,                       15,   nullptr,           "",                  "",                             "Nickname (man)"},
  {"tglLahir1",        DateShort,  nullptr,       Match,       82,  200, 100, 23,  kDateFont,          {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "Birthday (man)"},
  {"txtNama2a",        Edit,       nullptr,       Match,       335, 150, 131, 17,  kNameFont,          kMaroon, kFieldPink,      {},        0,                       40,   nullptr,           "",                  "",                             "Full Name (woman)"},
  {"txtNama2b",        Edit,       nullptr,       Match,       335, 175, 121, 17,  kNameFont,          kMaroon, kFieldPink,      {},        0,                       15,   nullptr,           "",                  "",                             "Nickname (woman)"},
  {"tglLahir2",        DateShort,  nullptr,       Match,       330, 200, 100, 23,  kDateFont,          {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "Birthday (woman)"},
  {"shpTampilan",      Panel,      nullptr,       MatchResult, 171, 315, 169, 65,  {},                 {},      kFieldPink,      {},        kRaised | kInnerLowered, 0,    nullptr,           "",                  "",                             nullptr},
  {"shpTampilanIsi",   RoundRect,  "shpTampilan", MatchResult, 8,   8,   153, 42,  {},                 kBlack,  kFieldPink,      {},        0,                       2,    nullptr,           "",                  "",                             nullptr},
  {"Shape1",           Rect,       "shpTampilan", MatchResult, 16,  40,  9,   9,   {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape2",           Rect,       "shpTampilan", MatchResult, 32,  16,  9,   33,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape3",           Rect,       "shpTampilan", MatchResult, 48,  24,  9,   25,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape4",           Rect,       "shpTampilan", MatchResult, 64,  32,  9,   17,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape5",           Rect,       "shpTampilan", MatchResult, 80,  9,   9,   40,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape6",           Rect,       "shpTampilan", MatchResult, 96,  16,  9,   33,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape7",           Rect,       "shpTampilan", MatchResult, 112, 40,  9,   9,   {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape8",           Rect,       "shpTampilan", MatchResult, 128, 24,  9,   25,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"Shape9",           Rect,       "shpTampilan", MatchResult, 144, 16,  9,   33,  {},                 kBlack,  kWhite,          {},        0,                       1,    nullptr,           "",                  "",                             nullptr},
  {"lblMusik",         Label,      "shpTampilan", MatchResult, 16,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "M",                 "Selera Musik",                 nullptr},
  {"lblPergaulan",     Label,      "shpTampilan", MatchResult, 32,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "P",                 "Pergaulan",                    nullptr},
  {"lblKedewasaan",    Label,      "shpTampilan", MatchResult, 48,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "D",                 "Kedewasaan",                   nullptr},
  {"lblKecerdasan",    Label,      "shpTampilan", MatchResult, 64,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "C",                 "Kecerdasan",                   nullptr},
  {"lblHobi",          Label,      "shpTampilan", MatchResult, 80,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "H",                 "Hobi",                         nullptr},
  {"lblLingkungan",    Label,      "shpTampilan", MatchResult, 96,  50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "L",                 "Lingkungan",                   nullptr},
  {"lblKesabaran",     Label,      "shpTampilan", MatchResult, 112, 50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "S",                 "Kesabaran",                    nullptr},
  {"lblEmosi",         Label,      "shpTampilan", MatchResult, 128, 50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "E",                 "Emosi",                        nullptr},
  {"lblKeterbukaan",   Label,      "shpTampilan", MatchResult, 144, 50,  9,   17,  kSmallFont,         kNavy,   {},              {},        kCentred,                0,    nullptr,           "T",                 "Keterbukaan",                  nullptr},
  {"btnCadangan",      PushButton, nullptr,       Inputs,      88,  432, 33,  17,  {},                 {},      {},              {},        kOutsideHeart,           0,    nullptr,           "",                  "",                             "Please wait"},
  {"pAbout",           Panel,      nullptr,       About,       120, 128, 273, 209, {},                 {},      kFieldPink,      {},        kLowered | kInnerRaised, 0,    nullptr,           "",                  "",                             nullptr},
  {"imgKalandra",      Picture,    "pAbout",      About,       0,   0,   273, 50,  {},                 {},      {},              {},        kKeyed,                  0,    "about_banner",    "",                  "",                             nullptr},
  {"imgBawah",         Picture,    "pAbout",      About,       16,  182, 77,  25,  {},                 {},      {},              {},        kKeyed,                  0,    "logo_strip",      "",                  "",                             nullptr},
  {"bvlBatasBawah",    BevelLine,  "pAbout",      About,       0,   180, 273, 2,   {},                 {},      {},              {},        kLowered,                0,    nullptr,           "",                  "",                             nullptr},
  {"lblPellum",        Label,      "pAbout",      About,       61,  184, 33,  25,  {},                 {},      {},              {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblKalandra",      Label,      "pAbout",      About,       16,  184, 45,  25,  {},                 {},      {},              {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblSpecialThanks", Label,      "pAbout",      About,       126, 188, 97,  17,  kThanksFont,        {},      {},              {},        0,                       0,    nullptr,           "Special Thanks To", "",                             nullptr},
  {"imgCHIP",          Picture,    "pAbout",      About,       217, 185, 51,  20,  {},                 {},      {},              {},        kStretched,              0,    "sponsor",         "",                  "",                             nullptr},
  {"txtAbout",         TextPane,   "pAbout",      About,       5,   56,  264, 119, kSmallFont,         kNavy,   kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "About Kalandra Amorine 2.5"},
  {"txtFullName",      Edit,       nullptr,       Personality, 93,  150, 131, 17,  kNameFont,          kNavy,   kFieldPink,      {},        0,                       40,   nullptr,           "",                  "",                             "Full Name"},
  {"txtNickName",      Edit,       nullptr,       Personality, 93,  175, 131, 17,  kNameFont,          kNavy,   kFieldPink,      {},        0,                       40,   nullptr,           "",                  "",                             "NickName"},
  {"dtpBirthday",      DateLong,   nullptr,       Personality, 96,  200, 134, 23,  kDateFont,          {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "BirthDay"},
  {"blkPersonal",      Panel,      nullptr,       Report,      240, 150, 217, 131, {},                 {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             nullptr},
  {"lblKepribadian",   Label,      "blkPersonal", Report,      5,   5,   89,  17,  kSmallBoldFont,     kBlue,   {},              {},        0,                       0,    nullptr,           "Kepribadian :",     "",                             nullptr},
  {"lblHariIni",       Label,      "blkPersonal", Report,      5,   67,  89,  17,  kSmallBoldFont,     kBlue,   {},              {},        0,                       0,    nullptr,           "Hari Ini :",        "",                             nullptr},
  {"txtZod",           TextPane,   "blkPersonal", Report,      5,   21,  208, 41,  kSmallFont,         {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "Kepribadian :"},
  {"txtHariIni",       TextPane,   "blkPersonal", Report,      5,   83,  208, 41,  kSmallFont,         {},      kFieldPink,      {},        0,                       0,    nullptr,           "",                  "",                             "Hari Ini :"},
};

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
