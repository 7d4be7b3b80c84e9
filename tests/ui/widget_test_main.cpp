// GoogleTest main for widget tests: one QApplication for the whole run, offscreen unless told.
#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"
#include "qt_texts.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  amorine::InstallFontSubstitutions();
  amorine::InstallQtTexts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
