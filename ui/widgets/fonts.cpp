#include "ui/widgets/fonts.h"

#include <qpa/qplatformfontdatabase.h>

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace amorine {
namespace {

struct Substitution {
  const char* face;
  const char* standIn;
  const char* fallback;
};

// Metric-compatible stand-ins, so texts keep the widths and line breaks the layout was made
// for. MS Sans Serif was a bitmap face with Arial-like proportions at its small sizes.
constexpr std::array kSubstitutions{
    Substitution{"Arial", "Liberation Sans", "DejaVu Sans"},
    Substitution{"Times New Roman", "Liberation Serif", "DejaVu Serif"},
    Substitution{"Arial Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"},
    Substitution{"Verdana", "DejaVu Sans", "Liberation Sans"},
    Substitution{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"},
};

}  // namespace

void InstallFontSubstitutions() {
  // Where a face is missing and its stand-in is installed, the face becomes another name of the
  // stand-in. A font asks for the face by name; unknown, Qt would first ask the system for a
  // whole list of look-alikes (fontconfig sorts every installed font for it), once per face, at
  // start-up, only to end at the same stand-in. Such a face gets no substitution list either:
  // with one, Qt sorts the look-alikes for every face it loads, at once, where without one it
  // asks only when a character is missing from the stand-in. The other faces keep the list.
  FinishReadingFontConfiguration();
  const QStringList installed = QFontDatabase::families();
  for (const auto& s : kSubstitutions) {
    const QLatin1String face(s.face);
    const QLatin1String standIn(s.standIn);
    if (!installed.contains(face, Qt::CaseInsensitive) &&
        installed.contains(standIn, Qt::CaseInsensitive)) {
      QPlatformFontDatabase::registerAliasToFontFamily(standIn, face);
      continue;
    }
    QFont::insertSubstitutions(face, QStringList{standIn, QLatin1String(s.fallback)});
  }
}

QFont LayoutFont(const QString& face, int pixelSize, bool bold, bool italic) {
  QFont font(face);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace amorine
