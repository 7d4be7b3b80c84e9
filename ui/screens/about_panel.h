#pragma once

class QWidget;

namespace amorine {

class TextLabel;
class TextPane;

// The About panel's texts.
class AboutPanel {
 public:
  explicit AboutPanel(QWidget& window);

 private:
  void FillAboutTexts();

  struct {
    TextLabel* lblKalandra;
    TextLabel* lblPellum;
    TextPane* txtAbout;
  } ui_;
};

}  // namespace amorine
