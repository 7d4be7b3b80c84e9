// The command line as the program reads it before any window: what it refuses, and how the
// complaint shows what was typed.
#include "app/command_line.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <vector>

namespace {

using amorine::CommandLine;
using amorine::ReadCommandLine;

// Control characters typed into an argument come back visible, never as themselves: sent to a
// terminal, they would retitle its window, clear it or ring its bell.
TEST(CommandLine, AComplaintShowsControlCharactersEscaped) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    std::string complaint;
  };
  const std::vector<Row> rows{
      {"escape and bell", {"--\x1b]0;X\a\x1b[2J"}, R"(unknown option '--\x1b]0;X\x07\x1b[2J')"},
      {"after a Qt option", {"-platform", "offscreen", "-\x1b!"}, R"(unknown option '-\x1b!')"},
      {"carriage return in an argument", {"Budi\rSari"}, R"(unexpected argument 'Budi\x0dSari')"},
      {"tab and line break", {"a\tb\nc"}, R"(unexpected argument 'a\x09b\x0ac')"},
      {"delete", {"-x\x7f"}, R"(unknown option '-x\x7f')"},
      // U+009B, the one-character form of the escape sequence's "\x1b[", written in UTF-8.
      {"C1 control in UTF-8", {"--\xc2\x9bJ"}, R"(unknown option '--\xc2\x9bJ')"},
      // The same as a lone byte, which a terminal set to a Latin character set obeys.
      {"byte that is no UTF-8", {"--\x9bJ"}, R"(unknown option '--\x9bJ')"},
      {"cut-off UTF-8", {"Ren\xc3"}, R"(unexpected argument 'Ren\xc3')"},
      {"letters beyond ASCII stay", {"Ren\xc3\xa9"}, "unexpected argument 'Ren\xc3\xa9'"},
      {"backslash stays", {"C:\\Budi"}, R"(unexpected argument 'C:\Budi')"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CommandLine line = ReadCommandLine(row.args);
    EXPECT_EQ(line.action, CommandLine::Action::Refuse);
    EXPECT_EQ(line.complaint, row.complaint);
  }
}

// The window system's name comes from -platform or QT_QPA_PLATFORM, and the names of those
// installed from the plugins' files: both are echoed.
TEST(CommandLine, PlatformMessagesShowControlCharactersEscaped) {
  EXPECT_EQ(
      amorine::PlatformFailureText("\x1b[2J", {"off\x07screen", "xcb"}),
      R"(the window system plugin '\x1b[2J' is not available; available: off\x07screen, xcb.)");
  EXPECT_EQ(amorine::PlatformFailureText("xcb:title=\x1b]0;X\a", {"xcb"}),
            R"(no display found for the window system 'xcb:title=\x1b]0;X\x07'; run it in an X11 )"
            "or Wayland session.");
}

// Escapes the text of Qt's own messages too, whose line breaks and tabs lay them out.
TEST(CommandLine, EscapingCanKeepLineBreaksAndTabs) {
  EXPECT_EQ(amorine::EscapeControls("style '\x1b[2J'\n\tAvailable: fusion\r", true),
            "style '\\x1b[2J'\n\tAvailable: fusion\\x0d");
  EXPECT_EQ(amorine::EscapeControls("a\n\tb"), "a\\x0a\\x09b");
}

class StyleSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("amorine-command-line-" + std::to_string(std::random_device()()));
    ASSERT_TRUE(std::filesystem::create_directory(folder_));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }

  // A file of `size` bytes, holey: a large one takes no room on the disk.
  std::string FileOfSize(const char* name, std::uintmax_t size) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << "QWidget { color: red; }\n";
    std::filesystem::resize_file(path, size);
    return path;
  }

 private:
  std::filesystem::path folder_;
};

// Qt reads the style sheet it is given whole, without a limit and before the first window: a
// device, a fifo or a huge file would block it or use up the memory. It is checked first, in every
// spelling Qt takes, and anything but a regular file of at most 1 MiB is refused.
TEST_F(StyleSheetTest, OnlyASmallRegularFileIsTaken) {
  struct Row {
    const char* name;
    std::function<std::string()> prepare;  // returns the path to give
    const char* problem;                   // what the complaint says after the path, or nothing
  };
  const std::vector<Row> rows{
      {"small file", [&] { return FileOfSize("klasik.qss", 24); }, nullptr},
      {"file of exactly 1 MiB", [&] { return FileOfSize("besar.qss", 1u << 20); }, nullptr},
      {"file over 1 MiB", [&] { return FileOfSize("terlalu.qss", (1u << 20) + 1); },
       "is larger than 1 MiB"},
      {"folder", [&] { return Path(""); }, "is not a regular file"},
      {"missing file", [&] { return Path("tidak-ada.qss"); }, "does not exist"},
      {"empty name", [] { return std::string(); }, "does not exist"},
#ifndef _WIN32
      // Holey on Linux; Windows would give it room on the disk.
      {"huge holey file", [&] { return FileOfSize("raksasa.qss", std::uintmax_t{10} << 30); },
       "is larger than 1 MiB"},
      {"zero device", [] { return std::string("/dev/zero"); }, "is not a regular file"},
      {"link to the zero device",
       [&] {
         std::filesystem::create_symlink("/dev/zero", Path("nol.qss"));
         return Path("nol.qss");
       },
       "is not a regular file"},
      {"fifo",
       [&] {
         EXPECT_EQ(mkfifo(Path("pipa.qss").c_str(), 0600), 0);
         return Path("pipa.qss");
       },
       "is not a regular file"},
#endif
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string path = row.prepare();
    const std::vector<std::vector<std::string>> spellings{
        {"-stylesheet", path},
        {"-stylesheet=" + path},
        {"--stylesheet", path},
        {"--stylesheet=" + path},
        {"-platform", "offscreen", "-reverse", "-stylesheet", path},
        // Off X11 Qt leaves -display to the program: the style sheet after it is still read.
        {"-platform", "offscreen", "-display", "-stylesheet=" + path},
    };
    for (const std::vector<std::string>& args : spellings) {
      SCOPED_TRACE(args.back());
      // Runs apart, so that a check that opens the fifo fails here instead of hanging.
      auto reading = std::async(std::launch::async, [&args] { return ReadCommandLine(args); });
      if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef _WIN32
        // A writer that comes and goes lets a blocked reader see the end of the fifo.
        close(open(path.c_str(), O_RDWR | O_NONBLOCK));
#endif
        FAIL() << "reading the command line blocked";
      }
      const CommandLine line = reading.get();
      if (row.problem == nullptr) {
        EXPECT_EQ(line.action, CommandLine::Action::Run) << line.complaint;
      } else {
        EXPECT_EQ(line.action, CommandLine::Action::Refuse);
        EXPECT_EQ(line.complaint, "style sheet '" + path + "' " + row.problem);
      }
    }
  }
}

// Help and the version come first: Qt, which would read the style sheet, never starts.
TEST_F(StyleSheetTest, HelpAndVersionAnswerDespiteABadOne) {
  EXPECT_EQ(ReadCommandLine({"-stylesheet", Path("tidak-ada.qss"), "--help"}).action,
            CommandLine::Action::ShowHelp);
  EXPECT_EQ(ReadCommandLine({"-stylesheet=" + Path(""), "-V"}).action,
            CommandLine::Action::ShowVersion);
}

// --help in a message box (Windows, started without a console) is a table: spaces line nothing up
// in a proportional face. It has every option of the terminal's text, in order, one row each,
// with the same words in its two cells, and the other lines' words around it.
TEST(CommandLine, HelpInABoxIsATableOfTheTerminalsOptions) {
  const std::string text = amorine::HelpText("2.5.0");
  const std::string table = amorine::HelpTable("2.5.0");
  std::size_t at = 0;
  std::size_t options = 0;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    const std::size_t lineEnd = text.find('\n', lineStart);
    const std::string line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (line.empty()) continue;
    std::string row = line;
    if (line.rfind("  -", 0) == 0) {
      // The terminal's columns: two spaces, the option padded to 17, the text.
      std::string option = line.substr(2, 17);
      option.erase(option.find_last_not_of(' ') + 1);
      row = ">" + option + "</td><td>" + line.substr(19) + "</td></tr>";
      ++options;
    } else if (line.rfind("Kalandra Amorine", 0) == 0 || line.rfind("Usage", 0) == 0) {
      row = line.substr(0, line.find("[OPTION]"));
    }
    const std::size_t found = table.find(row, at);
    ASSERT_NE(found, std::string::npos) << line;
    at = found + row.size();
  }
  EXPECT_GE(options, 4u);
  std::size_t rows = 0;
  for (std::size_t p = table.find("<tr>"); p != std::string::npos; p = table.find("<tr>", p + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, options + 1);  // and the heading of Qt's options
  EXPECT_EQ(table.find("  "), std::string::npos);
}

// A factor below 1 is replaced by 1 with one line that says so, the value shown as typed; any
// other value, or text that is no number, goes to Qt as it is.
TEST(CommandLine, AScaleFactorBelowOneIsReplacedByOne) {
  struct Row {
    const char* value;
    bool belowOne;
  };
  const Row rows[] = {
      {"0.5", true},  {" 0.75 ", true}, {"+0.9", true},  {"0", true},    {"-2", true},
      {"5e-1", true}, {"1", false},     {"1.0", false},  {"3", false},   {"1.25", false},
      {"", false},    {"abc", false},   {"0.5x", false}, {"0,5", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    const std::string text = amorine::ScaleFactorBelowOneText(row.value);
    if (row.belowOne) {
      EXPECT_EQ(text, "QT_SCALE_FACTOR '" + std::string(row.value) +
                          "' is below 1, where parts of the window are not drawn; using 1.");
    } else {
      EXPECT_EQ(text, "");
    }
  }
  EXPECT_EQ(amorine::ScaleFactorLoweredText(3, 2.25),
            "the window does not fit the screen at QT_SCALE_FACTOR 3; using 2.25.");
}

}  // namespace
