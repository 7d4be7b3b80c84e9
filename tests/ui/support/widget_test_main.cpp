// GoogleTest main for widget tests: one QApplication for the whole run, offscreen unless told.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/private_data_home.h"
#include "ui/widgets/fonts.h"
// The widgets' own tests link the widgets alone; Qt's texts are the window's.
#ifndef AMORINE_WIDGETS_ALONE
#include "ui/window/qt_texts.h"
#endif

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads a history kept on disk: the tests get an empty data folder of their own,
  // whatever the machine's user keeps.
  const PrivateDataHome dataHome;
  QApplication app(argc, argv);
  // As the program starts: the font configuration read on a thread of its own.
  amorine::StartReadingFontConfiguration();
  amorine::InstallFontSubstitutions();
#ifndef AMORINE_WIDGETS_ALONE
  amorine::InstallQtTexts();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
