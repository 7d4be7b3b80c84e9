#include "ui/widgets/text_pane.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>

namespace amorine {

namespace {

const char* const kPaneScrollBarStyle = R"(
QScrollBar:vertical {
  background: #f8b4e4; width: 11px; margin: 11px 0; border: none; border-left: 1px solid #ee92d3;
}
QScrollBar::handle:vertical {
  background: #fe81e8; border: 1px solid #b8287f; border-radius: 3px; min-height: 8px; margin: 1px;
}
QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { background: #f05cd2; }
QScrollBar::sub-line:vertical, QScrollBar::add-line:vertical {
  background: #fbc6ec; border: none; border-left: 1px solid #ee92d3; height: 11px;
  subcontrol-origin: margin;
}
QScrollBar::sub-line:vertical { subcontrol-position: top; }
QScrollBar::add-line:vertical { subcontrol-position: bottom; }
QScrollBar::sub-line:vertical:pressed, QScrollBar::add-line:vertical:pressed { background: #fe81e8; }
QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 8px; height: 5px; }
QScrollBar::up-arrow:vertical { image: url(:/pane_arrow_up.%1); }
QScrollBar::down-arrow:vertical { image: url(:/pane_arrow_down.%1); }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }
)";

}  // namespace

const QString& PaneScrollBarStyle() {
  // A build without Qt's SVG plugin (Windows) carries the arrows as PNG.
  static const QString style = QString::fromLatin1(kPaneScrollBarStyle)
                                   .arg(QFile::exists(QStringLiteral(":/pane_arrow_up.svg"))
                                            ? QStringLiteral("svg")
                                            : QStringLiteral("png"));
  return style;
}

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
  verticalScrollBar()->setStyleSheet(PaneScrollBarStyle());
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Selecting with the keyboard moves a cursor, but nothing can be typed, so none is drawn.
  setCursorWidth(0);
  setUndoRedoEnabled(false);
  // The report panes are three lines high; the default margin would cut the third line.
  document()->setDocumentMargin(2);
}

void TextPane::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace amorine
