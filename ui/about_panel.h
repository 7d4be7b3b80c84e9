#pragma once

class QWidget;

namespace amorine {

class TextLabel;
class TextPane;
struct WindowServices;

// The About panel's texts and the Couple Game notice.
class AboutPanel {
 public:
  AboutPanel(QWidget& window, const WindowServices& services);

  void imgTombol3Click();

 private:
  void FillAboutTexts();

  QWidget& window_;
  const WindowServices& services_;
  struct {
    TextLabel* lblKalandra;
    TextLabel* lblPellum;
    TextPane* txtAbout;
  } ui_;
};

}  // namespace amorine
