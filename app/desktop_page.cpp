// On the desktop the window system and the save dialog do what a page does for a window in it.
#include "app/page.h"

namespace amorine {

void PreparePage() {}
void ConnectPage(TUtama&) {}

}  // namespace amorine
