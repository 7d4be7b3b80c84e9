// The history through the window: which runs it records, Ctrl+H and the menu item, and an entry
// put back on its screen exactly as it was shown.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <optional>

#include "tests/ui/support/result_fixture.h"
#include "ui/history/history_actions.h"
#include "ui/history/history_window.h"

namespace {

class WindowHistoryTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    history = &driver->PartOf<amorine::HistoryActions>();
    ASSERT_NE(history, nullptr);
    history->Opening = [this](amorine::HistoryWindow& dialog) {
      ++opened;
      // The dialog runs its own loop: what the test does there comes once it is open.
      QTimer::singleShot(0, &dialog, [this, &dialog] {
        rows.clear();
        auto* list = dialog.findChild<QListView*>(QStringLiteral("lstRiwayat"));
        for (int row = 0; list != nullptr && row < list->model()->rowCount(); ++row) {
          rows << list->model()->index(row, 0).data(Qt::AccessibleTextRole).toString();
        }
        if (inDialog) inDialog(dialog);
        if (dialog.isVisible()) dialog.reject();
      });
    };
  }

  // Ctrl+H as a user presses it.
  void OpenHistory() { Key(Qt::Key_H, Qt::ControlModifier); }

  // The chosen row of the open dialog put back on its screen from the keyboard.
  static void ShowRow(amorine::HistoryWindow& dialog, int row) {
    auto* list = dialog.findChild<QListView*>(QStringLiteral("lstRiwayat"));
    ASSERT_NE(list, nullptr);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list, Qt::Key_Return);
  }

  const amorine::HistoryStore& Store() { return history->Store(); }

  amorine::HistoryActions* history = nullptr;
  std::function<void(amorine::HistoryWindow&)> inDialog;
  QStringList rows;
  int opened = 0;
};

const Person kRudi{QStringLiteral("Rudi Hartono"), QStringLiteral("Rudi"), QDate(1990, 4, 12)};
const Person kSinta{QStringLiteral("Sinta Maharani"), QStringLiteral("Sinta"), QDate(1992, 9, 3)};
const Person kAyu{QStringLiteral("Ayu Lestari"), QStringLiteral("Ayu"), QDate(1991, 1, 20)};

TEST_F(WindowHistoryTest, CtrlHListsEveryFinishedRunNewestFirst) {
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kSinta));
  const QString first = Find<QLabel>("lblHasil")->text();
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kAyu));
  const QString second = Find<QLabel>("lblHasil")->text();

  OpenHistory();
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Rudi & Ayu, ") + second + QStringLiteral(" %")))
      << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Rudi & Sinta, ") + first + QStringLiteral(" %")))
      << rows[1].toStdString();
}

TEST_F(WindowHistoryTest, WhatIsRecordedAndWhatIsNot) {
  // Refused: a name too short.
  ASSERT_NO_FATAL_FAILURE(EnterScreen(ScreenMode::Match));
  ASSERT_NO_FATAL_FAILURE(
      EnterMatch({kRudi.fullName, QStringLiteral("Ru"), kRudi.birthday}, kSinta));
  Click("imgHeart");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Store().Content().IsEmpty());
  // The same pair twice on one day is one entry.
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kSinta));
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kSinta));
  EXPECT_EQ(Store().Content().Size(), 1u);
  // A report, with its sign and boy or girl.
  ASSERT_NO_FATAL_FAILURE(RunReport());
  ASSERT_EQ(Store().Content().Size(), 2u);
  const amorine::HistoryEntry& report = Store().Content().Entries().front();
  ASSERT_NE(report.Report(), nullptr);
  EXPECT_EQ(report.Report()->person.nickName, "Budi");
  EXPECT_EQ(report.Report()->person.signCaption, Find<QLabel>("lblZodiak")->text());
  EXPECT_EQ(report.when.date(), kToday);
  // Nothing of it reaches the disk while keeping is off.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  EXPECT_FALSE(QDir(data).exists()) << data.toStdString();
}

TEST_F(WindowHistoryTest, AnEntryComesBackExactlyAsItWasShownWithTheDateOfItsRun) {
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kSinta));
  const QString percent = Find<QLabel>("lblHasil")->text();
  const QString boy = Find<QLabel>("lblBoy")->text();
  const QString girl = Find<QLabel>("lblGirl")->text();
  QStringList tips;
  for (const char* bar : {"Shape1", "Shape5", "Shape9"}) tips << Find(bar)->toolTip();
  QList<QRect> bars;
  for (const char* bar : {"Shape1", "Shape5", "Shape9"}) bars << Find(bar)->geometry();

  // Another day, another pair on display, then the first one chosen again.
  clock.setDate(QDate(2024, 3, 10));
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kAyu));
  Click("imgTombol2");  // home
  inDialog = [](amorine::HistoryWindow& dialog) { ShowRow(dialog, 1); };
  OpenHistory();

  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  EXPECT_FALSE(window->RunActive());
  EXPECT_TRUE(window->isEnabled());
  EXPECT_EQ(Find<QLineEdit>("txtNama2b")->text(), "Sinta");
  EXPECT_EQ(Find<QDateEdit>("tglLahir2")->date(), QDate(1992, 9, 3));
  EXPECT_EQ(Find<QLabel>("lblHasil")->text(), percent);
  EXPECT_EQ(Find<QLabel>("lblBoy")->text(), boy);
  EXPECT_EQ(Find<QLabel>("lblGirl")->text(), girl);
  EXPECT_TRUE(Find("shpTampilan")->isVisible());
  for (int i = 0; i < 3; ++i) {
    const char* bar = std::array{"Shape1", "Shape5", "Shape9"}[static_cast<std::size_t>(i)];
    EXPECT_EQ(Find(bar)->toolTip(), tips[i]) << bar;
    EXPECT_EQ(Find(bar)->geometry(), bars[i]) << bar;
  }
  // Shared as usual, with the day of the run rather than today.
  ASSERT_NO_FATAL_FAILURE(Activate());
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Tanggal: 29 Februari 2024"));
  // Showing it again records nothing new.
  EXPECT_EQ(Store().Content().Size(), 2u);
}

TEST_F(WindowHistoryTest, AReportComesBackAsItReadOnItsDay) {
  ASSERT_NO_FATAL_FAILURE(RunReport());
  const QString personality = Find<QPlainTextEdit>("txtZod")->toPlainText();
  const QString today = Find<QPlainTextEdit>("txtHariIni")->toPlainText();

  // Weeks later the outlook for today reads otherwise; the entry keeps its own day's.
  clock.setDate(QDate(2024, 4, 17));
  ASSERT_NO_FATAL_FAILURE(RunReport());
  ASSERT_NE(Find<QPlainTextEdit>("txtHariIni")->toPlainText(), today);
  Click("imgTombol1");  // home
  inDialog = [](amorine::HistoryWindow& dialog) { ShowRow(dialog, 1); };
  OpenHistory();

  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Personality);
  EXPECT_EQ(Find<QPlainTextEdit>("txtZod")->toPlainText(), personality);
  EXPECT_EQ(Find<QPlainTextEdit>("txtHariIni")->toPlainText(), today);
  ASSERT_TRUE(driver->ReportResult().has_value());
  EXPECT_EQ(driver->ReportResult()->date, kToday);
  // The report shared is the one shown, built from the report's sections, not from the panes.
  EXPECT_EQ(driver->ReportResult()->personality, personality);
  EXPECT_EQ(driver->ReportResult()->today, today);
  // Kept by value: a reference into the optional returned would outlive it.
  const std::optional<amorine::ReportCopy> shown = driver->ReportResult();
  EXPECT_TRUE(static_cast<const amorine::ReportRun&>(*shown) ==
              *Store().Content().Entries().back().Report());
}

TEST_F(WindowHistoryTest, TheResultMenuOpensTheHistoryButNotDuringARun) {
  ASSERT_NO_FATAL_FAILURE(RunMatch(kRudi, kSinta));
  menuChoice = 3;  // "Riwayat…"
  RightClickAt(Find("lblHasil")->mapTo(window.get(), Find("lblHasil")->rect().center()));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(rows.size(), 1);

  Click("imgHeart");
  ASSERT_TRUE(window->RunActive());
  OpenHistory();
  EXPECT_EQ(opened, 1);
}

// A message can hold what a user typed or what a file held, such as a path: shown as it is.
TEST_F(WindowHistoryTest, AMessageShowsMarkupAsItIs) {
  const QString text = QStringLiteral("Riwayat tidak dapat disimpan di \"/home/<u>budi</u>\".");
  Qt::TextFormat format = Qt::AutoText;
  QString spoken;
  auto* poll = new QTimer(window.get());
  QObject::connect(poll, &QTimer::timeout, [poll, &format, &spoken] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    format = box->textFormat();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label != nullptr) {
      spoken = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                   ->text(QAccessible::Name);
    }
    box->accept();
  });
  poll->start(10);
  programMessage(QStringLiteral("Kalandra Amorine 2.5"), text);
  delete poll;
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(spoken, text);
}

#ifndef Q_OS_WIN
// A data folder at the end of a path of some 1,250 characters, as XDG_DATA_HOME may name it,
// where the program's folder cannot be made: a file has its name.
class LongDataPathTest : public WindowHistoryTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    QString dataHome = root.path();
    for (const char letter : {'a', 'b', 'c', 'd', 'e', 'f'}) {
      dataHome += QLatin1Char('/') + QString(200, QLatin1Char(letter));
    }
    saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    path = amorine::HistoryFilePath();
    ASSERT_TRUE(QDir().mkpath(dataHome));
    QFile blocker(QFileInfo(path).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    WindowHistoryTest::SetUp();
  }
  void TearDown() override {
    WindowHistoryTest::TearDown();
    qputenv("XDG_DATA_HOME", saved);
  }

  QTemporaryDir root;
  QByteArray saved;
  QString path;
};

TEST_F(LongDataPathTest, AHistoryMessageWithALongPathFitsTheScreen) {
  ASSERT_EQ(Store().Path(), path);
  ASSERT_GT(path.size(), 1200);
  inDialog = [](amorine::HistoryWindow& dialog) {
    QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("chkSimpan")), Qt::LeftButton);
  };
  OpenHistory();
  ASSERT_EQ(messages.size(), 1u);
  const QString text = messages[0].text;
  ASSERT_TRUE(text.contains(QStringLiteral("foldernya tidak dapat dibuat"))) << text.toStdString();
  // The path with its middle left out for "…": the start of its folder and its file name stay.
  const QString shown = text.section(QLatin1Char('"'), 1, 1);
  const QStringList ends = shown.split(QChar(0x2026));
  EXPECT_EQ(ends.size(), 2) << shown.toStdString();
  EXPECT_TRUE(path.startsWith(ends.first()) && ends.first().size() > 1) << shown.toStdString();
  EXPECT_TRUE(path.endsWith(ends.last()) && ends.last().endsWith(QStringLiteral("riwayat.json")))
      << shown.toStdString();

  // In the program's own box, as wide as it needs and no wider than the screen.
  QRect box;
  QRect screen;
  int labelWidth = 0;
  int labelNeeds = 0;
  auto* poll = new QTimer(window.get());
  QObject::connect(poll, &QTimer::timeout, [&] {
    auto* up = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (up == nullptr || !up->isVisible()) return;
    poll->stop();
    box = up->frameGeometry();
    screen = up->screen()->availableGeometry();
    const auto* label = up->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    labelWidth = label->width();
    labelNeeds = label->sizeHint().width();
    up->accept();
  });
  poll->start(10);
  programMessage(messages[0].caption, text);
  delete poll;
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(labelNeeds, labelWidth) << "cut off";
}
#endif

}  // namespace
