#include "core/western_codec.h"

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

QString FromWestern(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    text.append(QChar(WesternCharacter(static_cast<unsigned char>(byte))));
  }
  return text;
}

std::optional<std::string> ToWestern(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    // A surrogate is half of a character beyond the set, or of a broken pair.
    const auto byte = c.isSurrogate() ? std::nullopt : WesternByte(c.unicode());
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace amorine
