#pragma once

// What the in-process measurements share: this process's memory, and the platform they run on.

#include <QtGlobal>
#include <cstdio>

namespace amorine::bench {

// Resident and proportional set size of this process, in KiB.
struct Memory {
  long rssKiB = 0;
  long pssKiB = 0;
};

inline Memory CurrentMemory() {
  Memory memory;
  if (std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      long value = 0;
      if (std::sscanf(line, "Rss: %ld kB", &value) == 1) memory.rssKiB = value;
      if (std::sscanf(line, "Pss: %ld kB", &value) == 1) memory.pssKiB = value;
    }
    std::fclose(f);
  }
  return memory;
}

// Without a display the measurements run offscreen; a platform the caller chose stays.
inline void OffscreenUnlessDisplayed() {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

}  // namespace amorine::bench
