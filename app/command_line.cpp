#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace amorine {
namespace {

// Qt's own options, as QGuiApplication, QApplication and the X11 plugin read them. Those that
// take a value consume the next argument.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {"-platform",
                                                                  "-platformpluginpath",
                                                                  "-platformtheme",
                                                                  "-plugin",
                                                                  "-qwindowgeometry",
                                                                  "-qwindowicon",
                                                                  "-qwindowtitle",
                                                                  "-session",
                                                                  "-display",
                                                                  "-geometry",
                                                                  "-title",
                                                                  "-icon",
                                                                  "-name",
                                                                  "-style",
                                                                  "-stylesheet"};
constexpr std::array<std::string_view, 6> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb",  "-sync",        "-testability"};
// Options Qt also takes in the form -option=value.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {
    "-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool IsOneOf(std::string_view arg, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), arg) != names.end();
}

CommandLine Refuse(std::string complaint) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.complaint = std::move(complaint);
  return line;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help" || arg == "-help") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (arg == "-V" || arg == "--version" || arg == "-version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    if (arg.size() < 2 || arg[0] != '-') {
      return Refuse("unexpected argument '" + args[i] + "'");
    }
    // Qt accepts its options with one dash or two.
    std::string_view qtName = arg;
    if (qtName.starts_with("--")) qtName.remove_prefix(1);
    if (IsOneOf(qtName, kQtOptionsWithValue)) {
      if (i + 1 == args.size()) return Refuse("option '" + args[i] + "' needs a value");
      ++i;
      if (qtName == "-platform") line.platform = args[i];
      if (qtName == "-platformpluginpath") line.platformPluginPath = args[i];
      continue;
    }
    if (IsOneOf(qtName, kQtFlags)) continue;
    if (std::any_of(kQtOptionsWithEquals.begin(), kQtOptionsWithEquals.end(),
                    [qtName](std::string_view prefix) { return qtName.starts_with(prefix); })) {
      continue;
    }
    return Refuse("unknown option '" + args[i] + "'");
  }
  return line;
}

std::string HelpText(const std::string& version) {
  return "Usage: kalandra-amorine [OPTION]...\n"
         "Kalandra Amorine " +
         version +
         ": love fortunes from names and birth dates, on a heart-shaped window.\n"
         "\n"
         "  -h, --help       show this help and exit\n"
         "  -V, --version    show the version and exit\n"
         "\n"
         "Qt's standard options are accepted too, for example:\n"
#ifdef _WIN32
         "  -platform NAME   the window system plugin: windows, offscreen\n"
         "  -style NAME      the widget style of the message boxes and date pickers\n";
#else
         "  -platform NAME   the window system plugin: xcb (X11), wayland, offscreen\n"
         "  -display NAME    the X11 display to use, as DISPLAY\n"
         "  -style NAME      the widget style of the message boxes and date pickers\n"
         "\n"
         "The program needs a graphical session: X11 or Wayland.\n";
#endif
}

std::string VersionText(const std::string& version) {
  return "Kalandra Amorine " + version + "\n";
}

std::string NoDisplayText(const std::string& platform) {
  std::string text = "no display found";
  if (!platform.empty()) text += " for the window system '" + platform + "'";
  return text + "; run it in an X11 or Wayland session.";
}

std::string PlatformFailureText(const std::string& platform,
                                const std::vector<std::string>& available) {
  if (platform.empty()) return NoDisplayText(platform);
  // Qt tries the names in turn and matches them without regard to case.
  std::string_view rest = platform;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(';'), rest.size());
    std::string name(rest.substr(0, std::min(rest.find(':'), end)));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(available.begin(), available.end(), name) != available.end()) {
      return NoDisplayText(platform);
    }
  }
  std::string text = "the window system plugin '" + platform + "' is not available";
  if (available.empty()) return text + ", and no other is installed.";
  text += "; available: ";
  for (std::size_t i = 0; i < available.size(); ++i) {
    text += (i == 0 ? "" : ", ") + available[i];
  }
  return text + ".";
}

}  // namespace amorine