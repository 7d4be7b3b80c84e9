#pragma once

#include <span>

namespace amorine {

// A picture drawn by the build: its pixels as the window paints them, premultiplied ARGB32 rows
// without padding, in the program's read-only data.
struct PrerenderedPicture {
  const char* name;
  int ratio;  // 1 or 2
  int width;  // in pixels
  int height;
  const unsigned char* bits;
  bool opaque;  // every pixel's alpha is 255
};

// Every picture of ui/assets at 1x and 2x.
std::span<const PrerenderedPicture> PrerenderedPictures();

}  // namespace amorine
