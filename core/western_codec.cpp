#include "core/western_codec.h"

namespace amorine {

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
