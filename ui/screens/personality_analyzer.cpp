// The Personality Analyzer screen: one person's names, birth date and the boy/girl selector, the
// run of its heart button and the report display.
#include "ui/screens/personality_analyzer.h"

#include <QLineEdit>
#include <QStringList>
#include <QTime>
#include <vector>

#include "core/count_up.h"
#include "core/engine_date.h"
#include "core/program_texts.h"
#include "core/texts.h"
#include "report/report.h"
#include "ui/screens/input_screens.h"
#include "ui/screens/window_services.h"
#include "ui/widgets/control_binding.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/western_text.h"

namespace amorine {
namespace {

const QColor kBoyText = ToColor(kManText);
const QColor kGirlText = ToColor(kWomanText);
const QColor kBoyCaption = ToColor(kManCaption);
const QColor kGirlCaption = ToColor(kWomanCaption);

const QPoint kSelectedOffset(2, 2);

// The full name and nickname that reveal the credits dialog, compared whole and exactly.
const QString kCreditsFullName = FromWesternBytes(ProgramText(TextId::kCreditsTriggerFullName));
const QString kCreditsNickName = FromWesternBytes(ProgramText(TextId::kCreditsTriggerNickName));

// A pane's text: its lines, one a line.
QString PaneText(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text.append(FromWesternBytes(line));
  return text.join(QLatin1Char('\n'));
}

}  // namespace

PersonalityAnalyzer::PersonalityAnalyzer(QWidget& window, const WindowServices& services)
    : QObject(&window), window_(window), services_(services) {
  setObjectName(QStringLiteral("personalityAnalyzer"));
}

void PersonalityAnalyzer::Build(InputScreens* inputs) {
  const QWidget& window = window_;
  inputs_ = inputs;
  ui_ = {AMORINE_BIND(window, QLineEdit, txtFullName),
         AMORINE_BIND(window, QLineEdit, txtNickName),
         AMORINE_BIND(window, DatePicker, dtpBirthday),
         AMORINE_BIND(window, TextLabel, lblFullName),
         AMORINE_BIND(window, TextLabel, lblNickName),
         AMORINE_BIND(window, TextLabel, lblBirthday),
         AMORINE_BIND(window, Bevel, bvlCowok),
         AMORINE_BIND(window, Bevel, bvlCewek),
         AMORINE_BIND(window, PictureBox, imgCowok),
         AMORINE_BIND(window, PictureBox, imgCewek),
         AMORINE_BIND(window, PictureBox, imgTunggal),
         AMORINE_BIND(window, ShapeBox, indikatorDasar),
         AMORINE_BIND(window, ShapeBox, indikator),
         AMORINE_BIND(window, TextLabel, lblGenerate),
         AMORINE_BIND(window, TextLabel, lblZodiak),
         AMORINE_BIND(window, TextLabel, bygPersonal),
         AMORINE_BIND(window, Panel, blkPersonal),
         AMORINE_BIND(window, TextLabel, lblKepribadian),
         AMORINE_BIND(window, TextLabel, lblHariIni),
         AMORINE_BIND(window, TextPane, txtZod),
         AMORINE_BIND(window, TextPane, txtHariIni)};
  for (QLineEdit* box : {ui_.txtFullName, ui_.txtNickName}) {
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { txtFullNameChange(); });
    inputs_->WatchWesternText(box);
  }
  QObject::connect(ui_.dtpBirthday, &QDateEdit::dateChanged, ui_.dtpBirthday, [this] {
    if (!inputs_->SettingDates()) txtFullNameChange();
  });
  inputs_->OnClearAll([this] {
    if (OnDisplay()) ClearPersonalityInputs();
  });

  MouseHandlers& heart = ui_.imgTunggal->Handlers();
  heart.down = [this](const MouseArgs& args) { imgTunggalMouseDown(args); };
  heart.up = [this](const MouseArgs& args) { imgTunggalMouseUp(args); };
  heart.click = [this] { imgTunggalClick(); };

  ui_.imgCowok->Handlers().down = [this](const MouseArgs& args) { imgCowokMouseDown(args); };
  ui_.imgCewek->Handlers().down = [this](const MouseArgs& args) { imgCewekMouseDown(args); };
}

bool PersonalityAnalyzer::OnDisplay() const {
  return Built() && ui_.txtFullName->isVisibleTo(&window_);
}

SharedResult PersonalityAnalyzer::Shared() const {
  if (const auto report = Report()) return *report;
  return {};
}

std::optional<ReportCopy> PersonalityAnalyzer::Report() const {
  if (!OnDisplay()) return std::nullopt;
  return report_;
}

bool PersonalityAnalyzer::InReportArea(const QWidget* widget) const {
  for (; widget != nullptr && widget != &window_; widget = widget->parentWidget()) {
    if (widget == ui_.blkPersonal || widget == ui_.lblZodiak) return true;
  }
  return false;
}

void PersonalityAnalyzer::ClearPersonalityInputs() {
  report_.reset();
  EmptyNameBox(ui_.txtFullName);
  EmptyNameBox(ui_.txtNickName);
  inputs_->SetPickerDate(ui_.dtpBirthday, kResetDate);
  ui_.txtFullName->setFocus();
}

void PersonalityAnalyzer::ShowBirthday(const QDate& date) {
  if (!Built()) return;
  inputs_->SetPickerDate(ui_.dtpBirthday, date);
}

bool PersonalityAnalyzer::PressHeart() {
  return Built() && services_.pressAsClick(*ui_.imgTunggal);
}

bool PersonalityAnalyzer::ChooseBoy() {
  return Built() && services_.pressAsClick(*ui_.imgCowok);
}

bool PersonalityAnalyzer::ChooseGirl() {
  return Built() && services_.pressAsClick(*ui_.imgCewek);
}

void PersonalityAnalyzer::imgTunggalClick() {
  const std::string fullName = ToWesternBytes(ui_.txtFullName->text());
  const std::string nickName = ToWesternBytes(ui_.txtNickName->text());
  if (!inputs_->NamesLongEnough({&fullName, &nickName})) return;

  run_ = RunOfInputs();
  // One reading of the clock: the report records the day its outlook is for, with the time it was
  // asked, even when its progress ends after midnight.
  const QDateTime asked = services_.now();
  runDay_ = asked.date();
  runTime_ = asked.time();
  BuildPersonalityReport(fullName, nickName, EngineDate(run_.person.birthDate),
                         state_.ReportSections, run_.isBoy, EngineDate(runDay_));
  state_.ReportTarget = kReportTarget;
  state_.ReportCounter = 0.0;
  state_.ReportAnimating = true;
  report_.reset();
  ui_.blkPersonal->hide();
  ui_.bygPersonal->hide();
  ui_.lblZodiak->hide();
  ui_.indikator->show();
  ui_.indikatorDasar->show();
  ui_.lblGenerate->show();
  inputs_->StartRun();
}

void PersonalityAnalyzer::imgTunggalMouseDown(const MouseArgs&) {
  inputs_->ShowHeartPressed(ui_.imgTunggal);
}

void PersonalityAnalyzer::imgTunggalMouseUp(const MouseArgs&) {
  inputs_->ShowHeartReleased(ui_.imgTunggal);
}

// The selection lives in the two bevels alone: the lowered one frames the chosen picture, which
// sits 2 pixels lower and further right than the other.
void PersonalityAnalyzer::imgCowokMouseDown(const MouseArgs&) {
  SelectPerson(true);
}

void PersonalityAnalyzer::imgCewekMouseDown(const MouseArgs&) {
  SelectPerson(false);
}

void PersonalityAnalyzer::SelectPerson(bool boy) {
  Bevel* const chosenBevel = boy ? ui_.bvlCowok : ui_.bvlCewek;
  Bevel* const otherBevel = boy ? ui_.bvlCewek : ui_.bvlCowok;
  PictureBox* const chosen = boy ? ui_.imgCowok : ui_.imgCewek;
  PictureBox* const other = boy ? ui_.imgCewek : ui_.imgCowok;
  if (chosenBevel->Style() != BevelStyle::Raised) return;
  chosen->move(chosen->pos() + kSelectedOffset);
  chosenBevel->SetStyle(BevelStyle::Lowered);
  other->move(other->pos() - kSelectedOffset);
  otherBevel->SetStyle(BevelStyle::Raised);
  ApplySelectorColours(boy);
  txtFullNameChange();
}

void PersonalityAnalyzer::ApplySelectorColours(bool boy) {
  for (QLineEdit* box : {ui_.txtFullName, ui_.txtNickName}) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, boy ? kBoyText : kGirlText);
    box->setPalette(pal);
  }
  for (TextLabel* caption :
       {ui_.lblFullName, ui_.lblNickName, ui_.lblBirthday, ui_.lblKepribadian, ui_.lblHariIni}) {
    caption->SetFontColor(boy ? kBoyCaption : kGirlCaption);
  }
}

// Any change of an input hides the report on display.
void PersonalityAnalyzer::txtFullNameChange() {
  report_.reset();
  ui_.blkPersonal->hide();
  ui_.bygPersonal->hide();
  ui_.lblZodiak->hide();
}

// 43 progress values, whatever the input, then the report.
void PersonalityAnalyzer::Tick() {
  if (!state_.ReportAnimating) return;
  if (ReportProgressContinues(state_.ReportTarget, state_.ReportCounter)) {
    ui_.lblGenerate->setText(QString::fromStdString(ProgressText(state_.ReportCounter)));
    ui_.indikator->resize(ProgressWidth(state_.ReportCounter), ui_.indikator->height());
    state_.ReportCounter = AdvanceCounter(state_.ReportCounter);
    return;
  }
  ShowReport(true);
  RecordReport(runTime_);
  state_.ReportAnimating = false;
  emit Finished(*report_);
}

void PersonalityAnalyzer::ShowRecorded(const ReportRun& run, const QDateTime& when) {
  const RunPerson& who = run.person;
  ui_.txtFullName->setText(who.fullName);
  ui_.txtNickName->setText(who.nickName);
  inputs_->SetPickerDate(ui_.dtpBirthday, who.birthDate);
  SelectPerson(run.isBoy);
  run_ = RunOfInputs();
  runDay_ = when.date();
  runTime_ = when.time();
  BuildPersonalityReport(ToWesternBytes(who.fullName), ToWesternBytes(who.nickName),
                         EngineDate(who.birthDate), state_.ReportSections, run.isBoy,
                         EngineDate(runDay_));
  ShowReport(false);
  RecordReport(when.time());
}

QMetaObject::Connection PersonalityAnalyzer::ConnectFinished(
    QObject* context, std::function<void(const SharedResult& result)> listener) {
  return connect(this, &PersonalityAnalyzer::Finished, context,
                 [listener = std::move(listener)](const ReportCopy& report) { listener(report); });
}

bool PersonalityAnalyzer::ShowEntry(const HistoryEntry& entry) {
  const ReportRun* run = entry.Report();
  if (run == nullptr) return false;
  ShowRecorded(*run, entry.when);
  return true;
}

ReportRun PersonalityAnalyzer::RunOfInputs() const {
  const bool boy = ui_.bvlCowok->Style() == BevelStyle::Lowered;
  const QDate birthDate = ui_.dtpBirthday->date();
  return {{ui_.txtFullName->text(), ui_.txtNickName->text(), birthDate,
           SignCaption(birthDate, boy)},
          boy};
}

void PersonalityAnalyzer::ShowReport(bool fresh) {
  ui_.lblGenerate->setText(FromWesternBytes(ProgramText(TextId::kCompleted)));
  ui_.indikator->resize(kProgressFullWidth, ui_.indikator->height());

  const bool boy = ui_.bvlCowok->Style() == BevelStyle::Lowered;
  ui_.lblZodiak->SetFontColor(boy ? kBoyText : kGirlText);
  ui_.lblZodiak->setText(SignCaption(ui_.dtpBirthday->date(), boy));
  ui_.lblZodiak->show();

  ui_.txtZod->clear();
  // The credits dialog opens beside the report and keeps the window disabled until it closes;
  // a report shown again from the history does not open it again.
  const bool credits = fresh && ui_.txtFullName->text() == kCreditsFullName &&
                       ui_.txtNickName->text() == kCreditsNickName && services_.revealCredits();

  // Filled whole rather than line by line, so each pane opens at its first line.
  const ReportPanes panes = PanesOf(state_.ReportSections);
  ui_.txtZod->setPlainText(PaneText(panes.personality));
  ui_.txtHariIni->clear();
  ui_.txtHariIni->setPlainText(PaneText(panes.today));

  ui_.blkPersonal->show();
  ui_.bygPersonal->show();
  ui_.indikator->hide();
  ui_.indikatorDasar->hide();
  ui_.lblGenerate->hide();

  if (!credits) {
    inputs_->EndRun();
    ui_.txtFullName->setFocus();
  }
}

// The report on display: who from the run, both panes from the report's sections.
void PersonalityAnalyzer::RecordReport(const QTime& time) {
  const ReportPanes panes = PanesOf(state_.ReportSections);
  report_ = ReportCopy{run_, PaneText(panes.personality), PaneText(panes.today), runDay_, time};
}

}  // namespace amorine
