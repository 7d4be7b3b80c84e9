#pragma once

class QSize;

namespace amorine {

// QT_SCALE_FACTOR below 1 is replaced by 1 before Qt reads it, with one line on standard error
// saying so (ScaleFactorBelowOneText). Called before the application object.
void KeepScaleFactorAtLeastOne();

// Lowers QT_SCALE_FACTOR, where the window of `size` would not fit the free area of the screen it
// opens on, to the factor at which it does (ScaleFactorToFit), with one line on standard error
// saying so. Called after the application object and before the window is first shown: Qt's
// factor is meant to change only while no window exists on the screen.
void FitScaleFactorToScreen(const QSize& size);

}  // namespace amorine
