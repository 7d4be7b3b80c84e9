#pragma once

// A main window with a finished match or report on display, and the share and keyboard actions
// answered by the test: the save dialog, the menu and the pressed looks.

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include "keyboard_actions.h"
#include "main_window_fixture.h"
#include "share_actions.h"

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
  void SetDate(const char* picker, const QDate& date) { Find<QDateEdit>(picker)->setDate(date); }

  // Budi (a Leo) and Sari (a Pisces), counted up to the end.
  void RunMatch() {
    if (window->State().ScreenMode != amorine::ScreenMode::Match) Click("imgTombol2");
    SetText("txtNama1a", QStringLiteral("Budi Santoso"));
    SetText("txtNama1b", QStringLiteral("Budi"));
    SetDate("tglLahir1", QDate(1980, 8, 17));
    SetText("txtNama2a", QStringLiteral("Sari Dewi"));
    SetText("txtNama2b", QStringLiteral("Sari"));
    SetDate("tglLahir2", QDate(1982, 3, 5));
    Click("imgHeart");
    ASSERT_TRUE(window->State().MatchAnimating);
    for (int i = 0; i < 1000 && window->State().MatchAnimating; ++i) Tick();
    ASSERT_TRUE(share->MatchShown());
  }

  void RunReport(const QString& fullName = QStringLiteral("Budi Santoso"),
                 const QString& nickName = QStringLiteral("Budi")) {
    if (window->State().ScreenMode != amorine::ScreenMode::Personality) Click("imgTombol1");
    SetText("txtFullName", fullName);
    SetText("txtNickName", nickName);
    SetDate("dtpBirthday", QDate(1980, 8, 17));
    Click("imgTunggal");
    ASSERT_TRUE(window->State().ReportAnimating);
    for (int i = 0; i < 100 && window->State().ReportAnimating; ++i) Tick();
    ASSERT_TRUE(share->ReportShown());
  }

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
