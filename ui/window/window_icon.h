#pragma once

#include <QIcon>

namespace amorine {

// Makes `icon` the program's icon once its first window has first been painted, so that handing
// the icon to the window system does not hold that paint back.
void SetWindowIconAfterFirstPaint(const QIcon& icon);

}  // namespace amorine
