#pragma once

#include <span>

#include "ui/screens/screen_part.h"
#include "ui/widgets/control_spec.h"

class QWidget;

namespace amorine {

class TextLabel;
class TextPane;

// The About panel and its texts.
class AboutPanel : public ScreenPart {
 public:
  explicit AboutPanel(QWidget& window) : window_(window) {}

  // The panel's controls.
  static std::span<const ControlSpec> Rows();

  // Binds the panel's texts and fills them; once.
  void Build(InputScreens* inputs) override;
  bool Built() const override { return built_; }

 private:
  void FillAboutTexts();

  struct {
    TextLabel* lblKalandra;
    TextLabel* lblPellum;
    TextPane* txtAbout;
  } ui_{};
  QWidget& window_;
  bool built_ = false;
};

}  // namespace amorine
