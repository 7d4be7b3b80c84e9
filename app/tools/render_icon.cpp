// Build step: draws the program's icon at the usual hicolor sizes, so that menus and task bars
// that take no SVG get a sharp picture at every size; or, for Windows, one .ico file holding
// every size (each as PNG, as Windows has read them since Vista).
// Usage: render_icon SVG OUT_DIR SIZE...          writes OUT_DIR/SIZExSIZE.png
//        render_icon --ico OUT.ico SVG SIZE...    writes OUT.ico
//        render_icon --png OUT SVG                writes OUT.png and OUT@2x.png at the SVG's
//                                                 own size (for a build without Qt's SVG plugin)
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

QImage Draw(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

void AppendLe16(QByteArray& out, int value) {
  const quint16 le = qToLittleEndian(static_cast<quint16>(value));
  out.append(reinterpret_cast<const char*>(&le), 2);
}

void AppendLe32(QByteArray& out, qint64 value) {
  const quint32 le = qToLittleEndian(static_cast<quint32>(value));
  out.append(reinterpret_cast<const char*>(&le), 4);
}

// The ICO layout: a 6-byte header, one 16-byte entry a picture, then the pictures.
QByteArray IcoFile(const std::vector<std::pair<int, QByteArray>>& pngs) {
  QByteArray out;
  AppendLe16(out, 0);
  AppendLe16(out, 1);
  AppendLe16(out, static_cast<int>(pngs.size()));
  qint64 offset = 6 + 16 * static_cast<qint64>(pngs.size());
  for (const auto& [size, png] : pngs) {
    out.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 stands for 256
    out.append(static_cast<char>(size >= 256 ? 0 : size));
    out.append('\0');  // no palette
    out.append('\0');
    AppendLe16(out, 1);   // colour planes
    AppendLe16(out, 32);  // bits a pixel
    AppendLe32(out, png.size());
    AppendLe32(out, offset);
    offset += png.size();
  }
  for (const auto& entry : pngs) out += entry.second;
  return out;
}

bool ReadSize(const QString& text, int& size) {
  bool ok = false;
  size = text.toInt(&ok);
  if (!ok || size < 1 || size > 1024) {
    std::fprintf(stderr, "render_icon: bad size %s\n", qPrintable(text));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A build machine has no display; the drawing needs none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = QGuiApplication::arguments();
  if (args.size() == 4 && args[1] == QLatin1String("--png")) {
    QSvgRenderer renderer(args[3]);
    const QSize size = renderer.defaultSize();
    for (const int ratio : {1, 2}) {
      QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
      painter.end();
      const QString path = args[2] + (ratio == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png"));
      if (!renderer.isValid() || !image.save(path)) {
        std::fprintf(stderr, "render_icon: cannot draw %s\n", qPrintable(path));
        return 1;
      }
    }
    return 0;
  }
  const bool ico = args.size() > 1 && args[1] == QLatin1String("--ico");
  if (ico) args.removeAt(1);
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: render_icon SVG OUT_DIR SIZE...\n"
                         "       render_icon --ico OUT.ico SVG SIZE...\n");
    return 2;
  }
  const QString svg = ico ? args[2] : args[1];
  const QString out = ico ? args[1] : args[2];
  QSvgRenderer renderer(svg);
  if (!renderer.isValid() || (!ico && !QDir(out).exists() && !QDir().mkpath(out))) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(svg));
    return 1;
  }
  std::vector<std::pair<int, QByteArray>> pngs;
  for (const QString& sizeText : args.mid(3)) {
    int size = 0;
    if (!ReadSize(sizeText, size)) return 2;
    const QImage image = Draw(renderer, size);
    if (ico) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      pngs.emplace_back(size, png);
      continue;
    }
    const QString path = QDir(out).filePath(QStringLiteral("%1x%1.png").arg(size));
    if (!image.save(path)) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (ico) {
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(IcoFile(pngs)) < 0 || !file.flush()) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
