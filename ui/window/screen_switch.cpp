// The toolbar and the screen switch: which controls each screen shows, the toolbar's toggles and
// pressed looks.
#include "ui/window/screen_switch.h"

#include <functional>

#include "core/program_texts.h"
#include "core/western_codec.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/screen_part.h"
#include "ui/screens/window_services.h"
#include "ui/screens/wise_words.h"
#include "ui/widgets/control_binding.h"

namespace amorine {

bool SwitchedByScreen(const WindowControl& control) {
  return control.owner != ControlTable::Owner::Window && control.row->parent == nullptr &&
         !(control.row->flags & kOutsideHeart);
}

namespace {

// Whether the control is on display while `mode` is. A run's display is hidden by every change of
// screen; only a run shows it.
bool ShownOn(const WindowControl& control, ScreenMode mode) {
  if (control.row->flags & kRunDisplay) return false;
  switch (control.owner) {
    case ControlTable::Owner::Window:
      return true;
    case ControlTable::Owner::Inputs: {
      const ScreenEntry* screen = FindScreen(mode);
      return screen != nullptr && screen->inputs;
    }
    case ControlTable::Owner::Screen:
      return control.mode == mode;
  }
  return false;
}

}  // namespace

ScreenSwitch::ScreenSwitch(const std::vector<WindowControl>& controls, WiseWords& wiseWords,
                           const std::vector<std::unique_ptr<ScreenPart>>& screens, QWidget& window,
                           const WindowServices& services)
    : controls_(controls),
      window_(window),
      wiseWords_(wiseWords),
      services_(services),
      screens_(screens) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const QByteArray name = "imgTombol" + QByteArray::number(static_cast<int>(i + 1));
    buttons_[i] = Bind<PictureBox>(window, name.constData());
    released_[i] = Bind<PictureBox>(window, (name + 'a').constData());
    pressed_[i] = Bind<PictureBox>(window, (name + 'b').constData());
  }
  const std::array<std::function<void()>, kToolbarButtons> clicks{
      [this] { imgTombol1Click(); }, [this] { imgTombol2Click(); }, [this] { imgTombol3Click(); },
      [this] { imgTombol4Click(); }, [this] { imgTombol5Click(); },
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    MouseHandlers& handlers = buttons_[i]->Handlers();
    PictureBox* button = buttons_[i];
    PictureBox* released = released_[i];
    PictureBox* pressed = pressed_[i];
    handlers.down = [button, pressed](const MouseArgs&) {
      PictureButtonMouseDown(button, pressed);
    };
    handlers.up = [button, released](const MouseArgs&) { PictureButtonMouseUp(button, released); };
    handlers.click = clicks[i];
  }
}

bool ScreenSwitch::Press(ToolbarButton button) {
  return services_.pressAsClick(*buttons_[static_cast<std::size_t>(button) - 1]);
}

void ScreenSwitch::imgTombol1Click() {
  ToggleScreenOf(ToolbarButton::PersonalityAnalyzer);
}
void ScreenSwitch::imgTombol2Click() {
  ToggleScreenOf(ToolbarButton::MatchIndicator);
}
void ScreenSwitch::imgTombol3Click() {
  // The caption is the title of this moment, wherever the marquee has scrolled it.
  services_.showMessage(window_.windowTitle(),
                        FromWestern(ProgramText(TextId::kCoupleGameNotice)));
}
void ScreenSwitch::imgTombol4Click() {
  wiseWords_.ShowAnotherSaying();
}
void ScreenSwitch::imgTombol5Click() {
  ToggleScreenOf(ToolbarButton::About);
}

void ScreenSwitch::ToggleScreenOf(ToolbarButton button) {
  for (const ScreenEntry& screen : ScreenList()) {
    if (screen.toolbarButton == static_cast<int>(button)) ToggleScreen(screen.mode);
  }
}

void ScreenSwitch::Enter(ScreenMode mode) {
  services_.buildScreen(mode);
  onDisplay_ = mode;
  ShowScreen(mode);
}

void ScreenSwitch::ToggleScreen(ScreenMode mode) {
  const ScreenMode entered = onDisplay_ == mode ? ScreenMode::Home : mode;
  services_.buildScreen(entered);
  onDisplay_ = entered;
  ShowScreen(entered);
}

void ScreenSwitch::ShowScreen(ScreenMode mode) {
  // Hides first, then shows, so that a control hidden with the focus hands it on to one that stays
  // rather than to one just shown. A result on display never survives a change of screen; only a
  // run shows it again. Controls not built yet have nothing to switch.
  for (const bool show : {false, true}) {
    for (const WindowControl& control : controls_) {
      if (SwitchedByScreen(control) && ShownOn(control, mode) == show) {
        control.widget->setVisible(show);
      }
    }
  }
  const std::span<const ScreenEntry> list = ScreenList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].mode == mode) screens_[i]->Entered();
  }

  // After the resets, so that an input screen is entered with today's date, not the reset date.
  // A screen not built yet has no dates.
  const QDate today = services_.today();
  for (const std::unique_ptr<ScreenPart>& screen : screens_) screen->ShowToday(today);
  if (!FindScreen(mode) || !FindScreen(mode)->inputs) FocusWindow();
}

void ScreenSwitch::FocusWindow() {
  // A control hidden with the focus keeps it when no other can take it, and with it the keys and
  // its selected text. A screen without fields leaves the keys to the window and its shortcuts.
  window_.setFocus(Qt::OtherFocusReason);
}

}  // namespace amorine
