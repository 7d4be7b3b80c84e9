#pragma once

// The Western single-byte character set the names and the program's texts are kept in
// (Windows-1252), from a table of our own. Standard library only: the desktop reaches it through
// western_codec.h, the web engine at its edge, where the bytes become UTF-8.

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

// The plain twin of a letter that has no decomposition but an obvious one ("ł" -> 'l',
// "Đ" -> 'D'); 0 for any other character.
char16_t StrokeLetter(char32_t c);

// `bytes` as UTF-8; every byte has a character, so this never fails.
std::string Utf8OfWestern(std::string_view bytes);

// The bytes of UTF-8 `text`; none when the text is not sound UTF-8 or one of its characters has
// no byte.
std::optional<std::string> WesternOfUtf8(std::string_view text);

}  // namespace amorine
