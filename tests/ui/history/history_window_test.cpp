// The Riwayat window as a user meets it: listing, sorting, the best match, showing an entry
// again, removing, keeping on disk, all from the keyboard too and over the accessibility
// interface.
#include "ui/history/history_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QtGlobal>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>
#include <vector>

#include "core/history_file.h"
#include "tests/core/history_test_runs.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"
#include "ui/widgets/date_picker.h"

namespace amorine {
namespace {

const QDateTime kMonday(QDate(2024, 3, 4), QTime(19, 5));

const HistoryPerson kRudi = Person("Rudi", "Rudi Hartono", QDate(1990, 8, 17), "Leo Boy");
const HistoryPerson kSinta = Person("Sinta", "Sinta Dewi", QDate(1992, 5, 3), "Taurus Girl");
const HistoryPerson kAni = Person("Ani", "Ani Lestari", QDate(1993, 1, 9), "Capricorn Girl");
const HistoryPerson kBudi = Person("Budi", "Budi Santoso", QDate(1989, 11, 2), "Scorpio Boy");

// A store in a data folder of its own, and its window, shown and active, with its questions
// answered by the test.
class HistoryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.IsValid());
    store = std::make_unique<HistoryStore>();
    store->ShowMessage = [this](const QString& text) { messages.append(text); };
  }

  void TearDown() override { window.reset(); }

  // Rudi & Sinta, then a report of Ani, then Rudi & Ani: newest first that is Rudi & Ani.
  void RecordThree() {
    store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kMonday);
    store->Record(ReportRun{kAni, false}, kMonday.addSecs(60));
    store->Record(MatchRunOf(kRudi, kAni, "48.0"), kMonday.addSecs(120));
  }

  void Open() {
    window = std::make_unique<HistoryWindow>(*store);
    window->Confirm = [this](const QString& caption, const QString& question) {
      questions.append(caption + QStringLiteral(" | ") + question);
      return answer;
    };
    QObject::connect(window.get(), &HistoryWindow::ShowEntry,
                     [this](const HistoryEntry& entry) { shown.push_back(entry); });
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <class T = QWidget>
  T* Find(const char* name) {
    T* widget = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  QListView* List() { return Find<QListView>("lstRiwayat"); }

  QStringList Rows() {
    QStringList rows;
    const QAbstractItemModel* model = List()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      rows.append(model->index(row, 0).data().toString());
    }
    return rows;
  }

  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  QStringList DataFolderFiles() const {
    QStringList found;
    QDirIterator it(home.Path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) found.append(QDir(home.Path()).relativeFilePath(it.next()));
    return found;
  }

  PrivateDataHome home;
  std::unique_ptr<HistoryStore> store;
  std::unique_ptr<HistoryWindow> window;
  QStringList messages;
  QStringList questions;
  bool answer = true;
  std::vector<HistoryEntry> shown;
};

TEST_F(HistoryWindowTest, ListsEveryRunNewestFirstWithItsPercentage) {
  RecordThree();
  Open();
  EXPECT_EQ(Rows(), (QStringList{"Rudi & Ani \u00b7 48.0 %", "Ani \u00b7 Kepribadian",
                                 "Rudi & Sinta \u00b7 59.4 %"}));
  EXPECT_EQ(window->windowTitle(), "Riwayat - Kalandra Amorine 2.5");
  // The newest is chosen, so Enter shows it at once.
  ASSERT_NE(window->SelectedEntry(), nullptr);
  EXPECT_EQ(window->SelectedEntry()->Match()->percent, "48.0");
  EXPECT_EQ(QApplication::focusWidget(), List());
}

// A web page's screen is the heart's size, lower than the window: it opens whole, its buttons and
// box on the screen.
TEST_F(HistoryWindowTest, AScreenLowerThanTheWindowGetsItWhole) {
  RecordThree();
  window = std::make_unique<HistoryWindow>(*store);
  const QRect room = window->screen()->availableGeometry();
  window->resize(470, room.height() + 200);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(room.contains(window->frameGeometry())) << window->frameGeometry().height();
  for (const char* name : {"chkSimpan", "btnHapusSemua", "lstRiwayat"}) {
    QWidget* control = Find(name);
    const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_TRUE(room.contains(onScreen)) << name;
  }
}

// At its own size, on whatever screen it opens on. The test runs again at 150 and 200 % display
// scaling (tests/ui/CMakeLists.txt), where the offscreen screen is lower than the window, as a
// 1080-pixel screen is at 200 % on Windows.
TEST_F(HistoryWindowTest, OpensWholeAtItsOwnSizeOnTheScreen) {
  RecordThree();
  Open();
  const QRect room = window->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(window->frameGeometry()))
      << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
      << room.width() << "x" << room.height();
}

TEST_F(HistoryWindowTest, ARunRecordedWhileOpenIsListedOnRefresh) {
  Open();
  EXPECT_EQ(Rows(), QStringList{});
  EXPECT_FALSE(Find<QPushButton>("btnTampilkan")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("btnHapus")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("btnHapusSemua")->isEnabled());
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kMonday);
  window->Refresh();
  EXPECT_EQ(Rows(), QStringList{"Rudi & Sinta \u00b7 59.4 %"});
  EXPECT_TRUE(Find<QPushButton>("btnTampilkan")->isEnabled());
}

TEST_F(HistoryWindowTest, SortsByNewestOrHighestAndKeepsTheChoice) {
  RecordThree();
  Open();
  QTest::mouseClick(Find<QRadioButton>("optTertinggi"), Qt::LeftButton);
  EXPECT_EQ(Rows(), (QStringList{"Rudi & Sinta \u00b7 59.4 %", "Rudi & Ani \u00b7 48.0 %",
                                 "Ani \u00b7 Kepribadian"}));
  // The chosen entry stays chosen in the new order.
  EXPECT_EQ(window->SelectedEntry()->Match()->percent, "48.0");
  QTest::mouseClick(Find<QRadioButton>("optTerbaru"), Qt::LeftButton);
  EXPECT_EQ(Rows().first(), "Rudi & Ani \u00b7 48.0 %");
}

TEST_F(HistoryWindowTest, BestMatchLineFollowsTheChosenEntry) {
  RecordThree();
  store->Record(MatchRunOf(kBudi, kAni, "70.0"), kMonday.addSecs(180));
  Open();
  const auto* line = Find<QLabel>("lblTertinggi");
  struct Row {
    const char* name;
    int row;  // newest first: Budi & Ani, Rudi & Ani, Ani (report), Rudi & Sinta
    QString expected;
  };
  const Row rows[] = {
      // Budi has one partner; Ani, his partner, has two.
      {"BudiAndAni", 0, "Kecocokan tertinggi untuk Ani: Budi (70.0 %)"},
      {"RudiAndAni", 1, "Kecocokan tertinggi untuk Rudi: Sinta (59.4 %)"},
      {"ReportOfAni", 2, "Kecocokan tertinggi untuk Ani: Budi (70.0 %)"},
      {"RudiAndSinta", 3, "Kecocokan tertinggi untuk Rudi: Sinta (59.4 %)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    List()->setCurrentIndex(List()->model()->index(row.row, 0));
    EXPECT_EQ(window->BestMatchLine(), row.expected);
    EXPECT_EQ(line->text(), row.expected);
  }
}

TEST_F(HistoryWindowTest, WithoutANameInSeveralMatchesTheLineOnlyExplains) {
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kMonday);
  Open();
  EXPECT_EQ(window->BestMatchLine(), QString());
  EXPECT_FALSE(Find<QLabel>("lblTertinggi")->text().startsWith("Kecocokan tertinggi"));
}

TEST_F(HistoryWindowTest, EnterShowsTheChosenEntryOnceAndCloses) {
  RecordThree();
  Open();
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  ASSERT_EQ(shown.size(), 1u);
  const MatchRun* match = shown[0].Match();
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->man.fullName, "Rudi Hartono");
  EXPECT_EQ(match->woman.fullName, "Sinta Dewi");
  EXPECT_EQ(match->percent, "59.4");
  EXPECT_EQ(match->aspects, MatchRunOf(kRudi, kSinta, "59.4").aspects);
  EXPECT_EQ(shown[0].when, kMonday);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(HistoryWindowTest, DoubleClickAndTheButtonShowTheEntryToo) {
  RecordThree();
  Open();
  QListView* list = List();
  const QRect second = list->visualRect(list->model()->index(1, 0));
  // A double-click as the mouse makes it: a click, then the second press.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_NE(shown[0].Report(), nullptr);
  EXPECT_EQ(shown[0].Report()->person.fullName, "Ani Lestari");
  EXPECT_FALSE(shown[0].Report()->isBoy);
  EXPECT_EQ(shown[0].when.date(), kMonday.date());  // the day its outlook is built for

  Open();
  QTest::mouseClick(Find<QPushButton>("btnTampilkan"), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Match()->percent, "48.0");
}

TEST_F(HistoryWindowTest, DeleteRemovesTheChosenEntryAndChoosesTheNext) {
  RecordThree();
  Open();
  Key(Qt::Key_Down);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Rows(), (QStringList{"Rudi & Ani \u00b7 48.0 %", "Rudi & Sinta \u00b7 59.4 %"}));
  EXPECT_EQ(store->Content().Size(), 2u);
  EXPECT_EQ(window->SelectedEntry()->Match()->percent, "59.4");
  Key(Qt::Key_Delete);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Rows(), QStringList{});
  Key(Qt::Key_Delete);  // nothing left: nothing happens
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(shown.empty());

  RecordThree();
  window->Refresh();
  QTest::mouseClick(Find<QPushButton>("btnHapus"), Qt::LeftButton);
  EXPECT_EQ(store->Content().Size(), 2u);
}

TEST_F(HistoryWindowTest, HapusSemuaAsksOnceAndOnlyYesDeletes) {
  RecordThree();
  Open();
  auto* clearAll = Find<QPushButton>("btnHapusSemua");
  answer = false;
  QTest::mouseClick(clearAll, Qt::LeftButton);
  EXPECT_EQ(questions, QStringList{"Kalandra Amorine 2.5 | Hapus semua 3 hasil dari riwayat?"});
  EXPECT_EQ(Rows().size(), 3);
  answer = true;
  QTest::mouseClick(clearAll, Qt::LeftButton);
  EXPECT_EQ(questions.size(), 2);
  EXPECT_EQ(Rows(), QStringList{});
  EXPECT_TRUE(store->Content().IsEmpty());
  EXPECT_FALSE(clearAll->isEnabled());
}

TEST_F(HistoryWindowTest, EscapeCloses) {
  RecordThree();
  Open();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_TRUE(shown.empty());
}

TEST_F(HistoryWindowTest, TheCheckBoxIsOffAtFirstAndWritesOrDeletesTheFile) {
  RecordThree();
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  EXPECT_EQ(keep->text(), "Simpan riwayat di komputer ini");
  EXPECT_FALSE(keep->isChecked());
  Key(Qt::Key_Delete);
  EXPECT_EQ(DataFolderFiles(), QStringList{});  // off: nothing written

  QTest::mouseClick(keep, Qt::LeftButton);
  EXPECT_TRUE(keep->isChecked());
  ASSERT_TRUE(QFileInfo::exists(store->Path()));
#ifndef Q_OS_WIN  // Windows has no modes: the profile's access rights keep the file the user's
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(store->Path()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777u, 0600u);
#endif
  HistoryStore reader;
  reader.Load();
  EXPECT_EQ(Ids(reader.Content()), Ids(store->Content()));

  keep->setFocus();
  Key(Qt::Key_Space);  // the keyboard switches it too
  EXPECT_FALSE(keep->isChecked());
  EXPECT_EQ(DataFolderFiles(), QStringList{});
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryWindowTest, TheCheckBoxStaysOffWhereNothingCanBeKept) {
  // A file where the data folder should be.
  QFile blocker(QFileInfo(store->Path()).absolutePath());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  QTest::mouseClick(keep, Qt::LeftButton);
  EXPECT_FALSE(keep->isChecked());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("foldernya tidak dapat dibuat")) << messages[0].toStdString();
}

TEST_F(HistoryWindowTest, TheCheckBoxShowsWhatIsKeptAndEachFailedTickSaysWhy) {
  // A folder by the file's name: nothing can be kept there, though something is there.
  ASSERT_TRUE(QDir().mkpath(store->Path()));
  store->Load();
  EXPECT_EQ(messages.size(), 1);
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  EXPECT_FALSE(keep->isChecked());
  for (int attempt = 2; attempt <= 3; ++attempt) {
    QTest::mouseClick(keep, Qt::LeftButton);
    EXPECT_FALSE(keep->isChecked());
    ASSERT_EQ(messages.size(), attempt);
    EXPECT_TRUE(messages.last().contains("bukan berkas biasa")) << messages.last().toStdString();
  }
}

// Ways a tick fails, each made in the data folder before the tick.
struct FailedTick {
  const char* name;
  std::function<bool(const QString& path)> block;  // false where it cannot be made here
  const char* says;
};

// The box shows what is kept at every moment: the message saying nothing is kept comes up over
// a box already unticked, whichever way the tick failed.
TEST_F(HistoryWindowTest, AFailedTickIsUntickedBeforeItsMessageIsUp) {
  const auto folderOf = [](const QString& path) { return QFileInfo(path).absolutePath(); };
  const std::vector<FailedTick> ticks{
      {"FolderInTheFilesPlace", [](const QString& path) { return QDir().mkpath(path); },
       "bukan berkas biasa"},
      {"FileInTheFoldersPlace",
       [&](const QString& path) {
         QFile blocker(folderOf(path));
         return blocker.open(QIODevice::WriteOnly);
       },
       "foldernya tidak dapat dibuat"},
#ifndef Q_OS_WIN
      {"FifoInTheFilesPlace",
       [&](const QString& path) {
         return QDir().mkpath(folderOf(path)) &&
                ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
       },
       "bukan berkas biasa"},
      {"FifoInTheLocksPlace",
       [&](const QString& path) {
         return QDir().mkpath(folderOf(path)) &&
                ::mkfifo(QFile::encodeName(path + ".lock").constData(), 0600) == 0;
       },
       "bukan berkas biasa"},
      {"NoPermission",
       [&](const QString& path) {
         // The administrator reads any file.
         QFile file(path);
         return ::geteuid() != 0 && QDir().mkpath(folderOf(path)) &&
                file.open(QIODevice::WriteOnly) && file.setPermissions({});
       },
       "izin"},
      {"AnotherUsersFolder",
       [&](const QString& path) {
         // Only the administrator can give a folder to another user (nobody).
         return ::geteuid() == 0 && QDir().mkpath(folderOf(path)) &&
                ::chown(QFile::encodeName(folderOf(path)).constData(), 65534, 65534) == 0;
       },
       "milik pengguna lain"},
      {"ADanglingLinkInTheFilesPlace",
       [&](const QString& path) {
         return QDir().mkpath(folderOf(path)) &&
                QFile::link(folderOf(folderOf(path)) + "/.bash_profile", path);
       },
       "tautan simbolik"},
#endif
  };
  RecordThree();
  for (const FailedTick& tick : ticks) {
    SCOPED_TRACE(tick.name);
    const QString folder = folderOf(store->Path());
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    if (!tick.block(store->Path())) continue;
    Open();
    messages.clear();  // what reading at the window's opening found
    auto* keep = Find<QCheckBox>("chkSimpan");
    std::vector<bool> tickedWhileTold;
    store->ShowMessage = [&](const QString& text) {
      messages.append(text);
      tickedWhileTold.push_back(keep->isChecked());
    };
    QTest::mouseClick(keep, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains(tick.says)) << messages[0].toStdString();
    EXPECT_EQ(tickedWhileTold, std::vector<bool>{false});
    EXPECT_FALSE(keep->isChecked());
  }
}

#ifndef Q_OS_WIN
// The same for a removal that cannot be written: the list and the box show what is left and
// what is kept while the message is up.
TEST_F(HistoryWindowTest, AFailedRemovalShowsItsOutcomeBeforeItsMessageIsUp) {
  RecordThree();
  ASSERT_TRUE(store->SetKeeping(true));
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  ASSERT_TRUE(keep->isChecked());
  // Another copy's lock cannot be a fifo; something odd at its place stops writing.
  ASSERT_EQ(::mkfifo(QFile::encodeName(store->Path() + ".lock").constData(), 0600), 0);
  std::vector<bool> tickedWhileTold;
  QStringList rowsWhileTold;
  store->ShowMessage = [&](const QString& text) {
    messages.append(text);
    tickedWhileTold.push_back(keep->isChecked());
    rowsWhileTold = Rows();
  };
  Key(Qt::Key_Delete);
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_EQ(tickedWhileTold, std::vector<bool>{false});
  EXPECT_EQ(rowsWhileTold, (QStringList{"Ani \u00b7 Kepribadian", "Rudi & Sinta \u00b7 59.4 %"}));
  EXPECT_FALSE(keep->isChecked());
}
#endif

// What a screen reader or voice control does goes through the controls' accessible actions.
void Act(QWidget* control, const QString& action) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(accessible, nullptr);
  ASSERT_NE(accessible->actionInterface(), nullptr);
  ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(action))
      << control->objectName().toStdString();
  accessible->actionInterface()->doAction(action);
}

TEST_F(HistoryWindowTest, AScreenReadersToggleKeepsTheHistoryAsAClickDoes) {
  RecordThree();
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  ASSERT_NO_FATAL_FAILURE(Act(keep, QAccessibleActionInterface::toggleAction()));
  EXPECT_TRUE(keep->isChecked());
  ASSERT_TRUE(QFileInfo::exists(store->Path()));
  HistoryStore reader;
  reader.Load();
  EXPECT_EQ(Ids(reader.Content()), Ids(store->Content()));
  ASSERT_NO_FATAL_FAILURE(Act(keep, QAccessibleActionInterface::toggleAction()));
  EXPECT_FALSE(keep->isChecked());
  EXPECT_EQ(DataFolderFiles(), QStringList{});

  ASSERT_NO_FATAL_FAILURE(Act(Find("optTertinggi"), QAccessibleActionInterface::toggleAction()));
  EXPECT_EQ(Rows().first(), "Rudi & Sinta \u00b7 59.4 %");
  EXPECT_TRUE(messages.isEmpty());
}

// The row shown chosen is the one the buttons act on, however it was chosen.
TEST_F(HistoryWindowTest, TheButtonsActOnTheRowShownChosen) {
  RecordThree();
  Open();
  // A screen reader selects a row by its own action, which leaves the current row alone.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
  ASSERT_NE(list, nullptr);
  QAccessibleInterface* report = list->child(1);
  ASSERT_NE(report, nullptr);
  ASSERT_NE(report->actionInterface(), nullptr);
  report->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  ASSERT_NE(window->SelectedEntry(), nullptr);
  EXPECT_NE(window->SelectedEntry()->Report(), nullptr);
  ASSERT_NO_FATAL_FAILURE(Act(Find("btnHapus"), QAccessibleActionInterface::pressAction()));
  // The press shows the button down for a moment first.
  EXPECT_TRUE(QTest::qWaitFor([this] { return Rows().size() == 2; }));
  EXPECT_EQ(Rows(), (QStringList{"Rudi & Ani \u00b7 48.0 %", "Rudi & Sinta \u00b7 59.4 %"}));

  // Ctrl+click takes the highlight off the chosen row: nothing is chosen then.
  QListView* view = List();
  const QRect chosen = view->visualRect(view->currentIndex());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, chosen.center());
  EXPECT_EQ(window->SelectedEntry(), nullptr);
  EXPECT_FALSE(Find("btnHapus")->isEnabled());
  Key(Qt::Key_Delete);
  EXPECT_EQ(Rows().size(), 2);
}

TEST_F(HistoryWindowTest, MarkupInANameIsShownAsTyped) {
  const HistoryPerson budi = Person("<u>Budi</u>", "Budi Santoso", QDate(1989, 11, 2));
  store->Record(MatchRunOf(budi, kSinta, "59.4"), kMonday);
  store->Record(MatchRunOf(budi, kAni, "48.0"), kMonday.addSecs(60));
  Open();
  const QString expected = "Kecocokan tertinggi untuk <u>Budi</u>: Sinta (59.4 %)";
  auto* line = Find<QLabel>("lblTertinggi");
  EXPECT_EQ(line->text(), expected);
  // What the label draws, as a screen reader reads it.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), expected);
}

TEST_F(HistoryWindowTest, WhatAnotherCopyRecordedIsListedAndCountedBeforeHapusSemua) {
  auto other = std::make_unique<HistoryStore>();
  ASSERT_TRUE(store->SetKeeping(true));
  store->Record(MatchRunOf(kRudi, kSinta, "59.4"), kMonday);
  other->Load();
  other->Record(MatchRunOf(kBudi, kAni, "70.0"), kMonday.addSecs(60));
  other->Record(ReportRun{kAni, false}, kMonday.addSecs(120));
  Open();
  EXPECT_EQ(Rows(), (QStringList{"Ani \u00b7 Kepribadian", "Budi & Ani \u00b7 70.0 %",
                                 "Rudi & Sinta \u00b7 59.4 %"}));

  other->Record(MatchRunOf(kRudi, kAni, "48.0"), kMonday.addSecs(180));
  QTest::mouseClick(Find<QPushButton>("btnHapusSemua"), Qt::LeftButton);
  EXPECT_EQ(questions, QStringList{"Kalandra Amorine 2.5 | Hapus semua 4 hasil dari riwayat?"});
  EXPECT_EQ(Rows(), QStringList{});
  HistoryStore reader;
  reader.Load();
  EXPECT_TRUE(reader.Content().IsEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryWindowTest, TheCheckBoxSaysWhatSwitchingOffLeaves) {
  Open();
  const QString description = Find<QCheckBox>("chkSimpan")->accessibleDescription();
  EXPECT_TRUE(description.contains("riwayat-disisihkan-")) << description.toStdString();
  EXPECT_TRUE(description.contains(QDir::toNativeSeparators(QFileInfo(store->Path()).path())))
      << description.toStdString();
}

// The data folder's path may hold anything a folder name can, markup too: the tip shows it as
// it is, as the description does.
TEST_F(HistoryWindowTest, MarkupInTheDataPathIsShownAsItIsInTheToolTip) {
  store = std::make_unique<HistoryStore>(home.Path() + "/<u><b>x/kalandra-amorine/riwayat.json");
  Open();
  auto* keep = Find<QCheckBox>("chkSimpan");
  const QString description = keep->accessibleDescription();
  ASSERT_TRUE(description.contains(QDir::toNativeSeparators("/<u><b>x/kalandra-amorine/")))
      << description.toStdString();
  // The tip as the pointer resting on the box brings it up, and what it draws there.
  const QPoint centre = keep->rect().center();
  QHelpEvent rest(QEvent::ToolTip, centre, keep->mapToGlobal(centre));
  QApplication::sendEvent(keep, &rest);
  QLabel* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "qtooltip_label" && widget->isVisible()) {
      tip = qobject_cast<QLabel*>(widget);
    }
  }
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tip)->text(QAccessible::Name), description);
  QToolTip::hideText();
}

TEST_F(HistoryWindowTest, ScreenReadersReadEveryRowAndControl) {
  RecordThree();
  Open();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(List());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name), "Riwayat");
  ASSERT_EQ(list->childCount(), 3);
  const QStringList spoken{
      "Rudi & Ani, 48.0 %. Rudi Hartono, Leo Boy, dan Ani Lestari, Capricorn Girl. 4 Maret 2024, "
      "pukul 19.07.",
      "Ani, Kepribadian. Ani Lestari, Capricorn Girl. 4 Maret 2024, pukul 19.06.",
      "Rudi & Sinta, 59.4 %. Rudi Hartono, Leo Boy, dan Sinta Dewi, Taurus Girl. 4 Maret 2024, "
      "pukul 19.05.",
  };
  for (int n = 0; n < 3; ++n) {
    QAccessibleInterface* row = list->child(n);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name), spoken[n]);
    EXPECT_EQ(row->text(QAccessible::Description),
              "Enter menampilkannya lagi, Delete menghapusnya.");
  }

  struct Control {
    const char* name;
    QAccessible::Role role;
    QString text;
  };
  const Control controls[] = {
      {"optTerbaru", QAccessible::RadioButton, "Terbaru"},
      {"optTertinggi", QAccessible::RadioButton, "Tertinggi"},
      {"btnTampilkan", QAccessible::Button, "Tampilkan"},
      {"btnHapus", QAccessible::Button, "Hapus"},
      {"btnHapusSemua", QAccessible::Button, "Hapus semua"},
      {"chkSimpan", QAccessible::CheckBox, "Simpan riwayat di komputer ini"},
      {"lblTertinggi", QAccessible::StaticText, "Kecocokan tertinggi untuk Rudi: Sinta (59.4 %)"},
  };
  for (const Control& control : controls) {
    SCOPED_TRACE(control.name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(control.name));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), control.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), control.text);
  }

  // A screen reader's press does what a click does.
  QAccessible::queryAccessibleInterface(Find("btnTampilkan"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The press shows the button down for a moment first.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !shown.empty(); }));
}

TEST_F(HistoryWindowTest, AnEmptyListSaysWhatWillComeIntoIt) {
  Open();
  const QString description =
      QAccessible::queryAccessibleInterface(List())->text(QAccessible::Description);
  EXPECT_TRUE(description.startsWith("Belum ada hasil.")) << description.toStdString();
}

// What the file refuses as impossible is what the window's boxes and pickers cannot hold.
TEST(HistoryLimits, AreTheBoxesAndThePickers) {
  struct Row {
    const char* box;
    int most;
  };
  const Row rows[] = {
      {"txtNama1a", kMostFullNameLength},      {"txtNama2a", kMostFullNameLength},
      {"txtFullName", kMostFullNameLength},    {"txtNama1b", kMostMatchNickNameLength},
      {"txtNama2b", kMostMatchNickNameLength}, {"txtNickName", kMostReportNickNameLength},
  };
  for (const Row& row : rows) {
    bool found = false;
    for (const std::span<const ControlRow> table :
         {MatchIndicator::Rows(), PersonalityAnalyzer::Rows()}) {
      for (const ControlRow& control : table) {
        if (QLatin1String(control.name) != QLatin1String(row.box)) continue;
        found = true;
        EXPECT_EQ(control.extra, row.most) << row.box;
      }
    }
    EXPECT_TRUE(found) << row.box;
  }
  const DatePicker picker(DateStyle::Short);
  EXPECT_EQ(picker.minimumDate(), kFirstHistoryDate);
  EXPECT_EQ(picker.maximumDate(), kLastHistoryDate);
}

}  // namespace
}  // namespace amorine
