// Construction of the main window: the controls from the layout table, then start-up.
#include "main_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "about_text.h"
#include "date_picker.h"
#include "fonts.h"
#include "keyboard_actions.h"
#include "layout_table.h"
#include "pictures.h"
#include "share_actions.h"
#include "western_text.h"
#include "window_shape.h"

using namespace amorine;

namespace {

const QString kApplicationTitle = QStringLiteral("Kalandra Amorine 2.5 - by Tarvenko - ");

QColor ToColor(Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

void SetColor(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
  if (!rgb.set) return;
  QPalette pal = widget->palette();
  pal.setColor(role, ToColor(rgb));
  widget->setPalette(pal);
}

// Fills the edit-like controls with their field colour and gives them their text colour.
void SetFieldColors(QWidget* widget, const ControlSpec& row) {
  SetColor(widget, QPalette::Base, row.paper);
  SetColor(widget, QPalette::Text, row.ink);
  SetColor(widget, QPalette::Window, row.paper);
}

PanelBevel OuterBevel(unsigned flags) {
  if (flags & kRaised) return PanelBevel::Raised;
  if (flags & kLowered) return PanelBevel::Lowered;
  return PanelBevel::None;
}

PanelBevel InnerBevel(unsigned flags) {
  if (flags & kInnerRaised) return PanelBevel::Raised;
  if (flags & kInnerLowered) return PanelBevel::Lowered;
  return PanelBevel::None;
}

// Leaves out every pixel that has the colour of the bottom-left pixel, so the panel shows
// through the picture's ground.
QPixmap KeyOutGround(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return pixmap;
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == key) line[x] = 0;
    }
  }
  QPixmap keyed = QPixmap::fromImage(image);
  keyed.setDevicePixelRatio(pixmap.devicePixelRatio());
  return keyed;
}

// Only the heart keeps its colour; everything around it becomes transparent.
QPixmap ClipToHeart(const QPixmap& pixmap) {
  QPixmap clipped(pixmap.size());
  clipped.setDevicePixelRatio(pixmap.devicePixelRatio());
  clipped.fill(Qt::transparent);
  QPainter painter(&clipped);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipPath(HeartPath());
  painter.drawPixmap(0, 0, pixmap);
  return clipped;
}

}  // namespace

TUtama::TUtama(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Utama"));
  setFixedSize(512, 460);
  setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToColor(kBackgroundPink));
  setPalette(pal);

  ShowMessage = [this](const QString& caption, const QString& text) {
    ShowMessageBox(caption, text);
  };
  Terminate = [] { QCoreApplication::quit(); };
  InstallAccessibleButtons();
  InstallToolTipLook(font());
  moveBySystem_ = QGuiApplication::platformName() == QLatin1String("wayland");
  // Wayland gives a window no shape: there the mask limits input only, so the window is painted
  // translucent and only the heart gets colour.
  paintsOwnShape_ = moveBySystem_;
  if (paintsOwnShape_) setAttribute(Qt::WA_TranslucentBackground);

  CreateControls();
  BindControls();
  if (paintsOwnShape_) HideOutsideHeart();
  ApplyTabOrder();
  FillAboutTexts();
  WireFrame();
  WireToolbar();
  WireMatchScreen();
  WirePersonalityScreen();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(25);
  Timer1->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &TUtama::Timer1Timer);

  FormCreate();
  Timer1->start();

  // Every action from the keyboard, and keeping a result as a picture or a report as text.
  new KeyboardActions(this);
  new ShareActions(this);
}

TUtama::~TUtama() {
  // Leave the screen while the window is still whole: hiding moves the focus, and the focus
  // handlers use the whole window, which the base destructor no longer is.
  Timer1->stop();
  hide();
}

void TUtama::FormCreate() {
  state_.Dragging = false;
  SeedRandom();
  state_.WiseIndex = RandomWiseIndex();
  ui_.lblWise->setText(WiseWord(static_cast<quint32>(state_.WiseIndex)));
  state_.MinHoverTicks = 0;
  state_.ExitHoverTicks = 0;
  state_.TitleTick = 0;
  state_.ScreenMode = 0;
  state_.MatchAnimating = false;
  state_.ReportAnimating = false;
  // The title is what the task bar and window switcher show for the program; the marquee
  // scrolls it.
  setWindowTitle(kApplicationTitle);
  state_.WindowRegion = BuildWindowRegion();
  setMask(state_.WindowRegion);
  // The controls already stand at their working places: the layout table gives those.
  ShowScreen(0);
}

void TUtama::CreateControls() {
  QHash<QString, QWidget*> created;
  for (const ControlSpec& row : LayoutTable()) {
    QWidget* parent = row.parent ? created.value(QLatin1String(row.parent)) : this;
    Q_ASSERT(parent);
    created.insert(QLatin1String(row.name), CreateControl(row, parent));
  }
  lblMinRest_ = created.value(QStringLiteral("lblMin"))->pos();
  lblExitRest_ = created.value(QStringLiteral("lblExit"))->pos();
}

QWidget* TUtama::CreateControl(const ControlSpec& row, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (row.kind) {
    case ControlKind::Picture: {
      auto* picture = new PictureBox(parent);
      picture->SetStretched(row.flags & kStretched);
      picture->SetKeyed(row.flags & kKeyed);
      widget = picture;
      break;
    }
    case ControlKind::Label: {
      auto* label = new TextLabel(parent);
      label->setText(QString::fromUtf8(row.text));
      Qt::Alignment align = Qt::AlignTop;
      align |= (row.flags & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft;
      label->setAlignment(align);
      label->setWordWrap(row.flags & kWrapped);
      if (row.ink.set) label->SetFontColor(ToColor(row.ink));
      if (row.paper.set) label->SetFillColor(ToColor(row.paper));
      if (row.halo.set) label->SetHaloColor(ToColor(row.halo));
      widget = label;
      break;
    }
    case ControlKind::BevelBox:
    case ControlKind::BevelLine:
      widget = new Bevel(row.kind == ControlKind::BevelBox ? Bevel::Shape::Box : Bevel::Shape::Line,
                         (row.flags & kRaised) ? BevelStyle::Raised : BevelStyle::Lowered, parent);
      break;
    case ControlKind::Rect:
    case ControlKind::RoundRect:
      widget = new ShapeBox(row.kind == ControlKind::RoundRect, ToColor(row.paper),
                            ToColor(row.ink), row.extra, parent);
      break;
    case ControlKind::Panel:
      widget = new Panel(OuterBevel(row.flags), InnerBevel(row.flags), ToColor(row.paper), parent);
      break;
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      edit->setMaxLength(row.extra);
      // Names reach the engine as Western single-byte text; the box takes only what fits.
      edit->setValidator(new WesternNameValidator(edit));
      SetFieldColors(edit, row);
      widget = edit;
      break;
    }
    case ControlKind::DateShort:
    case ControlKind::DateLong: {
      auto* picker = new DatePicker(
          row.kind == ControlKind::DateShort ? DateStyle::Short : DateStyle::Long, parent);
      SetFieldColors(picker, row);
      widget = picker;
      break;
    }
    case ControlKind::TextPane: {
      auto* pane = new TextPane(parent);
      SetFieldColors(pane, row);
      widget = pane;
      break;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      widget = button;
      break;
    }
  }
  widget->setObjectName(QLatin1String(row.name));
  widget->setGeometry(row.x, row.y, row.width, row.height);
  if (row.font.face) {
    widget->setFont(LayoutFont(QLatin1String(row.font.face), row.font.pixelSize, row.font.bold,
                               row.font.italic));
  }
  const QString hint = QString::fromUtf8(row.hint);
  if (!hint.isEmpty()) widget->setToolTip(hint);
  // A screen reader announces a control by its own name, else its hint, else its caption. A
  // label's caption is left to its accessible interface, which reads it as it is now rather than
  // as it was when the label was made.
  QString accessibleName = row.accessibleName ? QString::fromUtf8(row.accessibleName) : hint;
  if (accessibleName.trimmed().isEmpty() && row.kind != ControlKind::Label) {
    accessibleName = QString::fromUtf8(row.text);
  }
  if (!accessibleName.trimmed().isEmpty()) widget->setAccessibleName(accessibleName.trimmed());
  if (row.picture) RenderPicture(static_cast<PictureBox*>(widget), QLatin1String(row.picture));
  return widget;
}

void TUtama::BindControls() {
  const auto bind = [this](auto*& slot, const char* name) {
    using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
    slot = findChild<Widget*>(QLatin1String(name));
    if (!slot) qFatal("The main window has no control %s", name);
  };
#define AMORINE_BIND(name) bind(ui_.name, #name)
  AMORINE_BIND(imgBelakang);
  AMORINE_BIND(imgMin);
  AMORINE_BIND(imgExit);
  AMORINE_BIND(lblMin);
  AMORINE_BIND(lblExit);
  AMORINE_BIND(imgTombol1);
  AMORINE_BIND(imgTombol2);
  AMORINE_BIND(imgTombol3);
  AMORINE_BIND(imgTombol4);
  AMORINE_BIND(imgTombol5);
  AMORINE_BIND(lblWise);
  AMORINE_BIND(imgMinExit_a);
  AMORINE_BIND(imgMinExit_b);
  AMORINE_BIND(imgTombol1a);
  AMORINE_BIND(imgTombol1b);
  AMORINE_BIND(imgTombol2a);
  AMORINE_BIND(imgTombol2b);
  AMORINE_BIND(imgTombol3a);
  AMORINE_BIND(imgTombol3b);
  AMORINE_BIND(imgTombol4a);
  AMORINE_BIND(imgTombol4b);
  AMORINE_BIND(imgTombol5a);
  AMORINE_BIND(imgTombol5b);
  AMORINE_BIND(imgHeart1);
  AMORINE_BIND(imgHeart2);
  AMORINE_BIND(btnCadangan);
  AMORINE_BIND(bvlGaris);
  AMORINE_BIND(imgPita);
  AMORINE_BIND(lblKhusus);
  AMORINE_BIND(bvlClear);
  AMORINE_BIND(lblClear);
  AMORINE_BIND(byg1a);
  AMORINE_BIND(byg1b);
  AMORINE_BIND(byg2a);
  AMORINE_BIND(byg2b);
  AMORINE_BIND(blk1a);
  AMORINE_BIND(blk1b);
  AMORINE_BIND(blk2a);
  AMORINE_BIND(blk2b);
  AMORINE_BIND(txtNama1a);
  AMORINE_BIND(txtNama1b);
  AMORINE_BIND(txtNama2a);
  AMORINE_BIND(txtNama2b);
  AMORINE_BIND(lblNama1);
  AMORINE_BIND(lblNama2);
  AMORINE_BIND(lblBday);
  AMORINE_BIND(tglLahir1);
  AMORINE_BIND(tglLahir2);
  AMORINE_BIND(imgMale);
  AMORINE_BIND(imgFemale);
  AMORINE_BIND(imgHeart);
  AMORINE_BIND(lblHasil);
  AMORINE_BIND(lblPersen);
  AMORINE_BIND(lblBoy);
  AMORINE_BIND(lblGirl);
  AMORINE_BIND(shpTampilan);
  AMORINE_BIND(bygFullName);
  AMORINE_BIND(blkFullName);
  AMORINE_BIND(lblFullName);
  AMORINE_BIND(bygNickName);
  AMORINE_BIND(blkNickName);
  AMORINE_BIND(lblNickName);
  AMORINE_BIND(lblBirthday);
  AMORINE_BIND(txtFullName);
  AMORINE_BIND(txtNickName);
  AMORINE_BIND(dtpBirthday);
  AMORINE_BIND(bvlCowok);
  AMORINE_BIND(bvlCewek);
  AMORINE_BIND(imgCowok);
  AMORINE_BIND(imgCewek);
  AMORINE_BIND(imgTunggal);
  AMORINE_BIND(indikatorDasar);
  AMORINE_BIND(indikator);
  AMORINE_BIND(lblGenerate);
  AMORINE_BIND(lblZodiak);
  AMORINE_BIND(bygPersonal);
  AMORINE_BIND(blkPersonal);
  AMORINE_BIND(lblKepribadian);
  AMORINE_BIND(lblHariIni);
  AMORINE_BIND(txtZod);
  AMORINE_BIND(txtHariIni);
  AMORINE_BIND(bygAbout);
  AMORINE_BIND(pAbout);
  AMORINE_BIND(lblKalandra);
  AMORINE_BIND(lblPellum);
  AMORINE_BIND(txtAbout);
#undef AMORINE_BIND
  static constexpr std::array<const char*, 9> kBars{
      "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8", "Shape9"};
  static constexpr std::array<const char*, 9> kLetters{
      "lblMusik",      "lblPergaulan", "lblKedewasaan", "lblKecerdasan", "lblHobi",
      "lblLingkungan", "lblKesabaran", "lblEmosi",      "lblKeterbukaan"};
  for (std::size_t i = 0; i < kBars.size(); ++i) {
    bind(ui_.bars[i], kBars[i]);
    bind(ui_.letters[i], kLetters[i]);
  }
}

void TUtama::ApplyTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name : TabOrder()) {
    auto* widget = findChild<QWidget*>(QLatin1String(name));
    Q_ASSERT(widget);
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

void TUtama::RenderPicture(PictureBox* box, const QString& name) {
  const qreal dpr = devicePixelRatioF();
  if (dpr != pictureDpr_) {
    pictureCache_.clear();
    pictureDpr_ = dpr;
  }
  const QString key = QStringLiteral("%1/%2/%3/%4x%5")
                          .arg(name)
                          .arg(box->Keyed())
                          .arg(box->Stretched())
                          .arg(box->width())
                          .arg(box->height());
  auto found = pictureCache_.constFind(key);
  if (found == pictureCache_.constEnd()) {
    QPixmap pixmap = LoadPicture(name, dpr);
    if (box->Stretched() && !pixmap.isNull()) {
      pixmap = pixmap.scaled((QSizeF(box->size()) * dpr).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
      pixmap.setDevicePixelRatio(dpr);
    }
    if (box->Keyed()) pixmap = KeyOutGround(pixmap);
    if (paintsOwnShape_ && name == QLatin1String("background")) pixmap = ClipToHeart(pixmap);
    found = pictureCache_.insert(key, pixmap);
  }
  box->SetPicture(name, *found);
}

void TUtama::HideOutsideHeart() {
  // The picture stores only hold pictures; hidden they still do.
  for (PictureBox* store :
       {ui_.imgMinExit_a, ui_.imgMinExit_b, ui_.imgTombol1a, ui_.imgTombol1b, ui_.imgTombol2a,
        ui_.imgTombol2b, ui_.imgTombol3a, ui_.imgTombol3b, ui_.imgTombol4a, ui_.imgTombol4b,
        ui_.imgTombol5a, ui_.imgTombol5b, ui_.imgHeart1, ui_.imgHeart2}) {
    store->hide();
  }
  // The focus target must stay able to take the focus, so it paints nothing instead.
  ui_.btnCadangan->setStyleSheet(
      QStringLiteral("QPushButton { background: transparent; border: none; outline: none; }"));
}

void TUtama::RenderPictures() {
  if (devicePixelRatioF() == pictureDpr_) return;
  for (PictureBox* box : findChildren<PictureBox*>()) {
    if (!box->PictureName().isEmpty()) RenderPicture(box, box->PictureName());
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
