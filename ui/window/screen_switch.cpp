// The toolbar and the screen switch: which controls each screen shows, the toolbar's toggles and
// pressed looks.
#include "ui/window/screen_switch.h"

#include <span>

#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/window_services.h"
#include "ui/screens/wise_words.h"
#include "ui/widgets/control_binding.h"
#include "ui/window/layout_table.h"

namespace amorine {

ScreenSwitch::ScreenSwitch(std::span<QWidget* const> controls, WiseWords& wiseWords,
                           MatchIndicator& match, PersonalityAnalyzer& personality, QWidget& window,
                           const WindowServices& services)
    : controls_(controls),
      window_(window),
      wiseWords_(wiseWords),
      services_(services),
      match_(match),
      personality_(personality) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const QByteArray name = "imgTombol" + QByteArray::number(static_cast<int>(i + 1));
    buttons_[i] = Bind<PictureBox>(window, name.constData());
    released_[i] = Bind<PictureBox>(window, (name + 'a').constData());
    pressed_[i] = Bind<PictureBox>(window, (name + 'b').constData());
  }
  const std::array<std::function<void()>, 5> clicks{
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
  ToggleScreen(ScreenMode::Personality);
}
void ScreenSwitch::imgTombol2Click() {
  ToggleScreen(ScreenMode::Match);
}
void ScreenSwitch::imgTombol3Click() {
  // The caption is the title of this moment, wherever the marquee has scrolled it.
  services_.showMessage(window_.windowTitle(),
                        QStringLiteral("Maaf, fungsi ini belum tersedia di versi 2.5.\r\n"
                                       "Silakan menunggu versi selanjutnya."));
}
void ScreenSwitch::imgTombol4Click() {
  wiseWords_.ShowAnotherSaying();
}
void ScreenSwitch::imgTombol5Click() {
  ToggleScreen(ScreenMode::About);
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
  // run shows it again. Rows not built yet have nothing to switch.
  const std::span<const ControlSpec> table = LayoutTable();
  for (const bool show : {false, true}) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (controls_[i] != nullptr && SwitchedByScreen(table[i]) &&
          ShownOn(table[i].screen, mode) == show) {
        controls_[i]->setVisible(show);
      }
    }
  }
  if (mode == ScreenMode::Personality) personality_.ClearPersonalityInputs();
  if (mode == ScreenMode::Match) match_.ClearMatchInputs();

  // After the resets, so that an input screen is entered with today's date, not the reset date.
  // A screen not built yet has no dates.
  const QDate today = services_.today();
  personality_.ShowBirthday(today);
  match_.ShowBirthdays(today);
  if (mode == ScreenMode::Home || mode == ScreenMode::About) FocusWindow();
}

void ScreenSwitch::FocusWindow() {
  // A control hidden with the focus keeps it when no other can take it, and with it the keys and
  // its selected text. A screen without fields leaves the keys to the window and its shortcuts.
  window_.setFocus(Qt::OtherFocusReason);
}

}  // namespace amorine
