// Prints the outline of a text as SVG path data, for the lettering in the pictures.
// Usage: text2path FAMILY PIXELS BOLD ITALIC SPACING TEXT -> "left top right bottom" then the path.
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <cstdio>
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 7) return 2;
  QFont f(QString::fromUtf8(argv[1]));
  f.setPixelSize(atoi(argv[2]));
  f.setBold(atoi(argv[3]));
  f.setItalic(atoi(argv[4]));
  f.setLetterSpacing(QFont::AbsoluteSpacing, atof(argv[5]));
  f.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath p;
  p.addText(0, 0, f, QString::fromUtf8(argv[6]));
  QRectF b = p.boundingRect();
  fprintf(stderr, "family=%s\n", qPrintable(QFontInfo(f).family()));
  printf("%.2f %.2f %.2f %.2f\n", b.left(), b.top(), b.right(), b.bottom());
  for (int i = 0; i < p.elementCount(); ++i) {
    auto e = p.elementAt(i);
    if (e.isMoveTo())
      printf("M%.2f %.2f", e.x, e.y);
    else if (e.isLineTo())
      printf("L%.2f %.2f", e.x, e.y);
    else if (e.isCurveTo()) {
      auto c2 = p.elementAt(i + 1), c3 = p.elementAt(i + 2);
      printf("C%.2f %.2f %.2f %.2f %.2f %.2f", e.x, e.y, c2.x, c2.y, c3.x, c3.y);
      i += 2;
    }
  }
  printf("\n");
}
