#include <QApplication>
#include <QMessageBox>

#include "fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  QMessageBox::information(nullptr, QStringLiteral("Kalandra Amorine 2.5"),
                           QStringLiteral("The window is not built yet."));
  return 0;
}
