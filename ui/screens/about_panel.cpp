// The About panel's texts.
#include "ui/screens/about_panel.h"

#include "core/program_texts.h"
#include "core/western_codec.h"
#include "ui/screens/about_text.h"
#include "ui/widgets/control_binding.h"
#include "ui/widgets/widgets.h"

namespace amorine {

void AboutPanel::Build(InputScreens* /*inputs*/) {
  const QWidget& window = window_;
  // The struct's members are filled in their order of declaration. FillAboutTexts follows the
  // pointers, so the binding has to come first.
  ui_ = {AMORINE_BIND(window, TextLabel, lblKalandra), AMORINE_BIND(window, TextLabel, lblPellum),
         AMORINE_BIND(window, TextPane, txtAbout)};
  built_ = true;
  FillAboutTexts();
}

void AboutPanel::FillAboutTexts() {
  // The stored text is in the Western encoding, so it is converted once and then serves as both
  // tooltip and accessible name of a label that has no caption of its own.
  const QString maker = FromWestern(ProgramText(TextId::kCompanyLine));
  const QString team = FromWestern(TeamLine());
  ui_.lblKalandra->setToolTip(maker);
  ui_.lblKalandra->setAccessibleName(maker);
  ui_.lblPellum->setToolTip(team);
  ui_.lblPellum->setAccessibleName(team);
  ui_.txtAbout->setPlainText(AboutLines().join(QLatin1Char('\n')));
}

}  // namespace amorine
