// Controls made from the rows of a layout table, and the pictures they show.
#include "ui/widgets/control_factory.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "ui/widgets/date_picker.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/western_text.h"
#include "ui/widgets/widgets.h"
#include "ui/widgets/window_shape.h"

namespace amorine {
namespace {

void SetColor(QWidget* widget, QPalette::ColorRole role, Rgb rgb) {
  if (!rgb.set) return;
  QPalette pal = widget->palette();
  pal.setColor(role, ToColor(rgb));
  widget->setPalette(pal);
}

// Fills the edit-like controls with their field colour and gives them their text colour.
void SetFieldColors(QWidget* widget, const ControlRow& row) {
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

QWidget* CreateControl(const ControlRow& row, QWidget* parent, PictureCache& pictures) {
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
      label->setText(FromWesternBytes(row.text));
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
      FilterWesternNames(edit);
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
  widget->setGeometry(row.box.x, row.box.y, row.box.width, row.box.height);
  if (row.font.face) {
    widget->setFont(LayoutFont(QLatin1String(row.font.face), row.font.pixelSize, row.font.bold,
                               row.font.italic));
  }
  const QString hint = FromWesternBytes(row.hint);
  if (!hint.isEmpty()) widget->setToolTip(hint);
  // A screen reader announces a control by its own name, else its hint, else its caption. A
  // label's caption is left to its accessible interface, which reads it as it is now rather than
  // as it was when the label was made.
  QString accessibleName = row.accessibleName ? FromWesternBytes(row.accessibleName) : hint;
  if (accessibleName.trimmed().isEmpty() && row.kind != ControlKind::Label) {
    accessibleName = FromWesternBytes(row.text);
  }
  if (!accessibleName.trimmed().isEmpty()) widget->setAccessibleName(accessibleName.trimmed());
  if (row.picture) pictures.Render(static_cast<PictureBox*>(widget), QLatin1String(row.picture));
  return widget;
}

std::vector<QWidget*> CreateControls(std::span<const ControlRow> rows, QWidget& window,
                                     PictureCache& pictures) {
  QHash<QString, QWidget*> made;
  std::vector<QWidget*> controls;
  controls.reserve(rows.size());
  for (const ControlRow& row : rows) {
    QWidget* parent = row.parent ? made.value(QLatin1String(row.parent)) : &window;
    Q_ASSERT(parent);
    controls.push_back(CreateControl(row, parent, pictures));
    made.insert(QLatin1String(row.name), controls.back());
  }
  return controls;
}

void PictureCache::Render(PictureBox* box, const QString& name) {
  const qreal dpr = window_.devicePixelRatioF();
  if (dpr != dpr_) {
    cache_.clear();
    dpr_ = dpr;
  }
  const QString key = QStringLiteral("%1/%2/%3/%4x%5")
                          .arg(name)
                          .arg(box->Keyed())
                          .arg(box->Stretched())
                          .arg(box->width())
                          .arg(box->height());
  auto found = cache_.constFind(key);
  if (found == cache_.constEnd()) {
    QPixmap pixmap = LoadPicture(name, dpr);
    if (box->Stretched() && !pixmap.isNull()) {
      pixmap = pixmap.scaled((QSizeF(box->size()) * dpr).toSize(), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
      pixmap.setDevicePixelRatio(dpr);
    }
    if (box->Keyed()) pixmap = KeyOutGround(pixmap);
    if (clipBackground_ && name == QLatin1String("background")) pixmap = ClipToHeart(pixmap);
    found = cache_.insert(key, pixmap);
  }
  box->SetPicture(name, *found);
}

}  // namespace amorine
