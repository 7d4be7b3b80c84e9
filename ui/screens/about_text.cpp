/*
 * Converts the program's stored Western texts to Qt strings for the widgets, anew on each call.
 */
#include "ui/screens/about_text.h"

#include "core/western_codec.h"

namespace amorine {

QStringList AboutLines() {
  QStringList lines;
  for (const std::string& line : AboutTextLines()) lines << FromWestern(line);
  return lines;
}

QString AuthorEmailAddress() {
  return FromWestern(ProgramText(TextId::kAuthorEmail));
}
QString AuthorWebAddress() {
  return FromWestern(ProgramText(TextId::kAuthorWeb));
}
QString TeamEmailAddress() {
  return FromWestern(ProgramText(TextId::kTeamEmail));
}

QString WiseWord(quint32 index) {
  // The index is unsigned, so one comparison covers both ends: -1 arrives as 4294967295 and gives
  // an empty string.
  return index < kWiseWords.size() ? FromWestern(kWiseWords[index]) : QString();
}

}  // namespace amorine
