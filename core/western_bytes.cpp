#include "core/western_bytes.h"

#include <array>

namespace amorine {
namespace {

// Bytes 0x80 to 0x9F, a row of eight a line; every other byte is the Unicode character of the
// same number.
// clang-format off
constexpr std::array<char16_t, 32> kHighCharacters = {
    // 0x80  0x81    0x82    0x83    0x84    0x85    0x86    0x87
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    // 0x88  0x89    0x8A    0x8B    0x8C    0x8D    0x8E    0x8F
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    // 0x90  0x91    0x92    0x93    0x94    0x95    0x96    0x97
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    // 0x98  0x99    0x9A    0x9B    0x9C    0x9D    0x9E    0x9F
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

constexpr unsigned char kFirstHigh = 0x80;

}  // namespace

char16_t WesternCharacter(unsigned char byte) {
  if (byte >= kFirstHigh && byte < kFirstHigh + kHighCharacters.size()) {
    return kHighCharacters[byte - kFirstHigh];
  }
  return byte;
}

std::optional<unsigned char> WesternByte(char32_t c) {
  if (c < kFirstHigh || (c >= kFirstHigh + kHighCharacters.size() && c <= 0xFF)) {
    return static_cast<unsigned char>(c);
  }
  for (std::size_t i = 0; i < kHighCharacters.size(); ++i) {
    if (kHighCharacters[i] == c) return static_cast<unsigned char>(kFirstHigh + i);
  }
  return std::nullopt;
}

char16_t StrokeLetter(char32_t c) {
  struct Pair {
    char32_t from;
    char16_t to;
  };
  static constexpr Pair kPairs[] = {
      {0x0110, u'D'}, {0x0111, u'd'}, {0x0126, u'H'}, {0x0127, u'h'}, {0x0131, u'i'},
      {0x0138, u'k'}, {0x0141, u'L'}, {0x0142, u'l'}, {0x014A, u'N'}, {0x014B, u'n'},
      {0x0166, u'T'}, {0x0167, u't'}, {0x0180, u'b'}, {0x01B5, u'Z'}, {0x01B6, u'z'},
      {0x01E4, u'G'}, {0x01E5, u'g'}, {0x0268, u'i'}, {0x0289, u'u'}, {0x2010, u'-'},
      {0x2011, u'-'},
  };
  for (const Pair& p : kPairs) {
    if (p.from == c) return p.to;
  }
  return 0;
}

std::string Utf8OfWestern(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const char16_t c = WesternCharacter(static_cast<unsigned char>(byte));
    if (c < 0x80) {
      text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (c >> 6)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xE0 | (c >> 12)));
      text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return text;
}

std::optional<std::string> WesternOfUtf8(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The set's characters are all below U+10000: one to three bytes each, shortest form only.
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3Fu);
    }
    if ((length == 2 && c < 0x80) || (length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)))) {
      return std::nullopt;
    }
    const auto byte = WesternByte(c);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
    i += length;
  }
  return bytes;
}

}  // namespace amorine
