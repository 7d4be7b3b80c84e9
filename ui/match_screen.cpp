// The Match Indicator screen: two people's names and birth dates, the run of the heart button and
// the result display; also what both input screens share ("Clear All", the check of the names,
// the hand-over of the window while a run animates).
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <array>
#include <memory>
#include <utility>

#include "count_up.h"
#include "date_picker.h"
#include "main_window.h"
#include "match.h"
#include "western_text.h"
#include "zodiac.h"

using namespace amorine;

namespace {

const QColor kManFocus = ToColor(kManCaption);
const QColor kWomanFocus = ToColor(kWomanCaption);
const QColor kNoFocus = ToColor(kNobodyCaption);

const QPoint kClearPressedOffset(2, 2);

constexpr std::size_t kMinimumNameLength = 3;

const QString kMessageCaption = QStringLiteral("Kalandra Amorine 2.5");
const QString kShortNameMessage = QStringLiteral(
    "Data nama belum diisi secara benar.\r\nPanjang minimal nama adalah 3 karakter.");

// Told at a name box when typing or pasting brought characters the Western set cannot hold.
const QString kReplacedNotice =
    QStringLiteral("Karakter yang tidak dapat dipakai diganti dengan huruf terdekat.");
const QString kRefusedNotice = QStringLiteral("Karakter ini tidak dapat dipakai dalam nama.");

// The bars stand on this line of the chart panel.
constexpr int kBarBase = 49;

// Hint prefixes of the nine aspects, in the order of AspectScores and of the bars.
constexpr std::array<const char*, 9> kAspectHintPrefixes{
    "Selera Musik = ",      "Pergaulan = ",      "Kedewasaan = ",
    "Kecerdasan = ",        "Kecocokan Hobi = ", "Kecocokan Lingkungan = ",
    "Tingkat Kesabaran = ", "Faktor Emosi = ",   "Keterbukaan = ",
};

// Calls back whenever the field with the focus may have changed: on the focus events of the
// watched inputs (a date box keeps the focus in its inner text field) and when the window becomes
// active, since focus set while it was inactive is announced only to the field that regains it.
class FocusWatcher : public QObject {
 public:
  explicit FocusWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}

  void Watch(QObject* object) {
    object->installEventFilter(this);
    for (QLineEdit* inner : object->findChildren<QLineEdit*>()) inner->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::WindowActivate) {
      changed_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

void TUtama::WireMatchScreen() {
  // A run holds the window disabled for a few seconds. It keeps its looks meanwhile rather than
  // greying out the saying, the dates and the progress text.
  QPalette pal = palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    if (colorRole == QPalette::NoRole) continue;
    pal.setBrush(QPalette::Disabled, colorRole, pal.brush(QPalette::Active, colorRole));
  }
  setPalette(pal);

  for (QLineEdit* box : {ui_.txtNama1a, ui_.txtNama1b, ui_.txtNama2a, ui_.txtNama2b}) {
    connect(box, &QLineEdit::textChanged, this, [this] { txtNama1aChange(); });
    WatchWesternText(box);
  }
  for (DatePicker* picker : {ui_.tglLahir1, ui_.tglLahir2}) {
    connect(picker, &QDateEdit::dateChanged, this, [this] {
      if (!settingDates_) txtNama1aChange();
    });
  }

  // The window's own focus field decides, not the application's: the focus passing to a drop-down
  // calendar or to another window (a message box, another program) is no change of field.
  struct FocusHandlers {
    QWidget* input;
    void (TUtama::*enter)();
    void (TUtama::*exit)();
  };
  const std::array<FocusHandlers, 6> focusHandlers{{
      {ui_.txtNama1a, &TUtama::txtNama1aEnter, &TUtama::txtNama1aExit},
      {ui_.txtNama1b, &TUtama::txtNama1bEnter, &TUtama::txtNama1bExit},
      {ui_.tglLahir1, &TUtama::tglLahir1Enter, &TUtama::tglLahir1Exit},
      {ui_.txtNama2a, &TUtama::txtNama2aEnter, &TUtama::txtNama2aExit},
      {ui_.txtNama2b, &TUtama::txtNama2bEnter, &TUtama::txtNama2bExit},
      {ui_.tglLahir2, &TUtama::tglLahir2Enter, &TUtama::tglLahir2Exit},
  }};
  auto watcher = std::make_unique<FocusWatcher>([this, focusHandlers] {
    // Exits first: the two columns share their captions.
    const QWidget* focused = focusWidget();
    const FocusHandlers* entered = nullptr;
    for (const FocusHandlers& h : focusHandlers) {
      if (focused != nullptr && (focused == h.input || h.input->isAncestorOf(focused))) {
        entered = &h;
      } else {
        (this->*h.exit)();
      }
    }
    if (entered != nullptr) (this->*entered->enter)();
  });
  for (const FocusHandlers& h : focusHandlers) watcher->Watch(h.input);
  installEventFilter(watcher.get());
  focusWatcher_ = std::move(watcher);

  MouseHandlers& heart = ui_.imgHeart->Handlers();
  heart.down = [this](const MouseArgs& args) { imgHeartMouseDown(args); };
  heart.up = [this](const MouseArgs& args) { imgHeartMouseUp(args); };
  heart.click = [this] { imgHeartClick(); };

  lblClearRest_ = ui_.lblClear->pos();
  MouseHandlers& clear = ui_.lblClear->Handlers();
  clear.down = [this](const MouseArgs& args) { lblClearMouseDown(args); };
  clear.up = [this](const MouseArgs& args) { lblClearMouseUp(args); };
  clear.click = [this] { lblClearClick(); };
}

void TUtama::WatchWesternText(QLineEdit* box) {
  const auto* validator = qobject_cast<const WesternNameValidator*>(box->validator());
  if (validator == nullptr) {
    auto* installed = new WesternNameValidator(box);
    box->setValidator(installed);
    validator = installed;
  }
  const auto notify = [box](const QString& notice) {
    if (!box->isVisible()) return;
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), notice, box);
  };
  connect(validator, &WesternNameValidator::charactersReplaced, box,
          [notify] { notify(kReplacedNotice); });
  connect(validator, &WesternNameValidator::charactersRefused, box,
          [notify] { notify(kRefusedNotice); });
}

bool TUtama::NamesLongEnough(std::initializer_list<const std::string*> names) {
  // One byte is one character in the Western set, so the bytes the engine sees are what counts.
  for (const std::string* name : names) {
    if (name->size() < kMinimumNameLength) {
      ShowMessage(kMessageCaption, kShortNameMessage);
      return false;
    }
  }
  return true;
}

Date TUtama::EngineDate(const QDate& date) {
  return Date{static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
              static_cast<std::uint16_t>(date.day())};
}

void TUtama::StartRun() {
  // The focus leaves the inputs before the window is disabled, so their captions lose the focus
  // colour and no keystroke reaches a box while the run animates.
  ui_.btnCadangan->setFocus();
  setEnabled(false);
}

void TUtama::imgHeartClick() {
  const std::string fullName1 = ToWesternBytes(ui_.txtNama1a->text());
  const std::string nickName1 = ToWesternBytes(ui_.txtNama1b->text());
  const std::string fullName2 = ToWesternBytes(ui_.txtNama2a->text());
  const std::string nickName2 = ToWesternBytes(ui_.txtNama2b->text());
  if (!NamesLongEnough({&fullName1, &nickName1, &fullName2, &nickName2})) return;

  state_.MatchResult =
      ComputeMatch(fullName1, nickName1, EngineDate(ui_.tglLahir1->date()), fullName2, nickName2,
                   EngineDate(ui_.tglLahir2->date()), state_.AspectScores);
  state_.MatchCounter = 0.0;
  state_.MatchAnimating = true;
  ui_.shpTampilan->hide();
  StartRun();
}

void TUtama::imgHeartMouseDown(const MouseArgs&) {
  PictureButtonMouseDown(ui_.imgHeart, ui_.imgHeart2);
}

void TUtama::imgHeartMouseUp(const MouseArgs&) {
  PictureButtonMouseUp(ui_.imgHeart, ui_.imgHeart1);
}

// Any change of an input hides the result on display.
void TUtama::txtNama1aChange() {
  ui_.lblHasil->setText(QStringLiteral("0.0"));
  ui_.shpTampilan->hide();
  ui_.lblBoy->hide();
  ui_.lblGirl->hide();
}

void TUtama::ShowMatchResult() {
  ui_.lblHasil->setText(QString::fromStdString(MatchResultText(state_.MatchResult)));
  setEnabled(true);
  for (std::size_t n = 0; n < ui_.bars.size(); ++n) {
    ShapeBox* bar = ui_.bars[n];
    const auto height = static_cast<int>(state_.AspectScores[n] * 4 / 100);
    bar->setGeometry(bar->x(), kBarBase - height, bar->width(), height);
  }
  for (std::size_t n = 0; n < ui_.letters.size(); ++n) {
    ui_.letters[n]->setToolTip(QLatin1String(kAspectHintPrefixes[n]) +
                               QString::number(state_.AspectScores[n] / 10) + QStringLiteral(" %"));
  }
  for (std::size_t n = 0; n < ui_.bars.size(); ++n) {
    ui_.bars[n]->setToolTip(ui_.letters[n]->toolTip());
  }
  ui_.shpTampilan->show();
  ShowSignCaption(ui_.lblBoy, ui_.tglLahir1->date(), " Boy");
  ShowSignCaption(ui_.lblGirl, ui_.tglLahir2->date(), " Girl");
  ui_.lblBoy->show();
  ui_.lblGirl->show();
  ui_.txtNama1a->setFocus();
}

void TUtama::ShowSignCaption(TextLabel* caption, const QDate& birthday, const char* suffix) {
  const std::int32_t sign = SignOfDay(DayOfYear(static_cast<std::uint16_t>(birthday.day()),
                                                static_cast<std::uint16_t>(birthday.month())));
  caption->setText(FromWesternBytes(SignName(sign)) + QLatin1String(suffix));
}

// "Clear All" serves both input screens; only one of them is ever on display.
void TUtama::lblClearClick() {
  if (ui_.txtNama1a->isVisibleTo(this)) ClearMatchInputs();
  if (ui_.txtFullName->isVisibleTo(this)) ClearPersonalityInputs();
}

// The label goes back to its resting place on release rather than moving back, so no sequence
// of presses and releases of several buttons can leave it astray.
void TUtama::lblClearMouseDown(const MouseArgs&) {
  ui_.lblClear->move(lblClearRest_ + kClearPressedOffset);
  ui_.bvlClear->SetStyle(BevelStyle::Lowered);
}

void TUtama::lblClearMouseUp(const MouseArgs&) {
  ui_.lblClear->move(lblClearRest_);
  ui_.bvlClear->SetStyle(BevelStyle::Raised);
}

// The captions between the two columns show whose field has the focus: blue the man's, red the
// woman's, green nobody's.
void TUtama::txtNama1aEnter() {
  ui_.lblNama1->SetFontColor(kManFocus);
}
void TUtama::txtNama1aExit() {
  ui_.lblNama1->SetFontColor(kNoFocus);
}
void TUtama::txtNama1bEnter() {
  ui_.lblNama2->SetFontColor(kManFocus);
}
void TUtama::txtNama1bExit() {
  ui_.lblNama2->SetFontColor(kNoFocus);
}
void TUtama::tglLahir1Enter() {
  ui_.lblBday->SetFontColor(kManFocus);
}
void TUtama::tglLahir1Exit() {
  ui_.lblBday->SetFontColor(kNoFocus);
}
void TUtama::txtNama2aEnter() {
  ui_.lblNama1->SetFontColor(kWomanFocus);
}
void TUtama::txtNama2aExit() {
  ui_.lblNama1->SetFontColor(kNoFocus);
}
void TUtama::txtNama2bEnter() {
  ui_.lblNama2->SetFontColor(kWomanFocus);
}
void TUtama::txtNama2bExit() {
  ui_.lblNama2->SetFontColor(kNoFocus);
}
void TUtama::tglLahir2Enter() {
  ui_.lblBday->SetFontColor(kWomanFocus);
}
void TUtama::tglLahir2Exit() {
  ui_.lblBday->SetFontColor(kNoFocus);
}
