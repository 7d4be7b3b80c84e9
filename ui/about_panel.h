#pragma once

class TUtama;

namespace amorine {

class TextLabel;
class TextPane;

// The About panel's texts and the Couple Game notice.
class AboutPanel {
 public:
  explicit AboutPanel(TUtama& window);

  void imgTombol3Click();

 private:
  void FillAboutTexts();

  TUtama& window_;
  struct {
    TextLabel* lblKhusus;  // the edition note both input screens show
    TextLabel* lblKalandra;
    TextLabel* lblPellum;
    TextPane* txtAbout;
  } ui_;
};

}  // namespace amorine
