// The main window: its controls from the layout table, its parts, the timer and start-up.
#include "ui/window/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "core/count_up.h"
#include "core/history_file.h"
#include "core/program_texts.h"
#include "core/western_codec.h"
#include "core/texts.h"
#include "ui/history/history_actions.h"
#include "ui/screens/input_screens.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/screens/screen_list.h"
#include "ui/screens/screen_part.h"
#include "ui/screens/wise_words.h"
#include "ui/sharing/share_actions.h"
#include "ui/widgets/date_picker.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/message_path.h"
#include "ui/widgets/widgets.h"
#include "ui/widgets/window_shape.h"
#include "ui/window/keyboard_actions.h"
#include "ui/window/layout_table.h"
#include "ui/window/screen_switch.h"
#include "ui/window/window_frame.h"

using namespace amorine;

namespace {

const QString kApplicationTitle = FromWestern(WindowTitle());

// Wayland gives a window no shape: there the mask limits input only, so the window is painted
// translucent and only the heart gets colour.
bool PaintsOwnShape() {
  return QGuiApplication::platformName() == QLatin1String("wayland");
}

}  // namespace

TUtama::TUtama(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      paintsOwnShape_(PaintsOwnShape()),
      pictures_(*this, paintsOwnShape_) {
  setObjectName(QStringLiteral("Utama"));
  SetUpLook();
  WireServices();
  CreateHomeScreen();
  CreateTimer();
  FormCreate();
  Timer1->start();
}

void TUtama::SetUpLook() {
  setFixedSize(512, 460);
  setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToColor(kBackgroundPink));
  setPalette(pal);
  InstallAccessibleButtons();
  InstallToolTipLook(font());
  if (paintsOwnShape_) setAttribute(Qt::WA_TranslucentBackground);
}

void TUtama::WireServices() {
  ShowMessage = [this](const QString& caption, const QString& text) {
    ShowMessageBox(caption, text, Qt::PlainText);
  };
  ShowRichMessage = [this](const QString& caption, const QString& text) {
    ShowMessageBox(caption, text, Qt::RichText);
  };
  Terminate = [] { QCoreApplication::quit(); };
  // The parts reach the window's seams through these, so tests that replace a seam reach them all.
  services_.today = [this] { return Today(); };
  services_.now = [this] { return Now(); };
  services_.showMessage = [this](const QString& caption, const QString& text) {
    ShowMessage(caption, text);
  };
  services_.showRichMessage = [this](const QString& caption, const QString& text) {
    ShowRichMessage(caption, text);
  };
  services_.quit = [this] {
    if (Terminate) Terminate();
  };
  services_.minimise = [this] { showMinimized(); };
  services_.revealCredits = [this] {
    if (frmEaster_ == nullptr) return false;
    setEnabled(false);
    frmEaster_->show();
    return true;
  };
  services_.buildScreen = [this](ScreenMode mode) { BuildScreen(mode); };
  services_.busy = [this] { return Busy(); };
  // Only the keys press controls as clicks do, and nothing presses before they are made.
  services_.pressAsClick = [this](QWidget& control) {
    return keys_ != nullptr && keys_->Press(control);
  };
}

// The frame, the toolbar and the saying: all that is painted before the first paint. The input
// screens' parts are made without their controls, which come when the screen is first entered.
void TUtama::CreateHomeScreen() {
  const ControlTable home[] = {{LayoutTable()}, {WiseWords::Rows()}};
  const std::vector<WindowControl> made = CreateControls(home);
  if (paintsOwnShape_) HideOutsideHeart(made);
  parts_.frame = std::make_unique<WindowFrame>(*this, services_);
  parts_.wiseWords = std::make_unique<WiseWords>(*this);
  for (const ScreenEntry& screen : ScreenList()) {
    parts_.screens.push_back(screen.make(*this, services_));
  }
  parts_.personality = dynamic_cast<PersonalityAnalyzer*>(PartOf(ScreenMode::Personality));
  parts_.screenSwitch = std::make_unique<ScreenSwitch>(controls_, *parts_.wiseWords, parts_.screens,
                                                       *this, services_);
  KeepLooksWhileDisabled();
  // The keys, the menus and the history are made by the first input, before it is handled: a
  // window left alone never pays for them.
  QCoreApplication::instance()->installEventFilter(this);
}

// One 25 ms tick drives more than the runs: the frame's hover time-outs and the title's marquee
// count in ticks too, so the timer runs all the time, not only while a run animates.
void TUtama::CreateTimer() {
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTickMilliseconds);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &TUtama::Timer1Timer);
}

TUtama::~TUtama() {
  // Leave the screen while the window is still whole: hiding moves the focus, and the focus
  // handlers use the whole window, which the base destructor no longer is.
  Timer1->stop();
  hide();
  QCoreApplication::instance()->removeEventFilter(this);
}

void TUtama::FormCreate() {
  parts_.wiseWords->ShowFirstSaying();
  // The title is what the task bar and window switcher show for the program; the marquee
  // scrolls it.
  setWindowTitle(kApplicationTitle);
  setMask(BuildWindowRegion());
}

void TUtama::BuildScreen(ScreenMode mode) {
  const ScreenEntry* screen = FindScreen(mode);
  if (screen == nullptr) return;  // the home screen is built with the window
  ScreenPart& part = *PartOf(mode);
  if (part.Built()) return;
  // A screen's own rows, and those both input screens share with the first of them.
  std::vector<ControlTable> tables{{screen->rows(), ControlTable::Owner::Screen, mode}};
  const bool makesInputs = screen->inputs && !parts_.inputs;
  if (makesInputs) tables.push_back({InputScreens::Rows(), ControlTable::Owner::Inputs});
  const std::vector<WindowControl> made = CreateControls(tables);
  PlaceScreenControls(made);
  if (makesInputs) parts_.inputs = std::make_unique<InputScreens>(*this, services_);
  part.Build(parts_.inputs.get());
}

ScreenPart* TUtama::PartOf(ScreenMode mode) const {
  const std::span<const ScreenEntry> list = ScreenList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].mode == mode) return parts_.screens[i].get();
  }
  return nullptr;
}

void TUtama::PlaceScreenControls(std::span<const WindowControl> made) {
  // The rows' stacking order decides, whichever screen was built first. A control made after the
  // window was shown stays hidden until it is shown itself; the screen switch shows and hides the
  // others.
  for (const WindowControl& control : controls_) {
    if (control.row->parent == nullptr) control.widget->raise();
  }
  for (const WindowControl& control : made) {
    if (!SwitchedByScreen(control)) control.widget->show();
    // A two-digit year typed into a date box counts back from the window's today.
    if (auto* picker = qobject_cast<DatePicker*>(control.widget)) picker->Today = services_.today;
  }
  if (paintsOwnShape_) HideOutsideHeart(made);
  ApplyTabOrder();
}

// The keys, the menus on a result and the history, made by the first input.
void TUtama::CreateActions() {
  if (history_ != nullptr) return;
  QCoreApplication::instance()->removeEventFilter(this);
  CreateKeyboardActions();
  // Keeping a result as a picture or a report as text, and the history of results.
  std::vector<const ScreenPart*> shared;
  std::vector<ScreenPart*> recorded;
  for (const ScreenEntry& screen : ScreenList()) {
    if (screen.shared) shared.push_back(PartOf(screen.mode));
    if (screen.recorded) recorded.push_back(PartOf(screen.mode));
  }
  share_ = new ShareActions(this, services_, std::move(shared));
  history_ = new HistoryActions(this, HistoryStoreMade(), services_, recorded);
  // The parts say what happened; the window connects them here and nowhere else.
  for (ScreenPart* screen : recorded) {
    screen->ConnectFinished(
        history_, [history = history_](const SharedResult& result) { history->Record(result); });
  }
  connect(share_, &ShareActions::HistoryAsked, history_, &HistoryActions::Open);
  connect(history_, &HistoryActions::ScreenWanted, this,
          [this](ScreenMode mode) { parts_.screenSwitch->Enter(mode); });
}

// Every key of the table goes to the part that owns its button.
void TUtama::CreateKeyboardActions() {
  keys_ = new KeyboardActions(
      this, services_, [this] { return RunActive(); }, [this](KeyDuty duty) { Act(duty); });
}

void TUtama::Act(KeyDuty duty) {
  ScreenSwitch& toolbar = *parts_.screenSwitch;
  switch (duty) {
    case KeyDuty::PersonalityAnalyzer:
      toolbar.Press(ToolbarButton::PersonalityAnalyzer);
      break;
    case KeyDuty::MatchIndicator:
      toolbar.Press(ToolbarButton::MatchIndicator);
      break;
    case KeyDuty::CoupleGame:
      toolbar.Press(ToolbarButton::CoupleGame);
      break;
    case KeyDuty::WiseWords:
      toolbar.Press(ToolbarButton::WiseWords);
      break;
    case KeyDuty::About:
      toolbar.Press(ToolbarButton::About);
      break;
    case KeyDuty::Heart:
      // Only the heart of the screen on display is shown, so at most one of them is pressed.
      for (const std::unique_ptr<ScreenPart>& screen : parts_.screens) {
        if (screen->PressHeart()) break;
      }
      break;
    case KeyDuty::ChooseBoy:
      parts_.personality->ChooseBoy();
      break;
    case KeyDuty::ChooseGirl:
      parts_.personality->ChooseGirl();
      break;
    case KeyDuty::ClearAll:
      if (parts_.inputs) parts_.inputs->PressClearAll();
      break;
    case KeyDuty::Copy:
      share_->Copy();
      break;
    case KeyDuty::Save:
      share_->Save();
      break;
    case KeyDuty::History:
      history_->Open();
      break;
    case KeyDuty::Minimise:
      parts_.frame->PressMinimise();
      break;
    case KeyDuty::Exit:
      parts_.frame->PressExit();
      break;
    case KeyDuty::ListKeys:
      keys_->ListKeys();
      break;
  }
}

// Made after the first paint, by the history's read or by the screens, whichever comes first:
// finding the data folder is no part of start-up.
HistoryStore& TUtama::HistoryStoreMade() {
  if (!historyStore_) {
    historyStore_ = std::make_unique<HistoryStore>();
    historyStore_->ShowMessage = [this](const QString& text) { ShowMessage(ProgramName(), text); };
    historyStore_->ShowPath = [this](const QString& path) {
      return PathForMessage(path, screen());
    };
  }
  return *historyStore_;
}

void TUtama::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!historyReadPosted_) {
    historyReadPosted_ = true;
    QTimer::singleShot(0, this, [this] { HistoryStoreMade().Load(); });
  }
}

bool TUtama::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // The pointer's first motion over the window, ahead of the click it is about to make.
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
      CreateActions();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

std::vector<WindowControl> TUtama::CreateControls(std::span<const ControlTable> tables) {
  std::vector<WindowControl> wanted;
  for (const ControlTable& table : tables) {
    for (const ControlRow& row : table.rows) {
      wanted.push_back({&row, nullptr, table.owner, table.mode});
    }
  }
  const auto byStack = [](const WindowControl& a, const WindowControl& b) {
    return a.row->stack < b.row->stack;
  };
  // Created in the order they stack, as if every screen's rows were one table.
  std::stable_sort(wanted.begin(), wanted.end(), byStack);
  QHash<QString, QWidget*> created;
  for (WindowControl& control : wanted) {
    const ControlRow& row = *control.row;
    QWidget* parent = row.parent ? created.value(QLatin1String(row.parent)) : this;
    Q_ASSERT(parent);
    control.widget = CreateControl(row, parent, pictures_);
    created.insert(QLatin1String(row.name), control.widget);
  }
  controls_.insert(controls_.end(), wanted.cbegin(), wanted.cend());
  std::stable_sort(controls_.begin(), controls_.end(), byStack);
  return wanted;
}

// The tab order of the controls built so far, those that take the focus in their stacking order;
// applied again as each screen is built, it ends as the whole order.
void TUtama::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (const WindowControl& control : controls_) {
    if (!TakesFocus(*control.row)) continue;
    if (previous) setTabOrder(previous, control.widget);
    previous = control.widget;
  }
}

void TUtama::KeepLooksWhileDisabled() {
  // A run holds the window disabled for a few seconds. It keeps its looks meanwhile rather than
  // greying out the saying, the dates and the progress text.
  QPalette pal = palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colorRole = static_cast<QPalette::ColorRole>(role);
    if (colorRole == QPalette::NoRole) continue;
    pal.setBrush(QPalette::Disabled, colorRole, pal.brush(QPalette::Active, colorRole));
  }
  setPalette(pal);
}

void TUtama::HideOutsideHeart(std::span<const WindowControl> made) {
  for (const WindowControl& control : made) {
    if (!(control.row->flags & kOutsideHeart)) continue;
    if (control.row->kind == ControlKind::PushButton) {
      // The focus target must stay able to take the focus, so it paints nothing instead.
      control.widget->setStyleSheet(
          QStringLiteral("QPushButton { background: transparent; border: none; outline: none; }"));
    } else {
      // The picture stores only hold pictures; hidden they still do.
      control.widget->hide();
    }
  }
}

void TUtama::Timer1Timer() {
  // In this order: the frame's hover time-outs and the title's marquee, then the run, if one
  // animates.
  parts_.frame->HoverTimeOuts();
  parts_.frame->ScrollTitle();
  // The parts stand in the list's order.
  const std::span<const ScreenEntry> list = ScreenList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].runs && parts_.screens[i]->Running()) parts_.screens[i]->Tick();
  }
}

bool TUtama::RunActive() const {
  const std::span<const ScreenEntry> list = ScreenList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].runs && parts_.screens[i]->Running()) return true;
  }
  return false;
}

bool TUtama::Busy() const {
  return RunActive() || (frmEaster_ != nullptr && frmEaster_->isVisible());
}

void TUtama::ShowMessageBox(const QString& caption, const QString& text, Qt::TextFormat format) {
  // A label breaks lines at "\n" only; a carriage return before it would show as a stray mark.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, caption, shown, QMessageBox::Ok, this);
  // Messages quote names and paths as typed, never markup; only the program's own tables are
  // rich text.
  box.setTextFormat(format);
  box.exec();
}

void TUtama::RenderPictures() {
  if (!pictures_.Stale()) return;
  for (PictureBox* box : findChildren<PictureBox*>()) {
    if (!box->PictureName().isEmpty()) pictures_.Render(box, box->PictureName());
  }
}

void TUtama::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Pictures are rendered for the pixel density of the screen the window is on.
  RenderPictures();
  if (QWindow* window = windowHandle()) {
    connect(window, &QWindow::screenChanged, this, &TUtama::RenderPictures, Qt::UniqueConnection);
  }
}

void TUtama::CentreOnScreen() {
  const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!where) return;
  move(CentredPosition(where->availableGeometry(), size()));
}
