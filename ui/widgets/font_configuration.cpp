#include <clocale>
#include <cstdlib>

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
  // Qt removes a launcher's start-up notice from the environment while it connects, and a
  // thread reading the environment meanwhile could miss a variable: then it all happens in turn.
  if (reader.joinable() || std::getenv("DESKTOP_STARTUP_ID") != nullptr) return;
  // As the application object will set it, so that it does not change under the reader's feet.
  std::setlocale(LC_ALL, "");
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
