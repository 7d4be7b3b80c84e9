#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "ui/screens/screen_mode.h"
#include "ui/screens/window_services.h"
#include "ui/widgets/control_factory.h"
#include "ui/window/screen_switch.h"

class QDialog;
class QTimer;

namespace amorine {
class InputScreens;
class KeyboardActions;
class ShareActions;
enum class KeyDuty;
class PersonalityAnalyzer;
class ScreenPart;
class ScreenSwitch;
class WindowFrame;
class WiseWords;
class HistoryActions;
class HistoryStore;
}  // namespace amorine

// The heart-shaped main window, a thin composer: it owns the timer, the picture cache and the
// controls of the layout table, and hands the work to one part per
// concern (frame, screen switch and toolbar, Wise Words, what both input screens share, Match
// Indicator, Personality Analyzer, About panel), each of which binds the controls it touches.
class TUtama : public QWidget {
  Q_OBJECT

 public:
  explicit TUtama(QWidget* parent = nullptr);
  ~TUtama() override;

  // Where the window reads the clock; tests put a fixed moment here, or one they move on.
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
  // Where the pickers read today's date: the clock's date.
  std::function<QDate()> Today = [this] { return Now().date(); };

  // Every message box of the window goes through here; by default a modal box with the caption,
  // the text and an OK button, without an icon. Tests answer it instead.
  std::function<void(const QString& caption, const QString& text)> ShowMessage;
  // The same for a text the program lays out in rich text, such as F1's table of keys.
  std::function<void(const QString& caption, const QString& text)> ShowRichMessage;

  // The hidden credits dialog, created after this window; a finished report may reveal it.
  void SetCreditsDialog(QDialog* dialog) { frmEaster_ = dialog; }

  // Ends the program; the exit label calls it. Tests replace it to stay alive.
  std::function<void()> Terminate;

  // Puts the window in the middle of the screen it is on.
  void CentreOnScreen();

  // The timer's handler, one tick: the frame's hover time-outs, the title's marquee and the run
  // that animates, if any. Public so that tests can tick by hand.
  void Timer1Timer();

  // Whether a run animates (the match count-up or the report progress); the window takes no input
  // meanwhile.
  bool RunActive() const;

  // Whether the window is busy: a run animates, or a dialog opened by the window (the credits)
  // holds it. Sharing, the history and F1's list do nothing meanwhile.
  bool Busy() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The steps of construction, in order.
  void SetUpLook();
  void WireServices();
  void CreateHomeScreen();
  void CreateTimer();
  // Only the home screen is built before the first paint. The keys, the menus on a result and the
  // history come with the first input (the pointer moving over the window, a click, a key, the
  // wheel), before that input is handled; each other screen with its first entry, just before it
  // is shown.
  void CreateActions();
  void CreateKeyboardActions();
  void BuildScreen(amorine::ScreenMode mode);
  // The part of a screen of the list; none for the home screen.
  amorine::ScreenPart* PartOf(amorine::ScreenMode mode) const;
  void PlaceScreenControls(std::span<const amorine::WindowControl> made);

  // Makes the controls of `tables`, each table with the screen it belongs to, in their stacking
  // order; returns them in that order.
  std::vector<amorine::WindowControl> CreateControls(std::span<const amorine::ControlTable> tables);
  void ApplyTabOrder();
  void HideOutsideHeart(std::span<const amorine::WindowControl> made);
  void KeepLooksWhileDisabled();
  void RenderPictures();
  void FormCreate();
  void ShowMessageBox(const QString& caption, const QString& text, Qt::TextFormat format);
  void Act(amorine::KeyDuty duty);
  amorine::HistoryStore& HistoryStoreMade();

  amorine::WindowServices services_;
  QTimer* Timer1 = nullptr;
  QDialog* frmEaster_ = nullptr;

  // Whether the window paints its shape itself: translucent around the heart where the window
  // system cannot shape it (Wayland).
  bool paintsOwnShape_ = false;
  amorine::PictureCache pictures_;
  // The controls built so far, in stacking order.
  std::vector<amorine::WindowControl> controls_;

  // The parts go before the controls when the window is destroyed: the focus changes that the
  // destruction causes must not reach their handlers.
  // The home screen's parts exist from the start, and so does each screen's part, one for each row
  // of the list of screens, without its controls; the part that shares the input screens'
  // controls comes with the first screen that needs it.
  struct Parts {
    std::unique_ptr<amorine::WindowFrame> frame;
    std::unique_ptr<amorine::WiseWords> wiseWords;
    std::unique_ptr<amorine::ScreenSwitch> screenSwitch;
    std::unique_ptr<amorine::InputScreens> inputs;
    std::vector<std::unique_ptr<amorine::ScreenPart>> screens;  // as ScreenList() lists them
    // The one screen whose own keys (Ctrl+B and Ctrl+G) the window routes.
    amorine::PersonalityAnalyzer* personality = nullptr;
  } parts_;
  amorine::HistoryActions* history_ = nullptr;
  amorine::KeyboardActions* keys_ = nullptr;
  amorine::ShareActions* share_ = nullptr;
  // The history kept on disk, if the user asked for that, is read just after the first paint.
  std::unique_ptr<amorine::HistoryStore> historyStore_;
  bool historyReadPosted_ = false;
};
