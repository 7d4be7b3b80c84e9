// Screens and toolbar: which controls each screen shows, the toolbar's toggles and pressed looks,
// and the resets of the two input screens.
#include <QLineEdit>
#include <QScopedValueRollback>
#include <initializer_list>

#include "date_picker.h"
#include "main_window.h"

using namespace amorine;

namespace {

constexpr std::uint8_t kHome = 0;
constexpr std::uint8_t kPersonality = 1;
constexpr std::uint8_t kMatch = 2;
constexpr std::uint8_t kAbout = 5;

const QDate kResetDate(1975, 1, 1);

void SetVisible(std::initializer_list<QWidget*> widgets, bool visible) {
  for (QWidget* widget : widgets) widget->setVisible(visible);
}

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
  ToggleScreen(kPersonality);
}
void TUtama::imgTombol2Click() {
  ToggleScreen(kMatch);
}
void TUtama::imgTombol5Click() {
  ToggleScreen(kAbout);
}

void TUtama::ToggleScreen(std::uint8_t mode) {
  state_.ScreenMode = state_.ScreenMode == mode ? kHome : mode;
  ShowScreen(state_.ScreenMode);
}

void TUtama::ShowScreen(std::uint8_t mode) {
  const bool personality = mode == kPersonality;
  const bool match = mode == kMatch;
  const bool about = mode == kAbout;

  SetVisible(
      {ui_.txtNama1a, ui_.txtNama1b, ui_.txtNama2a, ui_.txtNama2b, ui_.blk1a,     ui_.blk1b,
       ui_.blk2a,     ui_.blk2b,     ui_.byg1a,     ui_.byg1b,     ui_.byg2a,     ui_.byg2b,
       ui_.lblNama1,  ui_.lblNama2,  ui_.lblBday,   ui_.imgMale,   ui_.imgFemale, ui_.imgHeart,
       ui_.tglLahir1, ui_.tglLahir2, ui_.lblHasil,  ui_.lblPersen},
      match);
  SetVisible({ui_.bvlClear, ui_.lblClear, ui_.imgPita, ui_.lblKhusus, ui_.bvlGaris},
             personality || match);
  SetVisible({ui_.txtFullName, ui_.txtNickName, ui_.blkFullName, ui_.blkNickName, ui_.bygFullName,
              ui_.bygNickName, ui_.lblFullName, ui_.lblNickName, ui_.lblBirthday, ui_.imgCowok,
              ui_.imgCewek, ui_.bvlCowok, ui_.bvlCewek, ui_.imgTunggal, ui_.dtpBirthday},
             personality);
  SetVisible({ui_.pAbout, ui_.bygAbout}, about);
  // A result on display never survives a change of screen; only a run shows it again.
  SetVisible({ui_.lblBoy, ui_.lblGirl, ui_.shpTampilan, ui_.blkPersonal, ui_.bygPersonal,
              ui_.lblZodiak, ui_.indikatorDasar, ui_.indikator, ui_.lblGenerate},
             false);

  if (personality) ClearPersonalityInputs();
  if (match) ClearMatchInputs();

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
