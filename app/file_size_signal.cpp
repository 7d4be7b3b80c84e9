#include "app/file_size_signal.h"

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <csignal>
#endif

namespace amorine {

void IgnoreFileSizeSignal() {
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
#endif
}

}  // namespace amorine
