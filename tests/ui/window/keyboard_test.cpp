// Every mouse action from the keyboard: the same handler, the same pressed look for a moment, and
// nothing where the mouse could not act.
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <set>
#include <utility>

#include "tests/ui/support/result_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

using amorine::BevelStyle;
using amorine::PictureBox;

class KeyboardTest : public ResultTest {
 protected:
  const QString& PictureOf(const char* name) { return Find<PictureBox>(name)->PictureName(); }
  QPixmap PixmapOf(const char* name) { return Find<PictureBox>(name)->Pixmap(); }
  bool Shows(const char* name, const char* store) {
    return PixmapOf(name).cacheKey() == PixmapOf(store).cacheKey();
  }
};

TEST_F(KeyboardTest, AltDigitsPressTheToolbarButtons) {
  struct Row {
    Qt::Key key;
    const char* button;
    const char* released;
    const char* pressed;
    ScreenMode screenAfter;  // from the home screen
  };
  const std::vector<Row> rows{
      {Qt::Key_1, "imgTombol1", "imgTombol1a", "imgTombol1b", ScreenMode::Personality},
      {Qt::Key_2, "imgTombol2", "imgTombol2a", "imgTombol2b", ScreenMode::Match},
      {Qt::Key_5, "imgTombol5", "imgTombol5a", "imgTombol5b", ScreenMode::About},
      {Qt::Key_3, "imgTombol3", "imgTombol3a", "imgTombol3b", ScreenMode::Home},
      {Qt::Key_4, "imgTombol4", "imgTombol4a", "imgTombol4b", ScreenMode::Home},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    EnterScreen(ScreenMode::Home);
    messages.clear();
    Key(row.key, Qt::AltModifier);
    EXPECT_EQ(driver->ScreenOnDisplay(), row.screenAfter);
    // Pressed for a moment, then released, as under the mouse.
    EXPECT_TRUE(Shows(row.button, row.pressed));
    keys->ReleaseHeld();
    EXPECT_TRUE(Shows(row.button, row.released));
  }
  // The key of the screen on display goes back home, as its button does.
  Key(Qt::Key_1, Qt::AltModifier);
  Key(Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Home);
}

// A screen without fields leaves the keys to the window: the date picker that had the focus on
// the screen before is hidden, and neither copies its text nor takes the keys typed.
TEST_F(KeyboardTest, AScreenWithoutFieldsKeepsNoFocusOnAHiddenDate) {
  struct Row {
    const char* name;
    std::vector<Qt::Key> toolbar;  // Alt+digit, from the home screen
    ScreenMode screenAfter;
  };
  const std::vector<Row> rows{
      {"home after the match indicator", {Qt::Key_2, Qt::Key_2}, ScreenMode::Home},
      {"about after the personality analyzer", {Qt::Key_1, Qt::Key_5}, ScreenMode::About},
  };
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EnterScreen(ScreenMode::Home);
    for (const Qt::Key key : row.toolbar) {
      Key(key, Qt::AltModifier);
      keys->ReleaseHeld();
    }
    ASSERT_EQ(driver->ScreenOnDisplay(), row.screenAfter);
    EXPECT_EQ(QApplication::focusWidget(), window.get());

    clipboard->setText(QStringLiteral("sebelumnya"));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), "sebelumnya");

    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_PageDown, Qt::Key_1, Qt::Key_9, Qt::Key_Delete}) {
      Key(key);
    }
    for (const char* picker : {"tglLahir1", "tglLahir2", "dtpBirthday"}) {
      EXPECT_EQ(Find<QDateEdit>(picker)->date(), kToday) << picker;
    }
  }
}

TEST_F(KeyboardTest, AltThreeShowsTheCoupleGameNoticeWhileTheButtonLooksPressed) {
  bool pressedDuringNotice = false;
  onMessage = [&] { pressedDuringNotice = Shows("imgTombol3", "imgTombol3b"); };
  Key(Qt::Key_3, Qt::AltModifier);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Maaf, fungsi ini belum tersedia")));
  EXPECT_TRUE(pressedDuringNotice);
  // The look holds a while after a quick action, then lets go by itself.
  QTRY_VERIFY_WITH_TIMEOUT(Shows("imgTombol3", "imgTombol3a"), 2000);
}

TEST_F(KeyboardTest, CtrlEnterRunsTheHeartOfTheScreenOnDisplayOnly) {
  Key(Qt::Key_Return, Qt::ControlModifier);  // home: no heart
  EXPECT_TRUE(messages.empty());

  Click("imgTombol2");
  Key(Qt::Key_Enter, Qt::ControlModifier);  // empty names: the same refusal as a click
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Data nama belum diisi")));
  keys->ReleaseHeld();

  ASSERT_NO_FATAL_FAILURE(RunMatch());
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(window->RunActive());
  EXPECT_FALSE(Find("shpTampilan")->isVisible()) << "the count-up starts over";
  EXPECT_FALSE(window->isEnabled());
  EXPECT_TRUE(Shows("imgHeart", "imgHeart2"));
  keys->ReleaseHeld();
  EXPECT_TRUE(Shows("imgHeart", "imgHeart1"));
  TickRunToEnd();
  EXPECT_TRUE(Find("shpTampilan")->isVisible());

  Click("imgTombol1");
  SetText("txtFullName", QStringLiteral("Budi Santoso"));
  SetText("txtNickName", QStringLiteral("Budi"));
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(window->RunActive());
  EXPECT_TRUE(Find("indikator")->isVisible()) << "the report's progress runs";
  EXPECT_TRUE(Shows("imgTunggal", "imgHeart2"));
}

TEST_F(KeyboardTest, SelectorClearMinimiseAndExitKeys) {
  Click("imgTombol2");
  Key(Qt::Key_G, Qt::ControlModifier);  // no selector on this screen
  EXPECT_EQ(Find<amorine::Bevel>("bvlCewek")->Style(), BevelStyle::Raised);
  SetText("txtNama1a", QStringLiteral("Budi"));
  Key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(Find<QLineEdit>("txtNama1a")->text(), "");
  EXPECT_EQ(Find<amorine::Bevel>("bvlClear")->Style(), BevelStyle::Lowered);  // pressed a moment
  keys->ReleaseHeld();
  EXPECT_EQ(Find<amorine::Bevel>("bvlClear")->Style(), BevelStyle::Raised);

  Click("imgTombol1");
  Key(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Find<amorine::Bevel>("bvlCewek")->Style(), BevelStyle::Lowered);
  EXPECT_EQ(Find<amorine::Bevel>("bvlCowok")->Style(), BevelStyle::Raised);
  Key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(Find<amorine::Bevel>("bvlCowok")->Style(), BevelStyle::Lowered);

  EnterScreen(ScreenMode::Home);
  SetText("txtNama1a", QStringLiteral("Budi"));
  Key(Qt::Key_L, Qt::ControlModifier);  // "Clear All" is not on the home screen
  EXPECT_EQ(Find<QLineEdit>("txtNama1a")->text(), "Budi");

  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(terminations, 1);
  Key(Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(window->isMinimized());
}

TEST_F(KeyboardTest, NothingHappensWhileARunAnimates) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  Click("imgHeart");
  ASSERT_TRUE(window->RunActive());
  for (const char* name : {"imgTombol1", "imgTombol2", "imgTombol3", "imgTombol4", "imgTombol5",
                           "imgHeart", "lblClear", "lblMin", "lblExit"}) {
    EXPECT_FALSE(keys->Press(*Find(name))) << name;
  }
  Key(Qt::Key_2, Qt::AltModifier);
  Key(Qt::Key_Q, Qt::ControlModifier);
  Key(Qt::Key_F1);
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  EXPECT_EQ(terminations, 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Shows("imgTombol2", "imgTombol2a"));
}

TEST_F(KeyboardTest, F1ListsTheShortcutsAndHintsKeepTheirTexts) {
  Key(Qt::Key_F1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Kalandra Amorine 2.5");
  EXPECT_EQ(messages[0].text, amorine::KeyboardActions::ShortcutList());
  EXPECT_EQ(messages[0].format, Qt::RichText);
  for (const char* keysText : {"Alt+1", "Alt+5", "Ctrl+Enter", "Ctrl+B", "Ctrl+G", "Ctrl+L",
                               "Ctrl+C", "Ctrl+S", "Ctrl+M", "Ctrl+Q"}) {
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(keysText))) << keysText;
  }
  EXPECT_EQ(Find("imgTombol1")->toolTip(), " Personality Analyzer ");
  EXPECT_EQ(Find("lblMin")->toolTip(), " Minimize ");
  EXPECT_EQ(Find("imgHeart")->toolTip(), "Press this button to execute Amorine");
}

// F1's list is a table of the keys and what they do, with the texts it has always had: its
// columns line up in any face, where tab stops in a proportional face did not, and a screen reader
// (which reads the box's text as plain text) reads each row's key and then its text.
TEST_F(KeyboardTest, F1ListsEveryKeyInATableWhoseColumnsLineUpInAnyFace) {
  const std::pair<const char*, const char*> rows[] = {
      {"Alt+1", "Personality Analyzer"},
      {"Alt+2", "Match Indicator"},
      {"Alt+3", "Couple Game"},
      {"Alt+4", "Wise Words"},
      {"Alt+5", "About Kalandra Amorine 2.5"},
      {"Ctrl+Enter", "Tombol hati layar ini"},
      {"Ctrl+B", "Pilih cowok"},
      {"Ctrl+G", "Pilih cewek"},
      {"Ctrl+L", "Clear All"},
      {"Ctrl+C", "Salin hasil atau laporan"},
      {"Ctrl+S", "Simpan hasil atau laporan"},
      {"Ctrl+H", "Riwayat"},
      {"Ctrl+M", "Perkecil jendela"},
      {"Ctrl+Q", "Keluar"},
      {"F1", "Daftar ini"},
  };
  Key(Qt::Key_F1);
  ASSERT_EQ(messages.size(), 1u);
  QString spoken = QStringLiteral("Tombol pintas:\n");
  for (const auto& [shown, text] : rows) {
    spoken += QLatin1String(shown) + QLatin1Char('\n') + QLatin1String(text) + QLatin1Char('\n');
  }

  for (const char* face : {"Liberation Sans", "Liberation Serif", "DejaVu Sans Mono"}) {
    SCOPED_TRACE(face);
    QTextDocument list;
    const QFont font(QString::fromLatin1(face), 11);
    list.setDefaultFont(font);
    list.setHtml(messages[0].text);
    list.setTextWidth(600);
    EXPECT_EQ(list.toPlainText(), spoken);

    QTextTable* table = nullptr;
    for (QTextFrame* frame : list.rootFrame()->childFrames()) {
      if (auto* found = qobject_cast<QTextTable*>(frame)) table = found;
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), static_cast<int>(std::size(rows)));
    ASSERT_EQ(table->columns(), 2);
    std::set<qreal> keyStarts;
    std::set<qreal> textStarts;
    const auto startOf = [&list](const QTextTableCell& cell) {
      return list.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).x();
    };
    for (int row = 0; row < table->rows(); ++row) {
      const QTextTableCell key = table->cellAt(row, 0);
      const QTextTableCell text = table->cellAt(row, 1);
      EXPECT_EQ(key.firstCursorPosition().block().text(), rows[row].first);
      EXPECT_EQ(text.firstCursorPosition().block().text(), rows[row].second);
      keyStarts.insert(startOf(key));
      textStarts.insert(startOf(text));
    }
    ASSERT_EQ(keyStarts.size(), 1u);
    ASSERT_EQ(textStarts.size(), 1u);
    // Past the widest key, with a gap.
    EXPECT_GT(*textStarts.begin(), *keyStarts.begin() + QFontMetricsF(font).horizontalAdvance(
                                                            QStringLiteral("Ctrl+Enter")));
  }
}

}  // namespace
