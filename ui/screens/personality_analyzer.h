#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "core/results.h"
#include "report/report.h"
#include "ui/screens/screen_part.h"
#include "ui/widgets/control_row.h"
#include "ui/widgets/widgets.h"

class DatePicker;
class QLineEdit;
class QWidget;

namespace amorine {

class InputScreens;
struct WindowServices;

// The Personality Analyzer screen: one person's names, birth date and the boy/girl selector, the
// run of its heart button, its progress bar and the report display.
class PersonalityAnalyzer : public QObject, public ScreenPart {
  Q_OBJECT

 public:
  // The screen's part, made with the window; its controls come when the screen is first entered.
  PersonalityAnalyzer(QWidget& window, const WindowServices& services);

  // The screen's controls, with its run's display.
  static std::span<const ControlRow> Rows();

  // Binds the screen's controls, made from its rows, and wires their handlers; once.
  void Build(InputScreens* inputs) override;
  bool Built() const override { return inputs_ != nullptr; }

  // The screen's share of a timer tick: the next progress value, or the report once it is full.
  void Tick() override;
  // Whether the report's progress runs; the window takes no input meanwhile.
  bool Running() const override { return state_.ReportAnimating; }

  // Press the heart, or the boy's or the girl's picture, as a left click does, for their keys;
  // false unless the screen is on display.
  bool PressHeart() override;
  bool ChooseBoy();
  bool ChooseGirl();

  void ClearPersonalityInputs();
  // The birth date shows `date`, which counts as no input change.
  void ShowBirthday(const QDate& date);
  bool OnDisplay() const;
  void Entered() override { ClearPersonalityInputs(); }
  void ShowToday(const QDate& today) override { ShowBirthday(today); }

  // The finished report on display, as recorded when its progress was full; none while a run
  // animates, after any change of input, or while another screen is shown.
  std::optional<ReportCopy> Report() const;
  // Whether `widget` belongs to the report display, where a right click is one on the report.
  bool InReportArea(const QWidget* widget) const;
  bool InResultArea(const QWidget* widget) const override { return InReportArea(widget); }
  SharedResult Shared() const override;

  // Puts a report made earlier back on the screen, at once and without the progress: its names,
  // date and boy or girl in their boxes, and the report as it read on the day it was made.
  void ShowRecorded(const ReportRun& run, const QDateTime& when);

  QMetaObject::Connection ConnectFinished(
      QObject* context, std::function<void(const SharedResult& result)> listener) override;
  bool ShowEntry(const HistoryEntry& entry) override;

 signals:
  // A run's progress reached its report, which is now on display.
  void Finished(const amorine::ReportCopy& report);

 private:
  void txtFullNameChange();
  void imgTunggalClick();
  void imgTunggalMouseDown(const MouseArgs& args);
  void imgTunggalMouseUp(const MouseArgs& args);
  void imgCowokMouseDown(const MouseArgs& args);
  void imgCewekMouseDown(const MouseArgs& args);
  void SelectPerson(bool boy);  // the selector's move, shared by both pictures
  void ApplySelectorColours(bool boy);
  void ShowReport(bool fresh);
  void RecordReport(const QTime& time);
  // Who the run is for, from the inputs as the report builder is given them.
  ReportRun RunOfInputs() const;

  QWidget& window_;
  InputScreens* inputs_ = nullptr;  // set once the screen is built
  const WindowServices& services_;
  std::optional<ReportCopy> report_;
  ReportRun run_;  // the run on display or on its way
  QDate runDay_;   // the day the report was asked for, which its outlook is for
  QTime runTime_;  // and the time, of the same reading of the clock

  // The run's own variables, as the handlers name them.
  struct {
    bool ReportAnimating = false;   // the progress is running
    double ReportCounter = 0.0;     // progress value; the percentage shown is five times it
    std::int32_t ReportTarget = 0;  // end of the progress, in tenths of ReportCounter units
    amorine::ReportSections ReportSections;  // the sections of the last report
  } state_;

  struct {
    QLineEdit* txtFullName;
    QLineEdit* txtNickName;
    DatePicker* dtpBirthday;
    TextLabel* lblFullName;
    TextLabel* lblNickName;
    TextLabel* lblBirthday;
    Bevel* bvlCowok;
    Bevel* bvlCewek;
    PictureBox* imgCowok;
    PictureBox* imgCewek;
    PictureBox* imgTunggal;
    ShapeBox* indikatorDasar;
    ShapeBox* indikator;
    TextLabel* lblGenerate;
    TextLabel* lblZodiak;
    TextLabel* bygPersonal;
    Panel* blkPersonal;
    TextLabel* lblKepribadian;
    TextLabel* lblHariIni;
    TextPane* txtZod;
    TextPane* txtHariIni;
  } ui_{};
};

}  // namespace amorine
