#pragma once

#include <QPlainTextEdit>

namespace amorine {

// A read-only pane of plain text lines with a vertical scroll bar. Text can be selected with the
// mouse and the keyboard, but no insertion caret is shown. The Enter key is not taken as input,
// so it goes on to the window.
// A narrow scroll bar in the window's pinks; the desktop's own grey one looks foreign on them.
// A style sheet draws no arrow it has no picture for, hence the two small drawings. The Riwayat
// list scrolls with it too.
const QString& PaneScrollBarStyle();

class TextPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextPane(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace amorine
