#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace amorine {

// What the command line asks for. It is read before any window system is touched, so that
// --help and --version answer anywhere, even without a display.
struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Run;
  // For Refuse: the one-line complaint, without the program name.
  std::string complaint;
  // The platform asked for with -platform, and the folder given with -platformpluginpath, if
  // any; Qt itself reads them again.
  std::string platform;
  std::string platformPluginPath;
};

// Reads the arguments after the program name. The program's own options are -h/--help and
// -V/--version; Qt's standard options (-platform NAME, -style NAME, -reverse ...) pass through
// to Qt. Anything else, or any argument that is no option, is refused, and so is a style sheet
// (-stylesheet FILE, -stylesheet=FILE) that is not a regular file of at most 1 MiB.
CommandLine ReadCommandLine(const std::vector<std::string>& args);

// `text` as a message may show it on a terminal: each control character (C0, DEL and C1) and each
// byte that is not part of a UTF-8 character is written as \xHH, so that what the user typed cannot
// move the cursor, retitle or clear the terminal. With `keepLayout`, line breaks and tabs stay.
std::string EscapeControls(std::string_view text, bool keepLayout = false);

// --help as a terminal shows it, its columns lined up with spaces.
std::string HelpText(const std::string& version);
// The same words as rich text for a message box, where the face is proportional: each group of
// options a table of two columns, so they line up in any face.
std::string HelpTable(const std::string& version);
std::string VersionText(const std::string& version);

// The line printed when no window system can be reached; `platform` is the one asked for
// with -platform or QT_QPA_PLATFORM, empty when none was. This text and the next show the names
// they echo through EscapeControls.
std::string NoDisplayText(const std::string& platform);

// The window-system plugins `platform` names (as -platform or QT_QPA_PLATFORM give it: possibly
// a list of fallbacks, "wayland;xcb", each name possibly with arguments, "xcb:opt"), in the order
// Qt tries them, without their arguments and in lower case, as Qt matches them.
std::vector<std::string> PlatformNames(std::string_view platform);

// The line printed when Qt could start no window system. `platform` is as above, possibly a
// list of fallbacks ("wayland;xcb"), each name possibly with arguments ("xcb:opt"); `available`
// holds the plugin names that are installed. When none of the names asked for is installed,
// the line says so and lists the installed ones; otherwise it is NoDisplayText.
std::string PlatformFailureText(const std::string& platform,
                                const std::vector<std::string>& available);

// Qt draws parts of the window not at all at a QT_SCALE_FACTOR below 1 (the toolbar, the captions,
// the heart, the date pickers), so the program uses 1 instead. For such a `value` (a number, as Qt
// reads it), the line that says so; empty for any other value, which goes to Qt as it is.
std::string ScaleFactorBelowOneText(std::string_view value);

// The line that says the window would not fit the screen at the factor `asked`, so `used` is used.
std::string ScaleFactorLoweredText(double asked, double used);

}  // namespace amorine
