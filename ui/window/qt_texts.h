#pragma once

namespace amorine {

// Installs the Indonesian translation of Qt's own texts (the file dialog, dialog buttons, the
// menus of edit boxes) into the running application, so that nothing of Qt's speaks English.
// Call once, after the application object is made and before any window. Returns false if the
// translation could not be loaded.
bool InstallQtTexts();

}  // namespace amorine
