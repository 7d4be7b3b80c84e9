#include "ui/widgets/fonts.h"

#ifdef AMORINE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

namespace amorine {

#ifdef AMORINE_FONTCONFIG
namespace {
// Joined at exit too, should the program end before the fonts are needed.
std::jthread reader;
}  // namespace

void StartReadingFontConfiguration() {
  if (reader.joinable()) return;
  // Reading the configuration files and the font caches is most of what the first font costs;
  // Qt finds it done and goes on from there.
  reader = std::jthread([] { FcInit(); });
}

void FinishReadingFontConfiguration() {
  if (reader.joinable()) reader.join();
}
#else
void StartReadingFontConfiguration() {}
void FinishReadingFontConfiguration() {}
#endif

}  // namespace amorine
