#include "ui/window/qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace amorine {

bool InstallQtTexts() {
  // Lives as long as the application: Qt asks it for every text it shows. The program speaks
  // Indonesian whatever the desktop's language, and so do Qt's texts in it.
  static QTranslator translator;
  if (!translator.isEmpty()) return true;
  if (!translator.load(QStringLiteral(":/translations/qt_id.qm"))) return false;
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace amorine
