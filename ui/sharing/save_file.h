#pragma once

// Writing a file the user asked for: whole or not at all, with the reason in Indonesian when it
// cannot be done.

#include <QString>
#include <functional>

class QIODevice;

namespace amorine {

// Writes through `write` into a temporary file beside `path` (or beside the file a link at `path`
// names) and puts it in place only when all went well, so a failure leaves no partial file. Only a
// regular file is replaced, and none that is read-only, whoever runs the program. Returns an empty
// text on success, else why the file could not be saved, in Indonesian.
QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace amorine
