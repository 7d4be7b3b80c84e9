// The About panel's texts and the Couple Game notice.
#include "about_panel.h"

#include "about_text.h"
#include "control_binding.h"
#include "widgets.h"
#include "window_services.h"

namespace amorine {

AboutPanel::AboutPanel(QWidget& window, const WindowServices& services)
    : window_(window),
      services_(services),
      ui_{AMORINE_BIND(window, TextLabel, lblKalandra), AMORINE_BIND(window, TextLabel, lblPellum),
          AMORINE_BIND(window, TextPane, txtAbout)} {
  FillAboutTexts();
}

void AboutPanel::FillAboutTexts() {
  const QString maker =
      QStringLiteral("Kalandra Software Inc. - Tarvenko Software Development Studio");
  const QString team = QStringLiteral("Pellum Programming Team - email : ") + TeamEmailAddress();
  ui_.lblKalandra->setToolTip(maker);
  ui_.lblKalandra->setAccessibleName(maker);
  ui_.lblPellum->setToolTip(team);
  ui_.lblPellum->setAccessibleName(team);
  ui_.txtAbout->setPlainText(AboutLines().join(QLatin1Char('\n')));
}

void AboutPanel::imgTombol3Click() {
  // The caption is the title of this moment, wherever the marquee has scrolled it.
  services_.showMessage(window_.windowTitle(),
                        QStringLiteral("Maaf, fungsi ini belum tersedia di versi 2.5.\r\n"
                                       "Silakan menunggu versi selanjutnya."));
}

}  // namespace amorine
