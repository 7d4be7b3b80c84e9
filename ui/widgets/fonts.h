#pragma once

#include <QFont>
#include <QString>

namespace amorine {

// Where the system's fonts come through fontconfig, starts reading its configuration and its
// list of fonts on a thread of its own, so that this overlaps with connecting to the window
// system. Call it before the application object exists; it sets the locale from the environment
// first, as the application object would. Elsewhere, or where the environment is about to
// change, it does nothing.
void StartReadingFontConfiguration();
// Waits for that reading to end; InstallFontSubstitutions does.
void FinishReadingFontConfiguration();

// Maps the faces the layout names (Arial, Times New Roman, Arial Narrow, Verdana, MS Sans Serif)
// to metric-compatible free fonts. Call once after the application object exists, before any
// font is used.
void InstallFontSubstitutions();

// A font as the layout gives it: face name, character height in pixels, style.
QFont LayoutFont(const QString& face, int pixelSize, bool bold = false, bool italic = false);

}  // namespace amorine
