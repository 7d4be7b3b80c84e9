#pragma once

#include <QDate>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

#include "main_window_state.h"
#include "widgets.h"

class DatePicker;
class QDialog;
class QLineEdit;
class QPushButton;
class QTimer;

namespace amorine {
struct ControlSpec;
}

// The heart-shaped main window. It owns every control of the window (each a child named as in the
// layout table) and the state its handlers share. One class spans several files, by concern:
// main_window.cpp (construction), frame.cpp, screens.cpp, animation.cpp, wise_words.cpp,
// about.cpp, match_screen.cpp, personality_screen.cpp.
class TUtama : public QWidget {
  Q_OBJECT

 public:
  explicit TUtama(QWidget* parent = nullptr);
  ~TUtama() override;

  // Where the window reads today's date; tests put a fixed date here.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };

  // Every message box of the window goes through here; by default a modal box with the caption,
  // the text and an OK button, without an icon. Tests answer it instead.
  std::function<void(const QString& caption, const QString& text)> ShowMessage;

  // The hidden credits dialog, created after this window; a finished report may reveal it.
  void SetCreditsDialog(QDialog* dialog) { frmEaster_ = dialog; }

  // Ends the program; the exit label calls it. Tests replace it to stay alive.
  std::function<void()> Terminate;

  amorine::MainWindowState& State() { return state_; }
  const amorine::MainWindowState& State() const { return state_; }

  // Puts the window in the middle of the screen it is on.
  void CentreOnScreen();

  // The timer's handler, one tick; public so that tests can tick by hand.
  void Timer1Timer();

  // Screens (screens.cpp).
  void ShowScreen(std::uint8_t mode);
  void ClearPersonalityInputs();
  void ClearMatchInputs();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Typed pointers to the controls of the layout table, grouped as the window groups them.
  struct Controls {
    // Frame and toolbar.
    amorine::PictureBox* imgBelakang = nullptr;
    amorine::PictureBox* imgMin = nullptr;
    amorine::PictureBox* imgExit = nullptr;
    amorine::TextLabel* lblMin = nullptr;
    amorine::TextLabel* lblExit = nullptr;
    amorine::PictureBox* imgTombol1 = nullptr;
    amorine::PictureBox* imgTombol2 = nullptr;
    amorine::PictureBox* imgTombol3 = nullptr;
    amorine::PictureBox* imgTombol4 = nullptr;
    amorine::PictureBox* imgTombol5 = nullptr;
    amorine::TextLabel* lblWise = nullptr;
    // Picture stores and the focus target, outside the heart.
    amorine::PictureBox* imgMinExit_a = nullptr;
    amorine::PictureBox* imgMinExit_b = nullptr;
    amorine::PictureBox* imgTombol1a = nullptr;
    amorine::PictureBox* imgTombol1b = nullptr;
    amorine::PictureBox* imgTombol2a = nullptr;
    amorine::PictureBox* imgTombol2b = nullptr;
    amorine::PictureBox* imgTombol3a = nullptr;
    amorine::PictureBox* imgTombol3b = nullptr;
    amorine::PictureBox* imgTombol4a = nullptr;
    amorine::PictureBox* imgTombol4b = nullptr;
    amorine::PictureBox* imgTombol5a = nullptr;
    amorine::PictureBox* imgTombol5b = nullptr;
    amorine::PictureBox* imgHeart1 = nullptr;
    amorine::PictureBox* imgHeart2 = nullptr;
    QPushButton* btnCadangan = nullptr;
    // Shared by both input screens.
    amorine::Bevel* bvlGaris = nullptr;
    amorine::PictureBox* imgPita = nullptr;  // the ribbon behind lblKhusus, shown with it
    amorine::TextLabel* lblKhusus = nullptr;
    amorine::Bevel* bvlClear = nullptr;
    amorine::TextLabel* lblClear = nullptr;
    // Match Indicator.
    amorine::TextLabel* byg1a = nullptr;
    amorine::TextLabel* byg1b = nullptr;
    amorine::TextLabel* byg2a = nullptr;
    amorine::TextLabel* byg2b = nullptr;
    amorine::TextLabel* blk1a = nullptr;
    amorine::TextLabel* blk1b = nullptr;
    amorine::TextLabel* blk2a = nullptr;
    amorine::TextLabel* blk2b = nullptr;
    QLineEdit* txtNama1a = nullptr;
    QLineEdit* txtNama1b = nullptr;
    QLineEdit* txtNama2a = nullptr;
    QLineEdit* txtNama2b = nullptr;
    amorine::TextLabel* lblNama1 = nullptr;
    amorine::TextLabel* lblNama2 = nullptr;
    amorine::TextLabel* lblBday = nullptr;
    DatePicker* tglLahir1 = nullptr;
    DatePicker* tglLahir2 = nullptr;
    amorine::PictureBox* imgMale = nullptr;
    amorine::PictureBox* imgFemale = nullptr;
    amorine::PictureBox* imgHeart = nullptr;
    amorine::TextLabel* lblHasil = nullptr;
    amorine::TextLabel* lblPersen = nullptr;
    // Match result.
    amorine::TextLabel* lblBoy = nullptr;
    amorine::TextLabel* lblGirl = nullptr;
    amorine::Panel* shpTampilan = nullptr;
    std::array<amorine::ShapeBox*, 9> bars{};      // Shape1 .. Shape9
    std::array<amorine::TextLabel*, 9> letters{};  // lblMusik .. lblKeterbukaan
    // Personality Analyzer.
    amorine::TextLabel* bygFullName = nullptr;
    amorine::TextLabel* blkFullName = nullptr;
    amorine::TextLabel* lblFullName = nullptr;
    amorine::TextLabel* bygNickName = nullptr;
    amorine::TextLabel* blkNickName = nullptr;
    amorine::TextLabel* lblNickName = nullptr;
    amorine::TextLabel* lblBirthday = nullptr;
    QLineEdit* txtFullName = nullptr;
    QLineEdit* txtNickName = nullptr;
    DatePicker* dtpBirthday = nullptr;
    amorine::Bevel* bvlCowok = nullptr;
    amorine::Bevel* bvlCewek = nullptr;
    amorine::PictureBox* imgCowok = nullptr;
    amorine::PictureBox* imgCewek = nullptr;
    amorine::PictureBox* imgTunggal = nullptr;
    // Report progress and result.
    amorine::ShapeBox* indikatorDasar = nullptr;
    amorine::ShapeBox* indikator = nullptr;
    amorine::TextLabel* lblGenerate = nullptr;
    amorine::TextLabel* lblZodiak = nullptr;
    amorine::TextLabel* bygPersonal = nullptr;
    amorine::Panel* blkPersonal = nullptr;
    amorine::TextLabel* lblKepribadian = nullptr;
    amorine::TextLabel* lblHariIni = nullptr;
    amorine::TextPane* txtZod = nullptr;
    amorine::TextPane* txtHariIni = nullptr;
    // About panel.
    amorine::TextLabel* bygAbout = nullptr;
    amorine::Panel* pAbout = nullptr;
    amorine::TextLabel* lblKalandra = nullptr;
    amorine::TextLabel* lblPellum = nullptr;
    amorine::TextPane* txtAbout = nullptr;
  };

  // Construction (main_window.cpp).
  void CreateControls();
  QWidget* CreateControl(const amorine::ControlSpec& row, QWidget* parent);
  void BindControls();
  void ApplyTabOrder();
  void SetAccessibleNames();
  void RenderPictures();
  void FormCreate();

  // Frame (frame.cpp).
  void WireFrame();
  void imgBelakangMouseDown(const amorine::MouseArgs& args);
  void imgBelakangMouseMove(const amorine::MouseArgs& args);
  void imgBelakangMouseUp(const amorine::MouseArgs& args);
  void lblMinClick();
  void lblMinMouseDown(const amorine::MouseArgs& args);
  void lblMinMouseUp(const amorine::MouseArgs& args);
  void lblMinMouseMove(const amorine::MouseArgs& args);
  void lblExitClick();
  void lblExitMouseDown(const amorine::MouseArgs& args);
  void lblExitMouseUp(const amorine::MouseArgs& args);
  void lblExitMouseMove(const amorine::MouseArgs& args);

  // Toolbar (screens.cpp). Every picture button swaps in the pressed copy of its picture on a
  // press of any mouse button and the released copy on the release.
  void WireToolbar();
  static void PictureButtonMouseDown(amorine::PictureBox* button,
                                     const amorine::PictureBox* pressed);
  static void PictureButtonMouseUp(amorine::PictureBox* button,
                                   const amorine::PictureBox* released);
  void imgTombol1Click();
  void imgTombol2Click();
  void imgTombol5Click();
  void ToggleScreen(std::uint8_t mode);
  void SetPickerDate(DatePicker* picker, const QDate& date);

  // Wise Words (wise_words.cpp).
  void SeedRandom();
  std::int32_t RandomWiseIndex();
  void imgTombol4Click();

  // About panel and Couple Game (about.cpp).
  void FillAboutTexts();
  void imgTombol3Click();
  void ShowMessageBox(const QString& caption, const QString& text);

  // Timer stages (animation.cpp).
  void HoverTimeOuts();
  void ScrollTitle();
  void MatchCountUpStage();
  void ReportProgressStage();

  // Match Indicator (match_screen.cpp) and Personality Analyzer (personality_screen.cpp).
  void WireMatchScreen();
  void WirePersonalityScreen();
  void txtNama1aChange();
  void txtFullNameChange();
  void imgHeartClick();
  void imgHeartMouseDown(const amorine::MouseArgs& args);
  void imgHeartMouseUp(const amorine::MouseArgs& args);
  void lblClearClick();
  void lblClearMouseDown(const amorine::MouseArgs& args);
  void lblClearMouseUp(const amorine::MouseArgs& args);
  void txtNama1aEnter();
  void txtNama1aExit();
  void txtNama1bEnter();
  void txtNama1bExit();
  void tglLahir1Enter();
  void tglLahir1Exit();
  void txtNama2aEnter();
  void txtNama2aExit();
  void txtNama2bEnter();
  void txtNama2bExit();
  void tglLahir2Enter();
  void tglLahir2Exit();
  void imgTunggalClick();
  void imgTunggalMouseDown(const amorine::MouseArgs& args);
  void imgTunggalMouseUp(const amorine::MouseArgs& args);
  void imgCowokMouseDown(const amorine::MouseArgs& args);
  void imgCewekMouseDown(const amorine::MouseArgs& args);
  void SelectPerson(bool boy);  // the selector's move, shared by both pictures
  // Shared by both run buttons (match_screen.cpp): the refusal of short names, the hand-over of
  // the focus and the window while a run animates, and the notice when a name box had to change
  // what was typed to fit the Western character set.
  bool NamesLongEnough(std::initializer_list<const std::string*> names);
  static amorine::Date EngineDate(const QDate& date);
  void StartRun();
  void WatchWesternText(QLineEdit* box);
  void ApplySelectorColours(bool boy);
  void ShowSignCaption(amorine::TextLabel* caption, const QDate& birthday, const char* suffix);
  // The finishing ticks of the two animations (match_screen.cpp, personality_screen.cpp).
  void ShowMatchResult();
  void ShowReport();
  // Where "Clear All" rests; it moves while pressed.
  QPoint lblClearRest_;

  Controls ui_;
  amorine::MainWindowState state_;
  QTimer* Timer1 = nullptr;
  QDialog* frmEaster_ = nullptr;

  std::mt19937 random_;

  // Rendered pictures of the current pixel density, shared by every control showing them.
  QHash<QString, QPixmap> pictureCache_;
  void RenderPicture(amorine::PictureBox* box, const QString& name);
  qreal pictureDpr_ = 0;

  // Date pickers changed by the program rather than by the user do not count as input changes.
  bool settingDates_ = false;

  // On window systems that do not let a program place its own window, the drag is handed to the
  // compositor on its first move.
  bool moveBySystem_ = false;
  // Whether the window paints its shape itself (translucent around the heart).
  bool paintsOwnShape_ = false;
  void HideOutsideHeart();
  bool systemMoveStarted_ = false;

  // Resting places of the frame labels, which move by a pixel while pressed.
  QPoint lblMinRest_;
  QPoint lblExitRest_;

  // Colours the captions by the field with the focus (match_screen.cpp). Declared last so that it
  // goes first when the window is destroyed, before the focus changes that destruction causes.
  std::unique_ptr<QObject> focusWatcher_;
};
