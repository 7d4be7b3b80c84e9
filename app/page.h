#pragma once

// Where the program runs in a web page rather than on a desktop, the page's part of start-up: its
// fonts before any window (after the desktop's stand-ins, which it replaces), then its ways of
// minimising, ending and handing over files. Both do nothing on the desktop.

class TUtama;

namespace amorine {

void PreparePage();
void ConnectPage(TUtama& window);

}  // namespace amorine
