#include <QApplication>
#include <QIcon>

#include "credits_dialog.h"
#include "fonts.h"
#include "main_window.h"
#include "pictures.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  // Named after the installed desktop entry, so task bars on Wayland find its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("id.tarvenko.KalandraAmorine"));
  amorine::InstallFontSubstitutions();
  QApplication::setWindowIcon(QIcon(amorine::LoadPicture(QStringLiteral("app_icon"))));

  // The main window comes first and so is the one the program is known by; the credits dialog
  // waits hidden until a report reveals it.
  TUtama utama;
  TfrmEaster frmEaster(&utama);
  utama.SetCreditsDialog(&frmEaster);

  utama.CentreOnScreen();
  utama.show();
  return QApplication::exec();
}
