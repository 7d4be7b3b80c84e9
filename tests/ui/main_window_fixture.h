#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "credits_dialog.h"
#include "main_window.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// Types text one key per character, each key carrying its character as a keyboard's does.
// Unlike QTest::keyClicks this takes any character, such as the "ğ" of a Turkish month name.
inline void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// A freshly created main window, shown offscreen, with its timer stopped so that tests tick it by
// hand, today's date fixed, and message boxes and the program's end answered by the fixture.
class MainWindowTest : public ::testing::Test {
 protected:
  struct Message {
    QString caption;
    QString text;
  };

  static inline const QDate kToday{2024, 2, 29};

  void SetUp() override {
    window = std::make_unique<TUtama>();
    Timer()->stop();
    window->Today = [] { return kToday; };
    window->ShowMessage = [this](const QString& caption, const QString& text) {
      messages.push_back({caption, text});
      if (onMessage) onMessage();
    };
    window->Terminate = [this] { ++terminations; };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Timer()->stop();
  }

  QTimer* Timer() { return window->findChild<QTimer*>(QStringLiteral("Timer1")); }

  // Focus and key events reach the window only while it is active, as for a user who clicked it.
  void Activate() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The credits dialog, created beside the window as the program does.
  void AddCredits() {
    credits = std::make_unique<TfrmEaster>(window.get());
    window->SetCreditsDialog(credits.get());
  }

  template <class T = QWidget>
  T* Find(const char* name) {
    T* widget = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  void Click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Find(name), button);
  }

  // A double-click in the order Qt delivers it: press, release, then the second press as a
  // double-click event, release.
  void DoubleClick(const char* name) {
    QWidget* control = Find(name);
    const QPoint at = control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, control->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &second);
    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
  }

  // What a screen reader sees of a control, and its press action.
  QAccessibleInterface* Accessible(const char* name) {
    return QAccessible::queryAccessibleInterface(Find(name));
  }
  QString AccessibleName(const char* name) { return Accessible(name)->text(QAccessible::Name); }
  void Press(const char* name) {
    Accessible(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) window->Timer1Timer();
  }

  std::unique_ptr<TUtama> window;
  std::unique_ptr<TfrmEaster> credits;  // after the window, so it goes first
  std::vector<Message> messages;
  std::function<void()> onMessage;
  int terminations = 0;
};
