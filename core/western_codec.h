#pragma once

// The Western single-byte character set the names are kept in (Windows-1252) for Qt's strings,
// from the table of western_bytes.h: Qt reaches the set only through ICU, and not every build of
// Qt has ICU (Qt for Windows built without it refuses every letter).

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

#include "core/western_bytes.h"

namespace amorine {

QString FromWestern(std::string_view bytes);

// The bytes of `text`; none when one of its characters has no byte (every character outside the
// Basic Multilingual Plane, and half of a broken surrogate pair).
std::optional<std::string> ToWestern(QStringView text);

}  // namespace amorine
