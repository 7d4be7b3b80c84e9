#pragma once

// What a screen reader's request to set a control's whole text (AT-SPI's SetTextContents) does,
// and whether the control took the text.

#include <QString>

class QAccessibleInterface;

namespace amorine {

// Replaces the whole text of `control` with `text`, through its editable text interface as Qt's
// own bridge does (or its value where it has none), and returns whether the control took it:
// false where it kept what it held instead, as a name box does with a text that has a character
// without a Western form. A text the control fits (a name box's "Ł" to "L") counts as taken.
bool SetTextContents(QAccessibleInterface& control, const QString& text);

}  // namespace amorine
