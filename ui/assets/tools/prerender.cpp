// Build step: draws every picture for 1x and 2x screens, with the same renderer the tests compare
// against, in the pixel format the window paints (premultiplied ARGB32, in the byte order of the
// machine the program runs on: a cross build runs this under the target's emulator). The program
// embeds the pixels as they are and wraps them without a copy, so start-up neither draws nor
// decodes a picture, and only the pages of the pictures on display are ever read.
// Usage: prerender OUT_DIR SVG_DIR NAME...
// writes OUT_DIR/NAME@1x.argb and OUT_DIR/NAME@2x.argb, and OUT_DIR/prerendered_pictures.cpp,
// which embeds them and lists them for the program.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "ui/widgets/picture_drawing.h"

namespace {

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Assembler text may quote a path with backslashes and quotes in it.
QByteArray Quoted(const QString& path) {
  QByteArray quoted = QFile::encodeName(path);
  quoted.replace("\\", "\\\\").replace("\"", "\\\"");
  return '"' + quoted + '"';
}

}  // namespace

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

  // All 1x pictures first, then all 2x ones: a screen of either density reads one dense run.
  QByteArray assembly;
  QByteArray declarations;
  QByteArray table;
  int index = 0;
  for (const int ratio : {1, 2}) {
    for (const QString& name : args.mid(3)) {
      const QString svg = svgs.filePath(name + QStringLiteral(".svg"));
      const QSize logical = QSvgRenderer(svg).defaultSize();
      const QImage image = amorine::DrawPicture(svg, logical, ratio);
      const QString path =
          QDir(out.absolutePath()).filePath(QStringLiteral("%1@%2x.argb").arg(name).arg(ratio));
      if (image.isNull() || image.bytesPerLine() != image.width() * 4 ||
          !Write(path, QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                  static_cast<qsizetype>(image.sizeInBytes())))) {
        std::fprintf(stderr, "prerender: cannot draw %s\n", qPrintable(path));
        return 1;
      }
      // Opaque pictures are wrapped as RGB32: the same bytes, which Qt then neither scans for
      // transparency nor blends when it paints them.
      bool opaque = true;
      for (int y = 0; opaque && y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          if (qAlpha(row[x]) != 255) {
            opaque = false;
            break;
          }
        }
      }
      const QByteArray symbol = "amorine_picture_" + QByteArray::number(index++);
      assembly += "    \".balign 64\\n\"\n    \"" + symbol + ":\\n\"\n    \".incbin " +
                  Quoted(path).replace("\\", "\\\\").replace("\"", "\\\"") + "\\n\"\n";
      declarations += "extern \"C\" const unsigned char " + symbol + "[];\n";
      table += "    {\"" + name.toUtf8() + "\", " + QByteArray::number(ratio) + ", " +
               QByteArray::number(image.width()) + ", " + QByteArray::number(image.height()) +
               ", " + symbol + ", " + (opaque ? "true" : "false") + "},\n";
    }
  }
  const QByteArray source =
      "// Made by the build (prerender): every picture's pixels, premultiplied ARGB32.\n"
      "#include \"ui/widgets/prerendered_pictures.h\"\n\n"
      "// Read-only data, each picture on a cache line of its own. Windows' object format has no\n"
      "// section stack: the data goes to a read-only section of its own and the code section\n"
      "// comes back after it.\n"
      "#if defined(_WIN32)\n"
      "#define AMORINE_PICTURES_BEGIN \".section .rdata$amorine_pictures,\\\"dr\\\"\\n\"\n"
      "#define AMORINE_PICTURES_END \".text\\n\"\n"
      "#else\n"
      "#define AMORINE_PICTURES_BEGIN \".pushsection .rodata.amorine_pictures,\\\"a\\\"\\n\"\n"
      "#define AMORINE_PICTURES_END \".popsection\\n\"\n"
      "#endif\n"
      "asm(AMORINE_PICTURES_BEGIN\n" +
      assembly + "    AMORINE_PICTURES_END);\n\n" + declarations +
      "\nnamespace amorine {\n\n"
      "std::span<const PrerenderedPicture> PrerenderedPictures() {\n"
      "  static constexpr PrerenderedPicture kPictures[] = {\n" +
      table +
      "  };\n"
      "  return kPictures;\n"
      "}\n\n"
      "}  // namespace amorine\n";
  if (!Write(out.filePath(QStringLiteral("prerendered_pictures.cpp")), source)) {
    std::fprintf(stderr, "prerender: cannot write the list of pictures\n");
    return 1;
  }
  return 0;
}
