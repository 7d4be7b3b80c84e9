#pragma once

#include <array>
#include <span>

#include "ui/screens/screen_mode.h"
#include "ui/widgets/widgets.h"

class QWidget;

namespace amorine {

class MatchIndicator;
class PersonalityAnalyzer;
class WiseWords;
struct WindowServices;

// The toolbar's buttons, numbered as on the window from left to right.
enum class ToolbarButton { PersonalityAnalyzer = 1, MatchIndicator, CoupleGame, WiseWords, About };

// The toolbar and the screen switch. Every toolbar button swaps in the pressed copy of its
// picture on a press of any mouse button and the released copy on the release; buttons 1, 2 and 5
// switch the screen, 3 shows the Couple Game notice and 4 asks Wise Words for another saying.
class ScreenSwitch {
 public:
  // `controls` are the controls of the layout table, row by row, null for a row not built yet.
  ScreenSwitch(std::span<QWidget* const> controls, WiseWords& wiseWords, MatchIndicator& match,
               PersonalityAnalyzer& personality, QWidget& window, const WindowServices& services);

  // Presses a toolbar button as a left click does, for its key.
  bool Press(ToolbarButton button);

  // Makes `mode` the screen on display, as its toolbar button does from another screen; a screen
  // entered for the first time is built just before it is shown.
  void Enter(ScreenMode mode);
  // The screen on display.
  ScreenMode Current() const { return onDisplay_; }

 private:
  void imgTombol1Click();
  void imgTombol2Click();
  void imgTombol3Click();
  void imgTombol4Click();
  void imgTombol5Click();
  void ToggleScreen(ScreenMode mode);
  // Shows the controls of `mode` and hides the others; an input screen entered starts afresh with
  // the focus in its first field, any other screen leaves the focus with the window.
  void ShowScreen(ScreenMode mode);
  void FocusWindow();

  std::span<QWidget* const> controls_;
  QWidget& window_;
  WiseWords& wiseWords_;
  const WindowServices& services_;
  MatchIndicator& match_;
  PersonalityAnalyzer& personality_;
  ScreenMode onDisplay_ = ScreenMode::Home;
  // imgTombol1 .. imgTombol5, and the released (imgTombol1a ..) and pressed (imgTombol1b ..)
  // looks of each.
  std::array<PictureBox*, 5> buttons_{};
  std::array<PictureBox*, 5> released_{};
  std::array<PictureBox*, 5> pressed_{};
};

}  // namespace amorine
