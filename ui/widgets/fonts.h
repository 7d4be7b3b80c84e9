#pragma once

#include <QFont>
#include <QString>

namespace amorine {

// Where the system's fonts come through fontconfig, starts reading its configuration and its
// list of fonts on a thread of its own, so that the program can do something else meanwhile.
// Call it once the application object exists; elsewhere it does nothing.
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
