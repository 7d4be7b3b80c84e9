// Build step: draws the largest pictures for 1x and 2x screens, with the same renderer the
// program uses, so that start-up decodes them instead of drawing them.
// Usage: prerender OUT_DIR SVG_DIR NAME...   writes OUT_DIR/NAME@1x.png and OUT_DIR/NAME@2x.png
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "pictures.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: prerender OUT_DIR SVG_DIR NAME...\n");
    return 2;
  }
  const QDir out(args[1]);
  const QDir svgs(args[2]);
  if (!out.exists() && !QDir().mkpath(out.path())) return 1;
  for (const QString& name : args.mid(3)) {
    for (const int ratio : {1, 2}) {
      const QImage image =
          amorine::DrawPicture(svgs.filePath(name + ".svg"), amorine::PictureSize(name), ratio);
      const QString path = out.filePath(QStringLiteral("%1@%2x.png").arg(name).arg(ratio));
      if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "prerender: cannot draw %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  return 0;
}
