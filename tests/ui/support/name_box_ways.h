#pragma once

// Every way text comes into a name box, for tests that hold them all to the same name filter.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>
#include <QTest>

// Each adds `text` at the end of what the box holds. A screen reader, voice control or automation
// changes a box through the accessibility interface (AT-SPI's editable text), which sets the box's
// text rather than editing it.
enum class NameBoxWay {
  Typing,             // one key press bringing the text, as a compose key or a keyboard macro
  Pasting,            // Ctrl+V
  Dropping,           // text dragged from another program
  InputMethod,        // committed by an input method
  SetText,            // the program's own setText
  AccessibleValue,    // QAccessibleInterface::setText(Value)
  AccessibleInsert,   // QAccessibleEditableTextInterface::insertText (AT-SPI InsertText)
  AccessibleReplace,  // replaceText of the whole text (AT-SPI SetTextContents)
};
inline constexpr NameBoxWay kNameBoxWays[] = {
    NameBoxWay::Typing,           NameBoxWay::Pasting,          NameBoxWay::Dropping,
    NameBoxWay::InputMethod,      NameBoxWay::SetText,          NameBoxWay::AccessibleValue,
    NameBoxWay::AccessibleInsert, NameBoxWay::AccessibleReplace};

inline const char* WayName(NameBoxWay way) {
  switch (way) {
    case NameBoxWay::Typing:
      return "typing";
    case NameBoxWay::Pasting:
      return "pasting";
    case NameBoxWay::Dropping:
      return "dropping";
    case NameBoxWay::InputMethod:
      return "an input method";
    case NameBoxWay::SetText:
      return "setText";
    case NameBoxWay::AccessibleValue:
      return "the accessible value";
    case NameBoxWay::AccessibleInsert:
      return "accessible insertText";
    case NameBoxWay::AccessibleReplace:
      return "accessible replaceText";
  }
  return "?";
}

inline void AddText(QLineEdit* box, NameBoxWay way, const QString& text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  switch (way) {
    case NameBoxWay::Typing:
      box->setFocus(Qt::TabFocusReason);
      box->end(false);
      QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
      break;
    case NameBoxWay::Pasting:
      QApplication::clipboard()->setText(text);
      box->setFocus(Qt::TabFocusReason);
      box->end(false);
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      break;
    case NameBoxWay::Dropping: {
      QMimeData data;
      data.setText(text);
      const QPointF end(box->width() - 1, box->height() / 2.0);
      QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &enter);
      QDragMoveEvent move(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &move);
      QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box, &drop);
      break;
    }
    case NameBoxWay::InputMethod: {
      box->setFocus(Qt::TabFocusReason);
      box->end(false);
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(box, &commit);
      break;
    }
    case NameBoxWay::SetText:
      box->setText(box->text() + text);
      break;
    case NameBoxWay::AccessibleValue:
      accessible->setText(QAccessible::Value, box->text() + text);
      break;
    case NameBoxWay::AccessibleInsert:
      accessible->editableTextInterface()->insertText(accessible->textInterface()->characterCount(),
                                                      text);
      break;
    case NameBoxWay::AccessibleReplace:
      accessible->editableTextInterface()->replaceText(
          0, accessible->textInterface()->characterCount(), box->text() + text);
      break;
  }
}
