#pragma once

namespace amorine {

// A write past the limit on the size of the files a process may write (ulimit -f, RLIMIT_FSIZE)
// sends the writer SIGXFSZ, which ends it at once: the window gone, what it held lost. Ignored,
// the write fails instead (EFBIG) and the program says so, as for a full disk. Called first in
// main. Windows and browsers have no such limit or signal; there it does nothing.
void IgnoreFileSizeSignal();

}  // namespace amorine
