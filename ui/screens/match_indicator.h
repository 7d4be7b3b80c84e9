#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "core/results.h"
#include "engine/match.h"
#include "ui/screens/screen_part.h"
#include "ui/widgets/control_row.h"
#include "ui/widgets/widgets.h"

class DatePicker;
class QLineEdit;
class QWidget;

namespace amorine {

class FocusWatcher;
class InputScreens;
struct WindowServices;

// The Match Indicator screen: two people's names and birth dates, the run of the heart button, its
// count-up and the result display.
class MatchIndicator : public QObject, public ScreenPart {
  Q_OBJECT

 public:
  // The screen's part, made with the window; its controls come when the screen is first entered.
  MatchIndicator(QWidget& window, const WindowServices& services);
  ~MatchIndicator() override;

  // The screen's controls, with its run's display.
  static std::span<const ControlRow> Rows();

  // Binds the screen's controls, made from its rows, and wires their handlers; once.
  void Build(InputScreens* inputs) override;
  bool Built() const override { return inputs_ != nullptr; }

  // The screen's share of a timer tick: the next count-up value, or the result once it is reached.
  void Tick() override;
  // Whether the count-up runs; the window takes no input meanwhile.
  bool Running() const override { return state_.MatchAnimating; }

  // Presses the heart as a left click does, for its key; false unless the screen is on display.
  bool PressHeart() override;

  void ClearMatchInputs();
  // Both birth dates show `date`, which counts as no input change.
  void ShowBirthdays(const QDate& date);
  bool OnDisplay() const;
  void Entered() override { ClearMatchInputs(); }
  void ShowToday(const QDate& today) override { ShowBirthdays(today); }

  // The finished result on display, as recorded when the count-up reached it; none while a run
  // animates, after any change of input, or while another screen is shown.
  std::optional<MatchCard> Result() const;
  // Whether `widget` belongs to the result display, where a right click is one on the result.
  bool InResultArea(const QWidget* widget) const override;
  SharedResult Shared() const override;

  // Puts a result recorded earlier back on the screen, at once and without a count-up: its names
  // and dates in their boxes, its figures, and its day as the day of the run.
  void ShowRecorded(const MatchCard& card);

  QMetaObject::Connection ConnectFinished(
      QObject* context, std::function<void(const SharedResult& result)> listener) override;
  bool ShowEntry(const HistoryEntry& entry) override;

 signals:
  // A run counted up to its result, which is now on display.
  void Finished(const amorine::MatchCard& result);

 private:
  void imgHeartClick();
  void imgHeartMouseDown(const MouseArgs& args);
  void imgHeartMouseUp(const MouseArgs& args);
  void txtNama1aChange();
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
  void WatchFocus();
  void ShowMatchResult();
  void RecordResult();
  // Who the run is for, as the engine was given them, with the signs the result shows.
  RunPerson PersonOf(const QLineEdit* fullName, const QLineEdit* nickName,
                     const DatePicker* birthDate, bool isBoy) const;

  QWidget& window_;
  InputScreens* inputs_ = nullptr;  // set once the screen is built
  const WindowServices& services_;
  std::optional<MatchCard> result_;
  MatchRun run_;  // the run on its way: who, from its start; the figures come at its end
  QDateTime runAt_;  // when the run was asked for, which is what it records

  // The run's own variables, as the handlers name them.
  struct {
    bool MatchAnimating = false;           // the count-up is running
    double MatchCounter = 0.0;             // percentage shown during the count-up
    std::int64_t MatchResult = 0;          // overall score of the last run, per mille
    amorine::AspectScores AspectScores{};  // the nine aspect scores of the last run, per mille
  } state_;

  struct {
    QLineEdit* txtNama1a;
    QLineEdit* txtNama1b;
    QLineEdit* txtNama2a;
    QLineEdit* txtNama2b;
    DatePicker* tglLahir1;
    DatePicker* tglLahir2;
    TextLabel* lblNama1;
    TextLabel* lblNama2;
    TextLabel* lblBday;
    PictureBox* imgHeart;
    TextLabel* lblHasil;
    TextLabel* lblPersen;
    TextLabel* lblBoy;
    TextLabel* lblGirl;
    Panel* shpTampilan;
    std::array<ShapeBox*, 9> bars;      // Shape1 .. Shape9
    std::array<TextLabel*, 9> letters;  // lblMusik .. lblKeterbukaan
  } ui_{};

  // Colours the captions by the field with the focus. Declared last so that it goes first, before
  // the focus changes that the window's destruction causes.
  std::unique_ptr<FocusWatcher> focusWatcher_;
};

}  // namespace amorine
