#pragma once

// Every colour the window uses, in one place. Standard library only, so that the layout table,
// which names them, stays free of Qt.

#include <cstdint>

namespace amorine {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  bool set = false;
};

constexpr Rgb MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Rgb{r, g, b, true};
}

inline constexpr Rgb kBackgroundPink = MakeRgb(252, 152, 223);
inline constexpr Rgb kFieldPink = MakeRgb(253, 172, 228);
inline constexpr Rgb kAccentPink = MakeRgb(254, 129, 232);
inline constexpr Rgb kShadowRed = MakeRgb(64, 0, 0);
inline constexpr Rgb kYellow = MakeRgb(255, 255, 0);
inline constexpr Rgb kBlue = MakeRgb(0, 0, 255);
inline constexpr Rgb kNavy = MakeRgb(0, 0, 128);
inline constexpr Rgb kMaroon = MakeRgb(128, 0, 0);
inline constexpr Rgb kGreen = MakeRgb(0, 128, 0);
inline constexpr Rgb kPurple = MakeRgb(128, 0, 128);
inline constexpr Rgb kRed = MakeRgb(255, 0, 0);
inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);
inline constexpr Rgb kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb kGray = MakeRgb(128, 128, 128);
inline constexpr Rgb kDeepRose = MakeRgb(122, 15, 88);

// The frame labels rest yellow and turn blue under the pointer.
inline constexpr Rgb kFrameRest = kYellow;
inline constexpr Rgb kFrameHover = kBlue;

// The captions of the input screens: whose field has the focus (Match Indicator), whom the report
// is for (Personality Analyzer), nobody's.
inline constexpr Rgb kManCaption = kBlue;
inline constexpr Rgb kWomanCaption = kRed;
inline constexpr Rgb kNobodyCaption = kGreen;
inline constexpr Rgb kManText = kNavy;
inline constexpr Rgb kWomanText = kMaroon;

}  // namespace amorine
