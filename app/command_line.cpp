#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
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

// Qt reads a style sheet whole, before the first window and without a limit, from whatever its
// name names: the zero device never ends (the memory runs out), a fifo blocks until someone writes.
// A style sheet for the few widgets of Qt's own that the program shows (message boxes, the file
// dialog, date pickers) takes a few kilobytes; 1 MiB leaves ample room for any real one and keeps
// what Qt holds and parses small.
constexpr std::uintmax_t kLargestStyleSheet = std::uintmax_t{1} << 20;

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

// What the user typed, in quotes, as a message shows it.
std::string Quoted(std::string_view typed) {
  std::string quoted(1, '\'');
  quoted += EscapeControls(typed);
  quoted += '\'';
  return quoted;
}

// The length of the UTF-8 character at the start of `text`, or 0 where no valid one starts (a
// continuation byte, an overlong form, a surrogate, a sequence cut short).
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < secondLow || byte(1) > secondHigh) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

// Why the style sheet `path` is refused, or nothing. Only the file's type and size are looked at:
// it is not opened, so a fifo cannot block the check.
std::string StyleSheetProblem(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return "does not exist";
  if (error) return "cannot be read";
  if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return "cannot be read";
  if (size > kLargestStyleSheet) return "is larger than 1 MiB";
  return {};
}

}  // namespace

std::string EscapeControls(std::string_view text, bool keepLayout) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = Utf8Length(text);
    const std::string_view character = text.substr(0, std::max<std::size_t>(length, 1));
    const auto first = static_cast<unsigned char>(character[0]);
    // C1 controls (U+0080 to U+009F) are C2 80 to C2 9F in UTF-8.
    const bool control = length == 0 || first < 0x20 || first == 0x7F ||
                         (first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
    if (!control || (keepLayout && (first == '\n' || first == '\t'))) {
      shown += character;
    } else {
      for (const char c : character) {
        const auto value = static_cast<unsigned char>(c);
        shown += "\\x";
        shown += kHex[value >> 4];
        shown += kHex[value & 0xF];
      }
    }
    text.remove_prefix(character.size());
  }
  return shown;
}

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
    if (arg.size() < 2 || arg[0] != '-') return Refuse("unexpected argument " + Quoted(arg));
    // Qt accepts its options with one dash or two.
    std::string_view qtName = arg;
    if (qtName.starts_with("--")) qtName.remove_prefix(1);
    if (IsOneOf(qtName, kQtOptionsWithValue)) {
      if (i + 1 == args.size()) return Refuse("option " + Quoted(arg) + " needs a value");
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
    return Refuse("unknown option " + Quoted(arg));
  }
  // Qt takes a style sheet wherever it stands: whether the argument before it is another option's
  // value depends on the window system (-display and -geometry are X11's alone), so every
  // argument that can name one is checked.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    std::optional<std::string> styleSheet;
    if (arg == "-stylesheet" && i + 1 < args.size()) styleSheet = args[i + 1];
    if (arg.starts_with("-stylesheet=")) styleSheet = arg.substr(arg.find('=') + 1);
    if (!styleSheet) continue;
    if (std::string problem = StyleSheetProblem(*styleSheet); !problem.empty()) {
      return Refuse("style sheet " + Quoted(*styleSheet) + " " + problem);
    }
  }
  return line;
}

namespace {

// --help's options: the option as typed, then what it does.
struct HelpRow {
  std::string_view option;
  std::string_view text;
};

constexpr HelpRow kOwnOptions[] = {
    {"-h, --help", "show this help and exit"},
    {"-V, --version", "show the version and exit"},
};

#ifdef _WIN32
constexpr HelpRow kQtOptions[] = {
    {"-platform NAME", "the window system plugin: windows, offscreen"},
    {"-style NAME", "the widget style of the message boxes and date pickers"},
};
constexpr std::string_view kHelpEnd;
#else
constexpr HelpRow kQtOptions[] = {
    {"-platform NAME", "the window system plugin: xcb (X11), wayland, offscreen"},
    {"-display NAME", "the X11 display to use, as DISPLAY"},
    {"-style NAME", "the widget style of the message boxes and date pickers"},
};
constexpr std::string_view kHelpEnd = "The program needs a graphical session: X11 or Wayland.";
#endif

constexpr std::string_view kQtOptionsHeading =
    "Qt's standard options are accepted too, for example:";

// The column the console's texts start at, after two spaces and the widest option.
constexpr std::size_t kOptionColumn = 17;

std::string HelpIntro(const std::string& version) {
  return "Usage: kalandra-amorine [OPTION]...\nKalandra Amorine " + version +
         ": love fortunes from names and birth dates, on a heart-shaped window.";
}

std::string ConsoleRows(std::span<const HelpRow> rows) {
  std::string text;
  for (const HelpRow& row : rows) {
    std::string option(row.option);
    option.resize(std::max(kOptionColumn, option.size() + 1), ' ');
    text += "  " + option + std::string(row.text) + "\n";
  }
  return text;
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string TableRows(std::span<const HelpRow> rows) {
  std::string table;
  for (const HelpRow& row : rows) {
    table += "<tr><td style=\"padding-right: 16px; white-space: pre\">" + HtmlEscaped(row.option) +
             "</td><td>" + HtmlEscaped(row.text) + "</td></tr>";
  }
  return table;
}

std::string Paragraph(std::string_view text) {
  std::string html = "<p>";
  for (const char c : HtmlEscaped(text))
    html += c == '\n' ? std::string("<br>") : std::string(1, c);
  return html + "</p>";
}

}  // namespace

std::string HelpText(const std::string& version) {
  std::string text = HelpIntro(version) + "\n\n" + ConsoleRows(kOwnOptions) + "\n" +
                     std::string(kQtOptionsHeading) + "\n" + ConsoleRows(kQtOptions);
  if (!kHelpEnd.empty()) text += "\n" + std::string(kHelpEnd) + "\n";
  return text;
}

std::string HelpTable(const std::string& version) {
  // One table for both groups, so that all their texts start at one column, as on a terminal.
  std::string html = Paragraph(HelpIntro(version)) + "<table cellspacing=\"0\" cellpadding=\"0\">" +
                     TableRows(kOwnOptions) + "<tr><td colspan=\"2\" style=\"padding-top: 12px\">" +
                     HtmlEscaped(kQtOptionsHeading) + "</td></tr>" + TableRows(kQtOptions) +
                     "</table>";
  if (!kHelpEnd.empty()) html += Paragraph(kHelpEnd);
  return html;
}

std::string VersionText(const std::string& version) {
  return "Kalandra Amorine " + version + "\n";
}

std::string NoDisplayText(const std::string& platform) {
  std::string text = "no display found";
  if (!platform.empty()) text += " for the window system " + Quoted(platform);
  return text + "; run it in an X11 or Wayland session.";
}

std::vector<std::string> PlatformNames(std::string_view platform) {
  std::vector<std::string> names;
  while (!platform.empty()) {
    const std::size_t end = std::min(platform.find(';'), platform.size());
    std::string name(platform.substr(0, std::min(platform.find(':'), end)));
    platform.remove_prefix(std::min(end + 1, platform.size()));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    names.push_back(std::move(name));
  }
  return names;
}

std::string PlatformFailureText(const std::string& platform,
                                const std::vector<std::string>& available) {
  if (platform.empty()) return NoDisplayText(platform);
  for (const std::string& name : PlatformNames(platform)) {
    if (std::find(available.begin(), available.end(), name) != available.end()) {
      return NoDisplayText(platform);
    }
  }
  std::string text = "the window system plugin " + Quoted(platform) + " is not available";
  if (available.empty()) return text + ", and no other is installed.";
  text += "; available: ";
  for (std::size_t i = 0; i < available.size(); ++i) {
    text += (i == 0 ? "" : ", ") + EscapeControls(available[i]);
  }
  return text + ".";
}

namespace {

// A number as a message shows it: 2, 2.25. Streams rather than <charconv>, whose floating-point
// forms the web build's library lacks.
std::string NumberText(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

}  // namespace

std::string ScaleFactorBelowOneText(std::string_view value) {
  // Qt reads the factor as a number in the C locale, with blanks around it and a sign allowed.
  std::string_view number = value;
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!number.empty() && blank(number.front())) number.remove_prefix(1);
  while (!number.empty() && blank(number.back())) number.remove_suffix(1);
  if (number.starts_with('+')) number.remove_prefix(1);
  if (number.empty() || blank(number.front())) return {};
  std::istringstream read{std::string(number)};
  read.imbue(std::locale::classic());
  double factor = 0;
  read >> factor;
  if (read.fail() || read.peek() != std::char_traits<char>::eof() || !(factor < 1)) return {};
  return "QT_SCALE_FACTOR " + Quoted(value) +
         " is below 1, where parts of the window are not drawn; using 1.";
}

std::string ScaleFactorLoweredText(double asked, double used) {
  return "the window does not fit the screen at QT_SCALE_FACTOR " + NumberText(asked) + "; using " +
         NumberText(used) + ".";
}

}  // namespace amorine
