#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "ui/screens/screen_mode.h"
#include "ui/widgets/control_row.h"
#include "ui/widgets/widgets.h"

class QWidget;

namespace amorine {

class ScreenPart;
class WiseWords;
struct WindowServices;

// The toolbar's buttons, numbered as on the window from left to right.
enum class ToolbarButton { PersonalityAnalyzer = 1, MatchIndicator, CoupleGame, WiseWords, About };
inline constexpr std::size_t kToolbarButtons = 5;

// A table of the window's controls and whose they are: the window's own (with the saying), on
// display on every screen; those both input screens share; or one screen's.
struct ControlTable {
  enum class Owner { Window, Inputs, Screen };
  std::span<const ControlRow> rows;
  Owner owner = Owner::Window;
  ScreenMode mode = ScreenMode::Home;  // the screen, for Owner::Screen
};

// A control of the window as built from its row.
struct WindowControl {
  const ControlRow* row;
  QWidget* widget;
  ControlTable::Owner owner;
  ScreenMode mode;
};

// Whether the screen switch shows and hides this control: a screen's own, other than those
// outside the heart. The others are shown as they are made.
bool SwitchedByScreen(const WindowControl& control);

// The toolbar and the screen switch. Every toolbar button swaps in the pressed copy of its
// picture on a press of any mouse button and the released copy on the release; buttons 1, 2 and 5
// toggle the screen the list of screens gives them, 3 shows the Couple Game notice and 4 asks
// Wise Words for another saying.
class ScreenSwitch {
 public:
  // `controls` are the window's controls built so far; `screens` the parts of the list of screens,
  // in its order.
  ScreenSwitch(const std::vector<WindowControl>& controls, WiseWords& wiseWords,
               const std::vector<std::unique_ptr<ScreenPart>>& screens, QWidget& window,
               const WindowServices& services);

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
  // Toggles the screen that the list of screens gives `button`.
  void ToggleScreenOf(ToolbarButton button);
  void ToggleScreen(ScreenMode mode);
  // Shows the controls of `mode` and hides the others; an input screen entered starts afresh with
  // the focus in its first field, any other screen leaves the focus with the window.
  void ShowScreen(ScreenMode mode);
  void FocusWindow();

  const std::vector<WindowControl>& controls_;
  QWidget& window_;
  WiseWords& wiseWords_;
  const WindowServices& services_;
  const std::vector<std::unique_ptr<ScreenPart>>& screens_;
  ScreenMode onDisplay_ = ScreenMode::Home;
  // imgTombol1 .. imgTombol5, and the released (imgTombol1a ..) and pressed (imgTombol1b ..)
  // looks of each.
  std::array<PictureBox*, kToolbarButtons> buttons_{};
  std::array<PictureBox*, kToolbarButtons> released_{};
  std::array<PictureBox*, kToolbarButtons> pressed_{};
};

}  // namespace amorine
