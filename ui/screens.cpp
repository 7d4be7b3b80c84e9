// Screens and toolbar: which controls each screen shows, the toolbar's toggles and pressed looks,
// and the resets of the two input screens.
#include <QLineEdit>
#include <QScopedValueRollback>
#include <initializer_list>
#include <span>

#include "date_picker.h"
#include "layout_table.h"
#include "main_window.h"

using namespace amorine;

namespace {

const QDate kResetDate(1975, 1, 1);

}  // namespace

void TUtama::WireToolbar() {
  struct Button {
    PictureBox* button;
    PictureBox* released;
    PictureBox* pressed;
    void (TUtama::*click)();
  };
  const std::array<Button, 5> buttons{{
      {ui_.imgTombol1, ui_.imgTombol1a, ui_.imgTombol1b, &TUtama::imgTombol1Click},
      {ui_.imgTombol2, ui_.imgTombol2a, ui_.imgTombol2b, &TUtama::imgTombol2Click},
      {ui_.imgTombol3, ui_.imgTombol3a, ui_.imgTombol3b, &TUtama::imgTombol3Click},
      {ui_.imgTombol4, ui_.imgTombol4a, ui_.imgTombol4b, &TUtama::imgTombol4Click},
      {ui_.imgTombol5, ui_.imgTombol5a, ui_.imgTombol5b, &TUtama::imgTombol5Click},
  }};
  for (const Button& b : buttons) {
    MouseHandlers& handlers = b.button->Handlers();
    handlers.down = [b](const MouseArgs&) { PictureButtonMouseDown(b.button, b.pressed); };
    handlers.up = [b](const MouseArgs&) { PictureButtonMouseUp(b.button, b.released); };
    handlers.click = [this, b] { (this->*b.click)(); };
  }
}

void TUtama::PictureButtonMouseDown(PictureBox* button, const PictureBox* pressed) {
  button->CopyPictureFrom(*pressed);
}

void TUtama::PictureButtonMouseUp(PictureBox* button, const PictureBox* released) {
  button->CopyPictureFrom(*released);
}

void TUtama::imgTombol1Click() {
  ToggleScreen(ScreenMode::Personality);
}
void TUtama::imgTombol2Click() {
  ToggleScreen(ScreenMode::Match);
}
void TUtama::imgTombol5Click() {
  ToggleScreen(ScreenMode::About);
}

void TUtama::ToggleScreen(ScreenMode mode) {
  state_.ScreenMode = state_.ScreenMode == mode ? ScreenMode::Home : mode;
  ShowScreen(state_.ScreenMode);
}

void TUtama::ShowScreen(ScreenMode mode) {
  // Hides first, then shows, so that a control hidden with the focus hands it on to one that stays
  // rather than to one just shown. A result on display never survives a change of screen; only a
  // run shows it again.
  const std::span<const ControlSpec> table = LayoutTable();
  for (const bool show : {false, true}) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (SwitchedByScreen(table[i]) && ShownOn(table[i].screen, mode) == show) {
        controls_[i]->setVisible(show);
      }
    }
  }

  if (mode == ScreenMode::Personality) ClearPersonalityInputs();
  if (mode == ScreenMode::Match) ClearMatchInputs();

  // After the resets, so that an input screen is entered with today's date, not the reset date.
  const QDate today = Today();
  SetPickerDate(ui_.dtpBirthday, today);
  SetPickerDate(ui_.tglLahir1, today);
  SetPickerDate(ui_.tglLahir2, today);
}

namespace {

// setText, unlike clear(), also drops the box's undo history, which would otherwise grow with
// every name entered for as long as the program runs.
void EmptyNameBox(QLineEdit* box) {
  box->setText(QString());
}

}  // namespace

void TUtama::ClearPersonalityInputs() {
  EmptyNameBox(ui_.txtFullName);
  EmptyNameBox(ui_.txtNickName);
  SetPickerDate(ui_.dtpBirthday, kResetDate);
  ui_.txtFullName->setFocus();
}

void TUtama::ClearMatchInputs() {
  for (QLineEdit* box : {ui_.txtNama1a, ui_.txtNama1b, ui_.txtNama2a, ui_.txtNama2b}) {
    EmptyNameBox(box);
  }
  SetPickerDate(ui_.tglLahir1, kResetDate);
  SetPickerDate(ui_.tglLahir2, kResetDate);
  ui_.txtNama1a->setFocus();
}

void TUtama::SetPickerDate(DatePicker* picker, const QDate& date) {
  const QScopedValueRollback guard(settingDates_, true);
  picker->setDate(date);
}
