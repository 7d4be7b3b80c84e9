#pragma once

#include <string>
#include <vector>

namespace amorine {

// The window-system plugins Qt could load, by the names -platform takes ("xcb", "wayland",
// "offscreen" ...), sorted and without repeats. Read from the plugins' metadata in the folders
// Qt searches: `pluginPath` (from -platformpluginpath, may be empty), QT_QPA_PLATFORM_PLUGIN_PATH,
// the platforms folder of every QT_PLUGIN_PATH entry and of Qt's own plugin folder. No plugin is
// loaded and no window system is touched.
std::vector<std::string> AvailablePlatforms(const std::string& pluginPath);

}  // namespace amorine
