#pragma once

namespace amorine {

// Lets screen readers see pictures and labels that react to a click as buttons, which they can
// press. Call once; later calls do nothing.
void InstallAccessibleButtons();

}  // namespace amorine
