// The Match Indicator screen: two people's names and birth dates, the run of the heart button and
// the result display.
#include "ui/screens/match_indicator.h"

#include <QLineEdit>
#include <QTime>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/count_up.h"
#include "core/engine_date.h"
#include "core/history.h"
#include "core/program_texts.h"
#include "core/texts.h"
#include "engine/match.h"
#include "ui/screens/input_screens.h"
#include "ui/screens/window_services.h"
#include "ui/widgets/control_binding.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/western_text.h"

namespace amorine {
namespace {

// The captions' three colours, used by the Enter and Exit handlers at the end of the file.
const QColor kManFocus = ToColor(kManCaption);
const QColor kWomanFocus = ToColor(kWomanCaption);
const QColor kNoFocus = ToColor(kNobodyCaption);

// The bars stand on this line of the chart panel.
constexpr int kBarBase = 49;

// Looks up one control per name and keeps the order, so index i of the result is names[i]. N comes
// from the list of names, and a list whose length differs from the member it fills does not
// compile.
template <class Widget, std::size_t N>
std::array<Widget*, N> BindAll(const QWidget& window, const std::array<const char*, N>& names) {
  std::array<Widget*, N> controls{};
  for (std::size_t i = 0; i < N; ++i) controls[i] = Bind<Widget>(window, names[i]);
  return controls;
}

}  // namespace

// No control is touched here, since none may exist yet. Built() stays false until Build stores the
// input screens, and the ui_ pointers are null until then.
MatchIndicator::MatchIndicator(QWidget& window, const WindowServices& services)
    : QObject(&window), window_(window), services_(services) {
  setObjectName(QStringLiteral("matchIndicator"));
}

// Storing `inputs` is what makes Built() true. The controls are bound next, because each
// connection, focus handler and mouse handler below uses them.
void MatchIndicator::Build(InputScreens* inputs) {
  const QWidget& window = window_;
  inputs_ = inputs;
  ui_ = {
      AMORINE_BIND(window, QLineEdit, txtNama1a),
      AMORINE_BIND(window, QLineEdit, txtNama1b),
      AMORINE_BIND(window, QLineEdit, txtNama2a),
      AMORINE_BIND(window, QLineEdit, txtNama2b),
      AMORINE_BIND(window, DatePicker, tglLahir1),
      AMORINE_BIND(window, DatePicker, tglLahir2),
      AMORINE_BIND(window, TextLabel, lblNama1),
      AMORINE_BIND(window, TextLabel, lblNama2),
      AMORINE_BIND(window, TextLabel, lblBday),
      AMORINE_BIND(window, PictureBox, imgHeart),
      AMORINE_BIND(window, TextLabel, lblHasil),
      AMORINE_BIND(window, TextLabel, lblPersen),
      AMORINE_BIND(window, TextLabel, lblBoy),
      AMORINE_BIND(window, TextLabel, lblGirl),
      AMORINE_BIND(window, Panel, shpTampilan),
      .bars = BindAll<ShapeBox>(window, std::array{"Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
                                                   "Shape6", "Shape7", "Shape8", "Shape9"}),
      .letters =
          BindAll<TextLabel>(window, std::array{"lblMusik", "lblPergaulan", "lblKedewasaan",
                                                "lblKecerdasan", "lblHobi", "lblLingkungan",
                                                "lblKesabaran", "lblEmosi", "lblKeterbukaan"})};
  // The signal textChanged also fires when the program sets the text, so ShowRecorded and
  // ClearMatchInputs run the change handler too.
  for (QLineEdit* box : {ui_.txtNama1a, ui_.txtNama1b, ui_.txtNama2a, ui_.txtNama2b}) {
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { txtNama1aChange(); });
    inputs_->WatchWesternText(box);
  }
  for (DatePicker* picker : {ui_.tglLahir1, ui_.tglLahir2}) {
    QObject::connect(picker, &QDateEdit::dateChanged, picker, [this] {
      // SetPickerDate raises this flag while it sets a date, so only dates changed in some other
      // way, as by the user, drop the result.
      if (!inputs_->SettingDates()) txtNama1aChange();
    });
  }
  WatchFocus();
  inputs_->OnClearAll([this] {
    if (OnDisplay()) ClearMatchInputs();
  });

  MouseHandlers& heart = ui_.imgHeart->Handlers();
  heart.down = [this](const MouseArgs& args) { imgHeartMouseDown(args); };
  heart.up = [this](const MouseArgs& args) { imgHeartMouseUp(args); };
  heart.click = [this] { imgHeartClick(); };
}

// Defined here because the header only declares FocusWatcher, and destroying the unique_ptr needs
// the complete type.
MatchIndicator::~MatchIndicator() = default;

void MatchIndicator::WatchFocus() {
  // The window's own focus field decides, not the application's: the focus passing to a drop-down
  // calendar or to another window (a message box, another program) is no change of field.
  struct FocusHandlers {
    QWidget* input;
    void (MatchIndicator::*enter)();
    void (MatchIndicator::*exit)();
  };
  // The lambda below keeps its own copy of this table, input pointers included, so the controls
  // must be bound before WatchFocus is called.
  const std::array<FocusHandlers, 6> focusHandlers{{
      {ui_.txtNama1a, &MatchIndicator::txtNama1aEnter, &MatchIndicator::txtNama1aExit},
      {ui_.txtNama1b, &MatchIndicator::txtNama1bEnter, &MatchIndicator::txtNama1bExit},
      {ui_.tglLahir1, &MatchIndicator::tglLahir1Enter, &MatchIndicator::tglLahir1Exit},
      {ui_.txtNama2a, &MatchIndicator::txtNama2aEnter, &MatchIndicator::txtNama2aExit},
      {ui_.txtNama2b, &MatchIndicator::txtNama2bEnter, &MatchIndicator::txtNama2bExit},
      {ui_.tglLahir2, &MatchIndicator::tglLahir2Enter, &MatchIndicator::tglLahir2Exit},
  }};
  auto watcher = std::make_unique<FocusWatcher>([this, focusHandlers] {
    // Exits first: the two columns share their captions.
    const QWidget* focused = window_.focusWidget();
    // Stays null when the focus is on none of the six inputs, for instance on the button StartRun
    // gives it to. All captions then end in the colour for nobody.
    const FocusHandlers* entered = nullptr;
    for (const FocusHandlers& h : focusHandlers) {
      // A date box counts as focused when the focus is in a field inside it, hence the ancestor
      // test.
      if (focused != nullptr && (focused == h.input || h.input->isAncestorOf(focused))) {
        entered = &h;
      } else {
        (this->*h.exit)();
      }
    }
    // Entering waits until the loop is done. With the focus moving from txtNama2a to txtNama1a,
    // entering at once would colour lblNama1 for the man, and txtNama2a's exit later in the loop
    // would wipe that out.
    if (entered != nullptr) (this->*entered->enter)();
  });
  for (const FocusHandlers& h : focusHandlers) watcher->Watch(h.input);
  // The window itself is filtered for its activation event. Watch is not used for it, as that
  // would also filter each line edit inside the window.
  window_.installEventFilter(watcher.get());
  // The move hands over ownership only. The watcher stays at the same address, so the filters just
  // installed remain valid.
  focusWatcher_ = std::move(watcher);
}

// Built() is tested first because txtNama1a is null before Build. Visibility is asked relative to
// the window, so a hidden or minimised window does not count as leaving the screen.
bool MatchIndicator::OnDisplay() const {
  return Built() && ui_.txtNama1a->isVisibleTo(&window_);
}

// The card may outlast a switch to another screen, so being on display is checked on each call
// rather than relied on from result_.
std::optional<MatchCard> MatchIndicator::Result() const {
  if (!OnDisplay()) return std::nullopt;
  return result_;
}

SharedResult MatchIndicator::Shared() const {
  if (const auto card = Result()) return *card;
  return {};
}

bool MatchIndicator::InResultArea(const QWidget* widget) const {
  // Climbs from the widget towards the window, so a control nested in the chart panel, such as a
  // bar, counts as well. The window itself and a null widget give false.
  for (; widget != nullptr && widget != &window_; widget = widget->parentWidget()) {
    for (const QWidget* part : std::initializer_list<const QWidget*>{
             ui_.shpTampilan, ui_.lblHasil, ui_.lblPersen, ui_.lblBoy, ui_.lblGirl}) {
      if (widget == part) return true;
    }
  }
  return false;
}

// Needs a built screen, as it uses the controls unchecked. The result is dropped explicitly
// because boxes that are already empty send no textChanged, and dates set through SetPickerDate do
// not run the change handler.
void MatchIndicator::ClearMatchInputs() {
  result_.reset();
  for (QLineEdit* box : {ui_.txtNama1a, ui_.txtNama1b, ui_.txtNama2a, ui_.txtNama2b}) {
    EmptyNameBox(box);
  }
  inputs_->SetPickerDate(ui_.tglLahir1, kResetDate);
  inputs_->SetPickerDate(ui_.tglLahir2, kResetDate);
  ui_.txtNama1a->setFocus();
}

void MatchIndicator::ShowBirthdays(const QDate& date) {
  // Before Build there are no pickers to set, so the call does nothing.
  if (!Built()) return;
  inputs_->SetPickerDate(ui_.tglLahir1, date);
  inputs_->SetPickerDate(ui_.tglLahir2, date);
}

bool MatchIndicator::PressHeart() {
  return Built() && services_.pressAsClick(*ui_.imgHeart);
}

void MatchIndicator::imgHeartClick() {
  const std::string fullName1 = ToWesternBytes(ui_.txtNama1a->text());
  const std::string nickName1 = ToWesternBytes(ui_.txtNama1b->text());
  const std::string fullName2 = ToWesternBytes(ui_.txtNama2a->text());
  const std::string nickName2 = ToWesternBytes(ui_.txtNama2b->text());
  // A name that is too short ends the click here, before the last result, the counter or the
  // window has been altered.
  if (!inputs_->NamesLongEnough({&fullName1, &nickName1, &fullName2, &nickName2})) return;

  // The score is final before the count-up starts; the ticks only display it. ComputeMatch also
  // fills the nine aspect scores through its last argument.
  state_.MatchResult =
      ComputeMatch(fullName1, nickName1, EngineDate(ui_.tglLahir1->date()), fullName2, nickName2,
                   EngineDate(ui_.tglLahir2->date()), state_.AspectScores);
  run_ = {};
  runAt_ = services_.now();
  // Who the run is for is copied now, so RecordResult stores the people and time of the click and
  // not what stands there when the count-up ends.
  run_.man = PersonOf(ui_.txtNama1a, ui_.txtNama1b, ui_.tglLahir1, true);
  run_.woman = PersonOf(ui_.txtNama2a, ui_.txtNama2b, ui_.tglLahir2, false);
  state_.MatchCounter = 0.0;
  state_.MatchAnimating = true;
  result_.reset();
  ui_.shpTampilan->hide();
  // Comes last, once the names have passed: the window stays disabled until ShowMatchResult calls
  // EndRun.
  inputs_->StartRun();
}

// One count-up value per tick until the counter passes the result; the tick after shows the
// result itself with its chart and sign captions.
void MatchIndicator::Tick() {
  // Ticks outside a run have nothing to do here.
  if (!state_.MatchAnimating) return;
  if (MatchCountUpContinues(state_.MatchResult, state_.MatchCounter)) {
    ui_.lblHasil->setText(QString::fromStdString(OneDecimalText(state_.MatchCounter)));
    state_.MatchCounter = AdvanceCounter(state_.MatchCounter);
    return;
  }
  ShowMatchResult();
  // Must come before the signal, which dereferences result_.
  RecordResult();
  // Cleared before the signal, so that a listener already finds Running() false and the result
  // available.
  state_.MatchAnimating = false;
  emit Finished(*result_);
}

void MatchIndicator::ShowRecorded(const MatchCard& card) {
  ui_.txtNama1a->setText(card.man.fullName);
  ui_.txtNama1b->setText(card.man.nickName);
  ui_.txtNama2a->setText(card.woman.fullName);
  ui_.txtNama2b->setText(card.woman.nickName);
  inputs_->SetPickerDate(ui_.tglLahir1, card.man.birthDate);
  inputs_->SetPickerDate(ui_.tglLahir2, card.woman.birthDate);
  // The recorded text is the one the count-up ended on: tenths of a per cent.
  state_.MatchResult = PercentTenths(card.percent).value_or(0);
  std::copy(card.aspects.begin(), card.aspects.end(), state_.AspectScores.begin());
  // Reads the dates from the pickers for the sign captions and the scores from state_, so both are
  // set above.
  ShowMatchResult();
  // Has to be last: the setText calls above run the change handler, which resets result_.
  result_ = card;
}

QMetaObject::Connection MatchIndicator::ConnectFinished(
    QObject* context, std::function<void(const SharedResult& result)> listener) {
  // Tying the connection to `context` ends it when that object is destroyed. The lambda turns the
  // card into the SharedResult the listener takes.
  return connect(this, &MatchIndicator::Finished, context,
                 [listener = std::move(listener)](const MatchCard& card) { listener(card); });
}

bool MatchIndicator::ShowEntry(const HistoryEntry& entry) {
  const MatchRun* run = entry.Match();
  // An entry that holds no match is refused and the screen stays as it was.
  if (run == nullptr) return false;
  ShowRecorded(MatchCard{*run, entry.when.date(), entry.when.time()});
  return true;
}

void MatchIndicator::imgHeartMouseDown(const MouseArgs&) {
  inputs_->ShowHeartPressed(ui_.imgHeart);
}

void MatchIndicator::imgHeartMouseUp(const MouseArgs&) {
  inputs_->ShowHeartReleased(ui_.imgHeart);
}

// Any change of an input hides the result on display.
void MatchIndicator::txtNama1aChange() {
  // Serves all four name boxes and both date pickers, despite its name. From here Result() has
  // nothing to return until a run finishes or a recorded result is shown.
  result_.reset();
  ui_.lblHasil->setText(FromWesternBytes(ProgramText(TextId::kResultStart)));
  ui_.shpTampilan->hide();
  ui_.lblBoy->hide();
  ui_.lblGirl->hide();
}

// Shared by the end of a count-up and by ShowRecorded, so it works only from state_ and the
// pickers and leaves result_ to its callers.
void MatchIndicator::ShowMatchResult() {
  ui_.lblHasil->setText(QString::fromStdString(MatchResultText(state_.MatchResult)));
  // The window must be enabled again before the setFocus at the end, because a disabled widget
  // does not accept the focus.
  inputs_->EndRun();
  for (std::size_t n = 0; n < ui_.bars.size(); ++n) {
    ShapeBox* bar = ui_.bars[n];
    const int height = AspectBarHeight(state_.AspectScores[n]);
    // Vertical positions grow downwards, so a bar is moved up by its own height: a height of 20
    // puts its top at 29 and its foot on 49.
    bar->setGeometry(bar->x(), kBarBase - height, bar->width(), height);
  }
  for (std::size_t n = 0; n < ui_.letters.size(); ++n) {
    ui_.letters[n]->setToolTip(FromWesternBytes(AspectHintOf(n, state_.AspectScores[n])));
  }
  for (std::size_t n = 0; n < ui_.bars.size(); ++n) {
    // Bar n repeats the hint of letter n, which holds only while both name lists in Build keep the
    // same order of aspects.
    ui_.bars[n]->setToolTip(ui_.letters[n]->toolTip());
  }
  ui_.shpTampilan->show();
  ui_.lblBoy->setText(SignCaption(ui_.tglLahir1->date(), true));
  ui_.lblGirl->setText(SignCaption(ui_.tglLahir2->date(), false));
  ui_.lblBoy->show();
  ui_.lblGirl->show();
  ui_.txtNama1a->setFocus();
}

// Takes the names as the boxes show them, not as the Western bytes given to the engine. The flag
// isBoy is handed on to SignCaption.
RunPerson MatchIndicator::PersonOf(const QLineEdit* fullName, const QLineEdit* nickName,
                                   const DatePicker* birthDate, bool isBoy) const {
  return {fullName->text(), nickName->text(), birthDate->date(),
          SignCaption(birthDate->date(), isBoy)};
}

// The result of the run that just counted up: who from its start, its figures from the engine.
void MatchIndicator::RecordResult() {
  // Starts from the people saved at the click; the percentage and aspect scores are filled in
  // below.
  MatchCard card{run_, runAt_.date(), runAt_.time()};
  card.percent = QString::fromStdString(MatchResultText(state_.MatchResult));
  std::copy(state_.AspectScores.begin(), state_.AspectScores.end(), card.aspects.begin());
  result_ = card;
}

// The captions between the two columns show whose field has the focus: blue the man's, red the
// woman's, green nobody's.
void MatchIndicator::txtNama1aEnter() {
  ui_.lblNama1->SetFontColor(kManFocus);
}
void MatchIndicator::txtNama1aExit() {
  ui_.lblNama1->SetFontColor(kNoFocus);
}
void MatchIndicator::txtNama1bEnter() {
  ui_.lblNama2->SetFontColor(kManFocus);
}
void MatchIndicator::txtNama1bExit() {
  ui_.lblNama2->SetFontColor(kNoFocus);
}
void MatchIndicator::tglLahir1Enter() {
  ui_.lblBday->SetFontColor(kManFocus);
}
void MatchIndicator::tglLahir1Exit() {
  ui_.lblBday->SetFontColor(kNoFocus);
}
// Colours the same caption as txtNama1aEnter, since both full-name boxes share lblNama1.
void MatchIndicator::txtNama2aEnter() {
  ui_.lblNama1->SetFontColor(kWomanFocus);
}
void MatchIndicator::txtNama2aExit() {
  ui_.lblNama1->SetFontColor(kNoFocus);
}
void MatchIndicator::txtNama2bEnter() {
  ui_.lblNama2->SetFontColor(kWomanFocus);
}
void MatchIndicator::txtNama2bExit() {
  ui_.lblNama2->SetFontColor(kNoFocus);
}
void MatchIndicator::tglLahir2Enter() {
  ui_.lblBday->SetFontColor(kWomanFocus);
}
// Like the other exits, this runs at each focus event for an input without the focus, not only
// when it loses it, so it must be harmless to repeat.
void MatchIndicator::tglLahir2Exit() {
  ui_.lblBday->SetFontColor(kNoFocus);
}

}  // namespace amorine
