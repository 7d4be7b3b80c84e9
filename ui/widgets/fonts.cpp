#include "ui/widgets/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <qpa/qplatformfontdatabase.h>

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
  // start-up, only to end at the same stand-in. The substitutions stay for the rest.
  const QStringList installed = QFontDatabase::families();
  for (const auto& s : kSubstitutions) {
    const QLatin1String face(s.face);
    const QLatin1String standIn(s.standIn);
    if (!installed.contains(face, Qt::CaseInsensitive) &&
        installed.contains(standIn, Qt::CaseInsensitive)) {
      QPlatformFontDatabase::registerAliasToFontFamily(standIn, face);
    }
    QFont::insertSubstitutions(QLatin1String(s.face),
                               QStringList{QLatin1String(s.standIn), QLatin1String(s.fallback)});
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
