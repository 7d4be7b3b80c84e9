#pragma once

// The Western single-byte character set the names are kept in (Windows-1252), from a table of our
// own: Qt reaches it only through ICU, and not every build of Qt has ICU (Qt for Windows built
// without it refuses every letter).

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace amorine {

// The character of `byte`; every byte has one. The five bytes the set leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as in ICU's table,
// so that any bytes read back to the same bytes.
char16_t WesternCharacter(unsigned char byte);

// The byte of `c`, or none where the set has no such character.
std::optional<unsigned char> WesternByte(char32_t c);

QString FromWestern(std::string_view bytes);

// The bytes of `text`; none when one of its characters has no byte (every character outside the
// Basic Multilingual Plane, and half of a broken surrogate pair).
std::optional<std::string> ToWestern(QStringView text);

}  // namespace amorine
