#pragma once

// A path as the program's messages show it.

#include <QString>

class QScreen;

namespace amorine {

// `path` as a message about it shows it: with the system's separators, and shortened in the middle
// when it would make the message box wider than about half of `screen` (a path has no blank to
// wrap at), so that the start of its folder and the end of its name stay in sight.
QString PathForMessage(const QString& path, const QScreen* screen);

}  // namespace amorine
