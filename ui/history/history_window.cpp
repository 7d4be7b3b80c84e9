#include "ui/history/history_window.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QScreen>
#include <QDir>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/engine_date.h"
#include "core/history_file.h"
#include "core/program_texts.h"
#include "core/texts.h"
#include "core/western_codec.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qt_colours.h"
#include "ui/widgets/text_label.h"
#include "ui/widgets/text_pane.h"

namespace amorine {
namespace {

QString Text(TextId id) {
  return FromWestern(ProgramText(id));
}
const QString kEmptyText = QStringLiteral(
    "Belum ada hasil.\nHasil Match Indicator dan Personality Analyzer\nmuncul di sini.");
const QString kNoBestMatch =
    QStringLiteral("Cocokkan satu nama dengan beberapa orang: yang tertinggi muncul di sini.");
const QString kRowHelp = QStringLiteral("Enter menampilkannya lagi, Delete menghapusnya.");

// Layout, in logical pixels.
constexpr int kHeaderHeight = 70;
constexpr int kRowHeight = 66;
constexpr int kCardInset = 3;
constexpr int kTextLeft = 50;

const QColor kInk = ToColor(kDeepRose);
const QColor kCardPaper(255, 226, 245);
const QColor kQuietInk(150, 70, 125);

// The window's pinks on every control; the desktop's grey ones look foreign on them.
constexpr const char* kStyle = R"(
QPushButton {
  color: #7a0f58; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff2fb,
  stop:1 #fdace4); border: 2px solid #7a0f58; border-radius: 13px; padding: 3px 16px;
  min-height: 20px;
}
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,
  stop:1 #fec2ee); }
QPushButton:pressed { background: #fe81e8; }
QPushButton:focus { border-color: #000080; }
QPushButton:disabled { color: #c27fae; border-color: #dc9cc9; background: #fcd6f0; }
QRadioButton {
  color: #7a0f58; background: #fde6f6; border: 2px solid #c25a9f; border-radius: 10px;
  padding: 2px 14px; spacing: 0px;
}
QRadioButton:checked { color: #ffffff; background: #c2187f; border-color: #7a0f58; }
QRadioButton:focus { border-color: #000080; }
QRadioButton::indicator { width: 0px; height: 0px; border: none; image: none; }
QCheckBox { color: #000080; spacing: 6px; }
QListView {
  background: #fff1fa; border: 2px solid #7a0f58; border-radius: 10px; padding: 3px;
  outline: none;
}
QListView:focus { border-color: #000080; }
QScrollBar::handle:vertical { min-height: 16px; }
)";

// The heart of the window's pictures, drawn into `box` at any size.
void DrawHeart(QPainter& painter, const QRectF& box) {
  // The outline of the heart picture, whose shape spans x 5..49 and y 7..48.
  QPainterPath heart;
  heart.moveTo(27, 16.84);
  heart.cubicTo(27, 10.69, 21.72, 7, 16, 7);
  heart.cubicTo(9.4, 7, 5, 11.92, 5, 18.89);
  heart.cubicTo(5, 28.32, 14.68, 35.7, 27, 48);
  heart.cubicTo(39.32, 35.7, 49, 28.32, 49, 18.89);
  heart.cubicTo(49, 11.92, 44.6, 7, 38, 7);
  heart.cubicTo(32.28, 7, 27, 10.69, 27, 16.84);
  heart.closeSubpath();
  QTransform toBox;
  toBox.translate(box.left(), box.top());
  toBox.scale(box.width() / 44, box.height() / 41);
  toBox.translate(-5, -7);

  painter.save();
  painter.setTransform(toBox, true);
  QRadialGradient fill(20.4, 19.3, 35.2, 18.2, 16.0);
  fill.setColorAt(0, QColor(255, 214, 218));
  fill.setColorAt(0.45, QColor(242, 40, 63));
  fill.setColorAt(1, QColor(160, 0, 25));
  painter.setPen(QPen(QColor(122, 0, 18), 1.2));
  painter.setBrush(fill);
  painter.drawPath(heart);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 190));
  painter.translate(16.9, 15.2);
  painter.rotate(-35);
  painter.drawEllipse(QPointF(0, 0), 5.7, 3.7);
  painter.restore();
}

QString RunTime(const QDateTime& when) {
  const QTime time = when.time();
  return FromWestern(RunTimeOf(EngineDate(when.date()), time.hour(), time.minute()));
}

QString PersonLine(const HistoryPerson& person) {
  return person.fullName + QStringLiteral(" (") + person.signCaption + QLatin1Char(')');
}

// The first line of a row, as the list shows it.
QString TitleText(const HistoryEntry& entry) {
  if (const MatchRun* match = entry.Match()) {
    return match->man.nickName + QStringLiteral(" & ") + match->woman.nickName +
           QStringLiteral(" \u00b7 ") + PercentText(*match);
  }
  return entry.Report()->person.nickName + QStringLiteral(" \u00b7 ") +
         Text(TextId::kHistoryReport);
}

QString DetailText(const HistoryEntry& entry) {
  if (const MatchRun* match = entry.Match()) {
    return PersonLine(match->man) + QStringLiteral("  &  ") + PersonLine(match->woman);
  }
  return PersonLine(entry.Report()->person);
}

// What a screen reader says for a row: the same as the row shows, in sentences.
QString SpokenText(const HistoryEntry& entry) {
  const auto person = [](const HistoryPerson& p) {
    return p.fullName + QStringLiteral(", ") + p.signCaption;
  };
  if (const MatchRun* match = entry.Match()) {
    return QStringLiteral("%1 & %2, %3. %4, dan %5. %6.")
        .arg(match->man.nickName, match->woman.nickName, PercentText(*match), person(match->man),
             person(match->woman), RunTime(entry.when));
  }
  const ReportRun& report = *entry.Report();
  return QStringLiteral("%1, %2. %3. %4.")
      .arg(report.person.nickName, Text(TextId::kHistoryReport), person(report.person),
           RunTime(entry.when));
}

}  // namespace

// The entries in the order chosen, copied so that the list never points into a history that
// has changed under it.
class HistoryListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Set(const std::vector<const HistoryEntry*>& entries) {
    beginResetModel();
    rows_.clear();
    for (const HistoryEntry* entry : entries) rows_.push_back(*entry);
    endResetModel();
  }

  const HistoryEntry* Entry(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)]
                                                            : nullptr;
  }

  int RowOf(const QString& id) const {
    for (std::size_t n = 0; n < rows_.size(); ++n) {
      if (rows_[n].id == id) return static_cast<int>(n);
    }
    return -1;
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const HistoryEntry* entry = Entry(index.row());
    if (entry == nullptr) return {};
    switch (role) {
      case Qt::DisplayRole:
        return TitleText(*entry);
      case Qt::AccessibleTextRole:
        return SpokenText(*entry);
      case Qt::AccessibleDescriptionRole:
        return kRowHelp;
      default:
        return {};
    }
  }

 private:
  std::vector<HistoryEntry> rows_;
};

namespace {

// One row: a card with the heart (a match) or the boy or girl (a report), the names and the
// percentage in the window's colours, and the full names, signs and date in smaller type below.
class HistoryRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    return {option.rect.width(), kRowHeight};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto* model = static_cast<const HistoryListModel*>(index.model());
    const HistoryEntry* entry = model->Entry(index.row());
    if (entry == nullptr) return;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool focused = selected && option.state.testFlag(QStyle::State_HasFocus);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QRectF card =
        QRectF(option.rect).adjusted(kCardInset, kCardInset, -kCardInset, -kCardInset);
    if (selected) {
      QLinearGradient paper(card.topLeft(), card.bottomLeft());
      paper.setColorAt(0, QColor(255, 190, 240));
      paper.setColorAt(1, ToColor(kAccentPink));
      painter->setBrush(paper);
      painter->setPen(QPen(focused ? ToColor(kNavy) : kInk, 2));
    } else {
      painter->setBrush(kCardPaper);
      painter->setPen(QPen(ToColor(kFieldPink), 1));
    }
    painter->drawRoundedRect(card.adjusted(1, 1, -1, -1), 9, 9);

    const qreal middle = card.center().y();
    if (const MatchRun* match = entry->Match()) {
      DrawHeart(*painter, QRectF(card.left() + 9, middle - 14, 30, 28));
      PaintTitle(*painter, card,
                 {{match->man.nickName, ToColor(kNavy)},
                  {QStringLiteral(" & "), kInk},
                  {match->woman.nickName, ToColor(kMaroon)},
                  {QStringLiteral("  \u00b7  "), kInk},
                  {PercentText(*match), ToColor(kPurple)}});
    } else {
      const ReportRun& report = *entry->Report();
      const QPixmap picture =
          LoadPicture(report.isBoy ? QStringLiteral("male") : QStringLiteral("female"),
                      painter->device()->devicePixelRatioF());
      const QSizeF size(24, 30);
      painter->drawPixmap(QRectF(QPointF(card.left() + 12, middle - size.height() / 2), size),
                          picture, QRectF(picture.rect()));
      PaintTitle(*painter, card,
                 {{report.person.nickName, report.isBoy ? ToColor(kNavy) : ToColor(kMaroon)},
                  {QStringLiteral("  \u00b7  "), kInk},
                  {Text(TextId::kHistoryReport), ToColor(kPurple)}});
    }
    const qreal left = card.left() + kTextLeft;
    const qreal width = card.right() - 10 - left;
    PaintLine(*painter, QRectF(left, card.top() + 26, width, 16), DetailText(*entry),
              LayoutFont(QStringLiteral("Arial"), 12), ToColor(kNavy));
    PaintLine(*painter, QRectF(left, card.top() + 41, width, 15), RunTime(entry->when),
              LayoutFont(QStringLiteral("Arial"), 11, false, true), kQuietInk);
    painter->restore();
  }

 private:
  struct Part {
    QString text;
    QColor colour;
  };

  // The names and the figure in their colours, in a smaller size where they would not fit.
  static void PaintTitle(QPainter& painter, const QRectF& card, const std::vector<Part>& parts) {
    const QRectF box(card.left() + kTextLeft, card.top() + 4, card.width() - kTextLeft - 10, 22);
    QString whole;
    for (const Part& part : parts) whole += part.text;
    QFont font = LayoutFont(QStringLiteral("Times New Roman"), 18, true);
    while (font.pixelSize() > 12 && QFontMetricsF(font).horizontalAdvance(whole) > box.width()) {
      font.setPixelSize(font.pixelSize() - 1);
    }
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    if (metrics.horizontalAdvance(whole) > box.width()) {
      painter.setPen(ToColor(kNavy));
      painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(whole, Qt::ElideRight, box.width()));
      return;
    }
    qreal x = box.left();
    for (const Part& part : parts) {
      painter.setPen(part.colour);
      const qreal advance = metrics.horizontalAdvance(part.text);
      painter.drawText(QRectF(x, box.top(), advance + 2, box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, part.text);
      x += advance;
    }
  }

  static void PaintLine(QPainter& painter, const QRectF& box, const QString& text,
                        const QFont& font, const QColor& colour) {
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
  }
};

// The list, which says what will come into it while it is empty.
class HistoryList : public QListView {
 public:
  using QListView::QListView;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QListView::paintEvent(event);
    if (model() == nullptr || model()->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(viewport()->rect()).adjusted(24, 0, -24, 0);
    DrawHeart(painter, QRectF(area.center().x() - 22, area.center().y() - 64, 44, 41));
    painter.setFont(LayoutFont(QStringLiteral("Times New Roman"), 15, false, true));
    painter.setPen(kQuietInk);
    const QRectF below(area.left(), area.center().y() - 14, area.width(), area.height() / 2);
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kEmptyText);
  }
};

// The best-match line with a small heart before it.
class BestMatchLabel : public QLabel {
 public:
  explicit BestMatchLabel(QWidget* parent) : QLabel(parent) {
    // The names in it are as typed, or as a file held them.
    setTextFormat(Qt::PlainText);
    setIndent(26);
    setMinimumHeight(24);
    setWordWrap(true);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawHeart(painter, QRectF(2, height() / 2.0 - 8, 18, 16.8));
  }
};

QPushButton* MakeButton(const char* name, const QString& text, const QString& description,
                        QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleDescription(description);
  button->setFont(LayoutFont(QStringLiteral("Arial"), 13, true));
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QRadioButton* MakeChoice(const char* name, const QString& text, QWidget* parent) {
  auto* choice = new QRadioButton(text, parent);
  choice->setObjectName(QLatin1String(name));
  choice->setFont(LayoutFont(QStringLiteral("Arial"), 12, true));
  choice->setCursor(Qt::PointingHandCursor);
  return choice;
}

// What ticking and unticking the box do, and where.
QString KeepingDescription(const QString& path) {
  const QString off = QStringLiteral("Tanpa centang, riwayat hilang ketika program ditutup.");
  if (path.isEmpty()) {
    return off + QStringLiteral(" Riwayat tidak dapat disimpan: folder datanya tidak diketahui.");
  }
  return off + QStringLiteral(
                   " Dengan centang, riwayat disimpan di %1. Menghapus centang menghapus berkas "
                   "itu; salinan yang pernah disisihkan (riwayat-disisihkan-….json) tetap ada "
                   "di folder yang sama sampai kamu menghapusnya sendiri.")
                   .arg(QDir::toNativeSeparators(path));
}

bool AskInABox(QWidget* parent, const QString& caption, const QString& question) {
  QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QStringLiteral("Ya"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QStringLiteral("Tidak"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace

HistoryWindow::HistoryWindow(HistoryStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), store_(store) {
  SetUpLook();
  QVBoxLayout& column = CreateColumn();
  CreateOrderChoice(column);
  CreateList(column);
  CreateBestMatchLine(column);
  CreateButtons(column);
  CreateKeepingBox(column);
  ConnectActions();
  ApplyTabOrder();
  // What another copy of the program kept meanwhile is listed too.
  store_.Load();
  Refresh();
}

void HistoryWindow::SetUpLook() {
  setObjectName(QStringLiteral("frmRiwayat"));
  setWindowTitle(QStringLiteral("Riwayat - Kalandra Amorine 2.5"));
  setFont(LayoutFont(QStringLiteral("Arial"), 12));
  // The list scrolls with the text panes' pink bar.
  setStyleSheet(PaneScrollBarStyle() + QLatin1String(kStyle));
  resize(470, 600);
  setMinimumSize(400, 430);
}

// The controls one below the other, under the painted header.
QVBoxLayout& HistoryWindow::CreateColumn() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, kHeaderHeight + 6, 16, 14);
  layout->setSpacing(9);
  return *layout;
}

void HistoryWindow::CreateOrderChoice(QVBoxLayout& layout) {
  auto* orderRow = new QHBoxLayout;
  auto* orderCaption = new QLabel(QStringLiteral("Urutkan:"), this);
  orderCaption->setFont(LayoutFont(QStringLiteral("Times New Roman"), 16, false, true));
  QPalette captionPalette = orderCaption->palette();
  captionPalette.setColor(QPalette::WindowText, kInk);
  orderCaption->setPalette(captionPalette);
  ui_.optTerbaru = MakeChoice("optTerbaru", Text(TextId::kHistoryNewest), this);
  ui_.optTertinggi = MakeChoice("optTertinggi", Text(TextId::kHistoryHighest), this);
  ui_.optTerbaru->setAccessibleDescription(QStringLiteral("Urutkan dari hasil terbaru"));
  ui_.optTertinggi->setAccessibleDescription(QStringLiteral("Urutkan dari persentase tertinggi"));
  ui_.optTerbaru->setChecked(true);
  ui_.urutan = new QButtonGroup(this);
  ui_.urutan->addButton(ui_.optTerbaru);
  ui_.urutan->addButton(ui_.optTertinggi);
  orderCaption->setBuddy(ui_.optTerbaru);
  orderRow->addWidget(orderCaption);
  orderRow->addSpacing(4);
  orderRow->addWidget(ui_.optTerbaru);
  orderRow->addWidget(ui_.optTertinggi);
  orderRow->addStretch();
  layout.addLayout(orderRow);
}

void HistoryWindow::CreateList(QVBoxLayout& layout) {
  ui_.lstRiwayat = new HistoryList(this);
  ui_.lstRiwayat->setObjectName(QStringLiteral("lstRiwayat"));
  ui_.lstRiwayat->setAccessibleName(QStringLiteral("Riwayat"));
  model_ = new HistoryListModel(this);
  ui_.lstRiwayat->setModel(model_);
  ui_.lstRiwayat->setItemDelegate(new HistoryRowDelegate(ui_.lstRiwayat));
  ui_.lstRiwayat->setSelectionMode(QAbstractItemView::SingleSelection);
  ui_.lstRiwayat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui_.lstRiwayat->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  ui_.lstRiwayat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.lstRiwayat->setUniformItemSizes(true);
  layout.addWidget(ui_.lstRiwayat, 1);
}

void HistoryWindow::CreateBestMatchLine(QVBoxLayout& layout) {
  ui_.lblTertinggi = new BestMatchLabel(this);
  ui_.lblTertinggi->setObjectName(QStringLiteral("lblTertinggi"));
  ui_.lblTertinggi->setFont(LayoutFont(QStringLiteral("Times New Roman"), 16, true, true));
  layout.addWidget(ui_.lblTertinggi);
}

void HistoryWindow::CreateButtons(QVBoxLayout& layout) {
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  ui_.btnTampilkan = MakeButton("btnTampilkan", Text(TextId::kHistoryShow),
                                QStringLiteral("Menampilkan hasil yang dipilih lagi"), this);
  ui_.btnHapus = MakeButton("btnHapus", Text(TextId::kHistoryRemove),
                            QStringLiteral("Menghapus hasil yang dipilih"), this);
  ui_.btnHapusSemua = MakeButton("btnHapusSemua", Text(TextId::kHistoryClear),
                                 QStringLiteral("Menghapus semua riwayat"), this);
  ui_.btnTampilkan->setDefault(true);
  buttons->addWidget(ui_.btnTampilkan);
  buttons->addWidget(ui_.btnHapus);
  buttons->addStretch();
  buttons->addWidget(ui_.btnHapusSemua);
  layout.addLayout(buttons);
}

void HistoryWindow::CreateKeepingBox(QVBoxLayout& layout) {
  ui_.chkSimpan = new QCheckBox(Text(TextId::kHistoryKeep), this);
  ui_.chkSimpan->setObjectName(QStringLiteral("chkSimpan"));
  ui_.chkSimpan->setFont(LayoutFont(QStringLiteral("Arial"), 12, true));
  ui_.chkSimpan->setAccessibleDescription(KeepingDescription(store_.Path()));
  ui_.chkSimpan->setToolTip(PlainToolTip(ui_.chkSimpan->accessibleDescription()));
  layout.addWidget(ui_.chkSimpan, 0, Qt::AlignLeft);
}

void HistoryWindow::ConnectActions() {
  Confirm = [this](const QString& caption, const QString& question) {
    return AskInABox(this, caption, question);
  };
  connect(ui_.btnTampilkan, &QPushButton::clicked, this, [this] { btnTampilkanClick(); });
  connect(ui_.btnHapus, &QPushButton::clicked, this, [this] { btnHapusClick(); });
  connect(ui_.btnHapusSemua, &QPushButton::clicked, this, [this] { btnHapusSemuaClick(); });
  // Whatever changes the box (a click, Space, a screen reader's toggle) changes what is kept.
  connect(ui_.chkSimpan, &QCheckBox::toggled, this, [this](bool on) { chkSimpanToggled(on); });
  connect(ui_.urutan, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
    if (on) Refresh();
  });
  // Enter reaches the default button, Tampilkan, from the list too; a double-click does here.
  connect(ui_.lstRiwayat, &QListView::doubleClicked, this, [this] { btnTampilkanClick(); });
  connect(ui_.lstRiwayat->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { UpdateSelectionLooks(); });
  // A screen reader chooses a row by selecting it, which leaves the current row where it was:
  // the chosen row is the selected one, and the current row follows it.
  connect(ui_.lstRiwayat->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& selected) {
            const QModelIndexList rows = selected.indexes();
            if (!rows.isEmpty() && rows.first() != ui_.lstRiwayat->currentIndex()) {
              ui_.lstRiwayat->selectionModel()->setCurrentIndex(rows.first(),
                                                                QItemSelectionModel::NoUpdate);
            }
            UpdateSelectionLooks();
          });
  auto* remove = new QAction(ui_.lstRiwayat);
  remove->setShortcut(QKeySequence::Delete);
  remove->setShortcutContext(Qt::WidgetShortcut);
  connect(remove, &QAction::triggered, this, [this] { btnHapusClick(); });
  ui_.lstRiwayat->addAction(remove);
}

void HistoryWindow::ApplyTabOrder() {
  setTabOrder(ui_.optTerbaru, ui_.optTertinggi);
  setTabOrder(ui_.optTertinggi, ui_.lstRiwayat);
  setTabOrder(ui_.lstRiwayat, ui_.btnTampilkan);
  setTabOrder(ui_.btnTampilkan, ui_.btnHapus);
  setTabOrder(ui_.btnHapus, ui_.btnHapusSemua);
  setTabOrder(ui_.btnHapusSemua, ui_.chkSimpan);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::Refresh() {
  const QString chosen = SelectedId();
  const int chosenRow = ui_.lstRiwayat->currentIndex().row();
  const HistoryOrder order =
      ui_.optTertinggi->isChecked() ? HistoryOrder::Highest : HistoryOrder::Newest;
  model_->Set(store_.Content().Sorted(order));
  // The chosen entry stays chosen; when it is gone, the one now in its place is.
  const int row = model_->RowOf(chosen);
  SelectRow(row >= 0 ? row : std::max(chosenRow, 0));
  ShowKeeping();
  UpdateSelectionLooks();
}

const HistoryEntry* HistoryWindow::SelectedEntry() const {
  const QModelIndex current = ui_.lstRiwayat->currentIndex();
  const bool chosen = current.isValid() && ui_.lstRiwayat->selectionModel()->isSelected(current);
  return chosen ? model_->Entry(current.row()) : nullptr;
}

QString HistoryWindow::BestMatchLine() const {
  return bestLine_;
}

QString HistoryWindow::SelectedId() const {
  const HistoryEntry* entry = SelectedEntry();
  return entry != nullptr ? entry->id : QString();
}

void HistoryWindow::SelectRow(int row) {
  const int rows = model_->rowCount();
  if (rows == 0) {
    ui_.lstRiwayat->setCurrentIndex(QModelIndex());
    return;
  }
  const QModelIndex index = model_->index(std::min(row, rows - 1));
  ui_.lstRiwayat->setCurrentIndex(index);
  ui_.lstRiwayat->scrollTo(index);
}

// The buttons follow the selection, and so does the best-match line: it speaks of the chosen
// entry's names where one of them has several partners, and of the name with most otherwise.
void HistoryWindow::UpdateSelectionLooks() {
  const HistoryEntry* entry = SelectedEntry();
  const bool any = model_->rowCount() > 0;
  ui_.btnTampilkan->setEnabled(entry != nullptr);
  ui_.btnHapus->setEnabled(entry != nullptr);
  ui_.btnHapusSemua->setEnabled(any);
  ui_.lstRiwayat->setAccessibleDescription(any ? QString() : kEmptyText);

  std::optional<BestMatch> best;
  if (entry != nullptr) {
    QStringList names;
    if (const MatchRun* match = entry->Match()) {
      names << match->man.nickName << match->woman.nickName;
    } else {
      names << entry->Report()->person.nickName;
    }
    for (const QString& name : names) {
      best = store_.Content().BestMatchFor(name);
      if (best) break;
    }
  }
  if (!best) {
    const std::vector<BestMatch> all = store_.Content().BestMatches();
    if (!all.empty()) best = all.front();
  }
  bestLine_ = best ? BestMatchText(*best) : QString();
  ui_.lblTertinggi->setText(best ? bestLine_ : kNoBestMatch);
  QPalette palette = ui_.lblTertinggi->palette();
  palette.setColor(QPalette::WindowText, best ? ToColor(kPurple) : kQuietInk);
  ui_.lblTertinggi->setPalette(palette);
  QFont font = ui_.lblTertinggi->font();
  font.setPixelSize(best ? 16 : 13);
  font.setBold(best.has_value());
  ui_.lblTertinggi->setFont(font);
}

void HistoryWindow::btnTampilkanClick() {
  const HistoryEntry* entry = SelectedEntry();
  if (entry == nullptr) return;
  // A copy, and the window closed first: whoever shows the entry may record runs, which
  // rebuilds the list, or delete the window.
  const HistoryEntry shown = *entry;
  accept();
  emit ShowEntry(shown);
}

void HistoryWindow::btnHapusClick() {
  const QString id = SelectedId();
  if (id.isEmpty()) return;
  // The next entry takes the removed one's place, so Delete can be pressed again.
  ChangeStore([this, &id] {
    store_.Load();
    store_.Remove(id);
  });
}

void HistoryWindow::btnHapusSemuaClick() {
  // The question counts what will go, with what another copy added meanwhile, now listed too.
  ChangeStore([this] { store_.Load(); });
  if (store_.Content().IsEmpty()) return;
  const bool yes =
      Confirm(ProgramName(), Text(TextId::kHistoryClearQuestion).arg(store_.Content().Size()));
  if (!yes) return;
  ChangeStore([this] { store_.Clear(); });
  ui_.lstRiwayat->setFocus();
}

void HistoryWindow::chkSimpanToggled(bool on) {
  ChangeStore([this, on] {
    if (on != store_.Keeping()) store_.SetKeeping(on);
  });
}

// The store's messages wait until the window shows what the change left: the box is never
// ticked, nor an entry listed, under a message saying otherwise.
void HistoryWindow::ChangeStore(const std::function<void()>& change) {
  QStringList held;
  const std::function<void(const QString&)> tell =
      std::exchange(store_.ShowMessage, [&held](const QString& text) { held.append(text); });
  change();
  store_.ShowMessage = tell;
  Refresh();
  if (!tell) return;
  for (const QString& text : held) tell(text);
}

// What the disk now holds, which a folder that cannot be written may keep from being ticked.
void HistoryWindow::ShowKeeping() {
  const QSignalBlocker quiet(ui_.chkSimpan);
  ui_.chkSimpan->setChecked(store_.Keeping());
}

void HistoryWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF area(rect());
  QLinearGradient ground(0, 0, 0, area.height());
  ground.setColorAt(0, ToColor(kFieldPink));
  ground.setColorAt(1, ToColor(kBackgroundPink));
  painter.fillRect(area, ground);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 2));
  painter.drawRoundedRect(area.adjusted(3, 3, -3, -3), 14, 14);
  painter.setPen(QPen(ToColor(kAccentPink), 1));
  painter.drawRoundedRect(area.adjusted(7, 7, -7, -7), 11, 11);

  const QPixmap heart = LoadPicture(QStringLiteral("heart"), devicePixelRatioF());
  painter.drawPixmap(QRectF(14, 8, 52, 52), heart, QRectF(heart.rect()));
  painter.setFont(LayoutFont(QStringLiteral("Times New Roman"), 30, true, true));
  painter.setPen(ToColor(kPurple));
  painter.drawText(QRectF(72, 8, area.width() - 90, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Riwayat"));
  painter.setFont(LayoutFont(QStringLiteral("Arial"), 13, false, true));
  painter.setPen(kInk);
  painter.drawText(QRectF(74, 42, area.width() - 92, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Kalandra Amorine 2.5 \u00b7 hasil yang sudah kamu coba"));
  painter.setPen(QPen(ToColor(kAccentPink), 2));
  painter.drawLine(QPointF(20, kHeaderHeight - 2), QPointF(area.width() - 20, kHeaderHeight - 2));
}

void HistoryWindow::showEvent(QShowEvent* event) {
  Refresh();
  SelectRow(0);  // opened again, it starts from the top
  FitScreen();
  QDialog::showEvent(event);
  ui_.lstRiwayat->setFocus();
}

// A screen smaller than the window (a small laptop's) gets it whole, frame and all,
// rather than a window whose buttons lie off the screen. A window that fits stays as placed.
void HistoryWindow::FitScreen() {
  const QScreen* where = screen();
  if (where == nullptr) return;
  const QRect room = where->availableGeometry();
  const QRect frame = frameGeometry();
  if (frame.width() <= room.width() && frame.height() <= room.height()) return;
  const QSize margins = frame.size() - size();
  const QSize fitted = size().boundedTo(room.size() - margins);
  setMinimumSize(minimumSize().boundedTo(fitted));
  resize(fitted);
  const QSize outer = fitted + margins;
  move(room.x() + (room.width() - outer.width()) / 2, room.y() + (room.height() - outer.height()) / 2);
}

}  // namespace amorine
