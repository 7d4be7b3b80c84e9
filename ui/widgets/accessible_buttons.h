#pragma once

class QWidget;

namespace amorine {

// Lets screen readers see pictures and labels that react to a click as buttons, which they can
// press. Call once; later calls do nothing.
void InstallAccessibleButtons();

// Whether a mouse click could reach `control` now: it is shown, it and its window are enabled,
// and no other window holds the input modally. Presses that do not come from the mouse (a screen
// reader's, a shortcut's) act only then.
bool CanBeClicked(const QWidget& control);

}  // namespace amorine
