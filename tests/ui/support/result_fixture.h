#pragma once

// A main window whose share and keyboard actions the test answers: the save dialog, the menu and
// the pressed looks.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/sharing/share_actions.h"
#include "ui/window/keyboard_actions.h"

class ResultTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Activate());
    share = window->findChild<amorine::ShareActions*>();
    keys = window->findChild<amorine::KeyboardActions*>();
    ASSERT_NE(share, nullptr);
    ASSERT_NE(keys, nullptr);
    platformDialog = share->AskFileName;
    share->AskFileName = [this](const amorine::SaveQuestion& question) {
      questions.push_back(question);
      return answer;
    };
    share->ShowMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
      QStringList items;
      for (const QAction* action : menu.actions()) items << action->text();
      menus.push_back(items);
      return menuChoice >= 0 && menuChoice < menu.actions().size() ? menu.actions()[menuChoice]
                                                                   : nullptr;
    };
  }

  void SetText(const char* box, const QString& text) { Find<QLineEdit>(box)->setText(text); }

  // A key as a user presses it: to the field with the focus, through the window's shortcuts.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window.get(), key, modifiers);
  }

  // A right click that travels as a real one does, through the window to the control under it.
  void RightClickAt(QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
  }

  amorine::ShareActions* share = nullptr;
  std::function<QString(const amorine::SaveQuestion&)> platformDialog;  // the program's own
  amorine::KeyboardActions* keys = nullptr;
  std::vector<amorine::SaveQuestion> questions;
  QString answer;  // what the save dialog answers; empty is a cancel
  std::vector<QStringList> menus;
  int menuChoice = -1;  // the item the menu answers with; none by default
};
