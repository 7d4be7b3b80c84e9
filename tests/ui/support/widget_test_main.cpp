// GoogleTest main for widget tests: one QApplication for the whole run, offscreen unless told.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include "ui/widgets/fonts.h"
// The widgets' own tests link the widgets alone; Qt's texts are the window's.
#ifndef AMORINE_WIDGETS_ALONE
#include "ui/window/qt_texts.h"
#endif

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads a history kept on disk: the tests get an empty data folder of their own,
  // whatever the machine's user keeps.
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
#ifdef Q_OS_WIN
  // Windows has no XDG_DATA_HOME: Qt's test mode moves the user's application data into qttest/,
  // and an organization name of this run's own keeps test programs side by side apart.
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("amorine-test-") +
                                        QUuid::createUuid().toString(QUuid::Id128));
#endif
  QApplication app(argc, argv);
#ifdef Q_OS_WIN
  const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const auto removeAppData =
      qScopeGuard([&] { QDir(QFileInfo(appData).path()).removeRecursively(); });
#endif
  amorine::InstallFontSubstitutions();
#ifndef AMORINE_WIDGETS_ALONE
  amorine::InstallQtTexts();
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
