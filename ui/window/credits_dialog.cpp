#include "ui/window/credits_dialog.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/program_texts.h"
#include "core/western_codec.h"
#include "ui/widgets/fonts.h"

namespace {

constexpr int kClientWidth = 257;
constexpr int kClientHeight = 171;
// Room kept free at each side of a one-line caption, so no letter touches the dialog's edge.
constexpr qreal kSideRoom = 2;

struct LabelRow {
  const char* name;
  int top;
  int height;
  const char* text;
  const char* face;
  int pixelSize;
  bool bold;
  bool italic;
  bool wrapped;
  QColor colour;
};

// Whether one line of `text`, centred in `width` by its advance, keeps all its ink (an italic's
// overhang included) and the side room inside.
bool FitsWidth(const QFont& font, const QString& text, qreal width) {
  const QFontMetricsF metrics(font);
  const qreal left = (width - metrics.horizontalAdvance(text)) / 2;
  const QRectF ink = metrics.boundingRect(text);
  return left >= kSideRoom && left + ink.left() >= kSideRoom &&
         left + ink.right() <= width - kSideRoom;
}

// A caption wider than the dialog is shrunk a pixel at a time until it fits, rather than cut at
// both sides; one that fits keeps its size.
QFont FittedFont(QFont font, const QString& text, qreal width) {
  while (font.pixelSize() > 6 && !FitsWidth(font, text, width)) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

// Each caption in its face, fitted when the dialog is first shown: measuring loads the faces,
// which start-up need not pay for a dialog that may never be shown.
QLabel* MakeLabel(QWidget* parent, const LabelRow& row) {
  auto* label = new QLabel(amorine::FromWestern(row.text), parent);
  label->setObjectName(QString::fromLatin1(row.name));
  label->setGeometry(0, row.top, kClientWidth, row.height);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(row.wrapped);
  label->setFont(
      amorine::LayoutFont(QString::fromLatin1(row.face), row.pixelSize, row.bold, row.italic));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, row.colour);
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  return label;
}

}  // namespace

TfrmEaster::TfrmEaster(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmEaster"));
  setWindowTitle(amorine::FromWestern(amorine::ProgramText(amorine::TextId::kCreditsTitle)));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(amorine::LayoutFont(QStringLiteral("MS Sans Serif"), 11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(67, 35, 67));
  setPalette(palette);
  setAutoFillBackground(true);

  // clang-format off
  const LabelRow rows[] = {
    // name      top  height  text                                      face               px  bold   italic wrapped colour
    {"Label1",   8,   33,     amorine::kCreditsLines[0], "Verdana",         27, true,  false, false,  {236, 236, 251}},
    {"Label2",   48,  17,     amorine::kCreditsLines[1], "MS Sans Serif",   13, true,  false, false,  {138, 247, 201}},
    {"Label3",   72,  41,     amorine::kCreditsLines[2], "Times New Roman", 37, true,  true,  false,  {250, 135, 218}},
    {"Label4",   112, 25,     amorine::kCreditsLines[3], "Times New Roman", 27, true,  false, false,  {132, 186, 253}},
    {"Label5",   152, 25,     amorine::kCreditsLines[4], "Arial",           12, false, false, true,   {239, 194, 146}},
  };
  // clang-format on
  Label1 = MakeLabel(this, rows[0]);
  Label2 = MakeLabel(this, rows[1]);
  Label3 = MakeLabel(this, rows[2]);
  Label4 = MakeLabel(this, rows[3]);
  Label5 = MakeLabel(this, rows[4]);
}

void TfrmEaster::FormClose() {
  if (mainWindow_) mainWindow_->setEnabled(true);
}

void TfrmEaster::reject() {
  FormClose();
  QDialog::reject();
}

void TfrmEaster::showEvent(QShowEvent* event) {
  // Before the dialog is first painted: one-line captions fitted to its width.
  if (!fitted_) {
    fitted_ = true;
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) {
      if (!label->wordWrap())
        label->setFont(FittedFont(label->font(), label->text(), kClientWidth));
    }
  }
  const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    QRect box = frameGeometry();
    box.moveCenter(screen->availableGeometry().center());
    move(box.topLeft());
  }
  QDialog::showEvent(event);
}
