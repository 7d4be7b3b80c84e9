#pragma once

#include <cstdio>
#include <string>

namespace amorine {

// Prints `text` (UTF-8) on `stream` (stdout or stderr) where the user who ran the program sees it.
// On Linux that is the stream itself. A Windows program with a window has no console of its own:
// there the text goes to the console of the command prompt it was started from, or, started from
// Explorer, into a message box. Output redirected to a file or a pipe goes there on both. Returns
// whether the text was shown. Text laid out in columns comes with `boxTable` too, the same words
// in rich text for the message box, whose face is proportional: spaces line nothing up there.
bool ShowConsoleText(std::FILE* stream, const std::string& text, const std::string& boxTable = {});

}  // namespace amorine
