// The About panel's texts and the Couple Game notice.
#include <QMessageBox>

#include "about_text.h"
#include "main_window.h"

using namespace amorine;

void TUtama::FillAboutTexts() {
  ui_.lblKhusus->setText(QStringLiteral("Edisi khusus Bahasa Indonesia") + QLatin1Char(' ') +
                         AuthorWebAddress());
  const QString maker =
      QStringLiteral("Kalandra Software Inc. - Tarvenko Software Development Studio");
  const QString team = QStringLiteral("Pellum Programming Team - email : ") + TeamEmailAddress();
  ui_.lblKalandra->setToolTip(maker);
  ui_.lblKalandra->setAccessibleName(maker);
  ui_.lblPellum->setToolTip(team);
  ui_.lblPellum->setAccessibleName(team);
  ui_.txtAbout->setPlainText(AboutLines().join(QLatin1Char('\n')));
}

void TUtama::imgTombol3Click() {
  // The caption is the title of this moment, wherever the marquee has scrolled it.
  ShowMessage(windowTitle(), QStringLiteral("Maaf, fungsi ini belum tersedia di versi 2.5.\r\n"
                                            "Silakan menunggu versi selanjutnya."));
}

void TUtama::ShowMessageBox(const QString& caption, const QString& text) {
  // A label breaks lines at "\n" only; a carriage return before it would show as a stray mark.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, caption, shown, QMessageBox::Ok, this);
  box.exec();
}
