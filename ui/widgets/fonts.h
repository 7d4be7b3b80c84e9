#pragma once

#include <QFont>
#include <QString>

namespace amorine {

// Maps the faces the layout names (Arial, Times New Roman, Arial Narrow, Verdana, MS Sans Serif)
// to metric-compatible free fonts. Call once after the application object exists.
void InstallFontSubstitutions();

// A font as the layout gives it: face name, character height in pixels, style.
QFont LayoutFont(const QString& face, int pixelSize, bool bold = false, bool italic = false);

}  // namespace amorine
