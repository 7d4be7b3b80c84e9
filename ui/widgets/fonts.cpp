#include "ui/widgets/fonts.h"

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
  for (const auto& s : kSubstitutions) {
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
