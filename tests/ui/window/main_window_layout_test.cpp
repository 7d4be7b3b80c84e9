// The main window as built from its layout: places, looks, stacking, tab order, names for screen
// readers, and the controls that must stay outside the heart.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QScreen>
#include <QSet>
#include <QToolTip>

#include "tests/ui/support/main_window_fixture.h"
#include "ui/widgets/widgets.h"
#include "ui/widgets/window_shape.h"
#include "ui/window/layout_table.h"

namespace {

using amorine::ControlSpec;
using amorine::WholeLayout;

TEST_F(MainWindowTest, WindowIsABorderlessFixedHeartNamedUtama) {
  EXPECT_EQ(window->objectName(), "Utama");
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->size(), QSize(512, 460));
  EXPECT_EQ(window->minimumSize(), QSize(512, 460));
  EXPECT_EQ(window->maximumSize(), QSize(512, 460));
  EXPECT_EQ(window->windowTitle(), "Kalandra Amorine 2.5 - by Tarvenko - ");
  EXPECT_EQ(window->mask(), amorine::BuildWindowRegion());
}

TEST_F(MainWindowTest, Timer1RunsEvery25MillisecondsPrecisely) {
  auto fresh = std::make_unique<TUtama>();
  auto* timer = fresh->findChild<QTimer*>(QStringLiteral("Timer1"));
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 25);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_F(MainWindowTest, LooksOfTheLayoutRows) {
  const auto fontColor = [this](const char* name) {
    return Find<amorine::TextLabel>(name)->FontColor();
  };
  EXPECT_EQ(fontColor("lblMin"), QColor(255, 255, 0));
  EXPECT_EQ(fontColor("lblHasil"), QColor(255, 255, 0));
  EXPECT_EQ(fontColor("lblNama1"), QColor(0, 128, 0));
  EXPECT_EQ(fontColor("lblFullName"), QColor(0, 0, 255));
  EXPECT_EQ(fontColor("lblClear"), QColor(128, 0, 128));
  EXPECT_EQ(fontColor("lblKhusus"), QColor(255, 255, 255));
  EXPECT_EQ(fontColor("lblGirl"), QColor(128, 0, 0));
  // Yellow letters on the pink need a dark ring to be read; the other labels are plain.
  for (const char* name : {"lblMin", "lblExit", "lblHasil", "lblPersen"}) {
    EXPECT_EQ(Find<amorine::TextLabel>(name)->HaloColor(), QColor(122, 15, 88)) << name;
  }
  EXPECT_FALSE(Find<amorine::TextLabel>("lblZodiak")->HaloColor().isValid());
  EXPECT_TRUE(Find("lblClear")->autoFillBackground());
  EXPECT_EQ(Find("lblClear")->palette().color(QPalette::Window), QColor(252, 152, 223));
  EXPECT_EQ(Find("byg1a")->palette().color(QPalette::Window), QColor(64, 0, 0));
  EXPECT_EQ(Find("blk1a")->palette().color(QPalette::Window), QColor(253, 172, 228));
  EXPECT_FALSE(Find("lblWise")->autoFillBackground());
  EXPECT_TRUE(Find<QLabel>("lblWise")->wordWrap());
  EXPECT_TRUE(Find<QLabel>("lblWise")->alignment() & Qt::AlignHCenter);

  struct Box {
    const char* name;
    int maxLength;
    QColor text;
  };
  for (const Box& box :
       {Box{"txtNama1a", 40, QColor(0, 0, 128)}, Box{"txtNama1b", 15, QColor(0, 0, 128)},
        Box{"txtNama2a", 40, QColor(128, 0, 0)}, Box{"txtNama2b", 15, QColor(128, 0, 0)},
        Box{"txtFullName", 40, QColor(0, 0, 128)}, Box{"txtNickName", 40, QColor(0, 0, 128)}}) {
    SCOPED_TRACE(box.name);
    auto* edit = Find<QLineEdit>(box.name);
    EXPECT_EQ(edit->maxLength(), box.maxLength);
    EXPECT_FALSE(edit->hasFrame());
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(253, 172, 228));
    EXPECT_EQ(edit->palette().color(QPalette::Text), box.text);
  }
  EXPECT_EQ(Find<amorine::Bevel>("bvlCowok")->Style(), amorine::BevelStyle::Lowered);
  EXPECT_EQ(Find<amorine::Bevel>("bvlCewek")->Style(), amorine::BevelStyle::Raised);
  EXPECT_EQ(Find<amorine::Bevel>("bvlClear")->Style(), amorine::BevelStyle::Raised);
}

TEST_F(MainWindowTest, PictureButtonsAndTheirStoresShareOneRendering) {
  const auto pixmap = [this](const char* name) {
    return Find<amorine::PictureBox>(name)->Pixmap();
  };
  EXPECT_EQ(pixmap("imgTombol1").cacheKey(), pixmap("imgTombol1a").cacheKey());
  EXPECT_NE(pixmap("imgTombol1").cacheKey(), pixmap("imgTombol1b").cacheKey());
  EXPECT_EQ(pixmap("imgHeart").cacheKey(), pixmap("imgHeart1").cacheKey());
  EXPECT_EQ(pixmap("imgTunggal").cacheKey(), pixmap("imgHeart1").cacheKey());
  EXPECT_EQ(pixmap("imgMin").cacheKey(), pixmap("imgMinExit_a").cacheKey());
  EXPECT_EQ(pixmap("imgCowok").cacheKey(), pixmap("imgMale").cacheKey());
  // The sponsor logo is stretched to its box once, not on every paint.
  const QPixmap sponsor = pixmap("imgCHIP");
  EXPECT_EQ(sponsor.deviceIndependentSize().toSize(), QSize(51, 20));
  // Every picture is rendered for the window's pixel density.
  for (auto* box : window->findChildren<amorine::PictureBox*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_FALSE(box->Pixmap().isNull());
    EXPECT_EQ(box->Pixmap().devicePixelRatio(), window->devicePixelRatioF());
  }
}

// A later row paints over an earlier one among the children of one parent, although the home
// screen's controls are built before all others.
TEST_F(MainWindowTest, StackingFollowsTheLayoutOrder) {
  QHash<QString, QStringList> expected;
  for (const ControlSpec* row : WholeLayout()) {
    expected[row->parent ? QString::fromLatin1(row->parent) : "Utama"] << row->name;
  }
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    QWidget* parent = it.key() == "Utama" ? window.get() : Find(it.key().toLatin1().constData());
    QStringList actual;
    for (QObject* child : parent->children()) {
      if (child->isWidgetType() && it.value().contains(child->objectName())) {
        actual << child->objectName();
      }
    }
    EXPECT_EQ(actual, it.value());
  }
  // Controls with a window of their own lie above everything drawn on the surface.
  const QObjectList& children = window->children();
  EXPECT_LT(children.indexOf(Find("lblGenerate")), children.indexOf(Find("txtNama1a")));
  EXPECT_LT(children.indexOf(Find("bygAbout")), children.indexOf(Find("pAbout")));
  EXPECT_LT(children.indexOf(Find("bygPersonal")), children.indexOf(Find("blkPersonal")));
}

TEST_F(MainWindowTest, TabOrderFollowsTheLayoutList) {
  const QStringList expected{"txtNama1a",   "txtNama1b",   "tglLahir1",   "txtNama2a",
                             "txtNama2b",   "tglLahir2",   "btnCadangan", "txtAbout",
                             "txtFullName", "txtNickName", "dtpBirthday", "txtZod",
                             "txtHariIni"};
  const QSet<QString> wanted(expected.cbegin(), expected.cend());
  QStringList chain;
  QWidget* start = Find("txtNama1a");
  QWidget* widget = start;
  do {
    if (wanted.contains(widget->objectName()) && !chain.contains(widget->objectName())) {
      chain << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != start && widget);
  EXPECT_EQ(chain, expected);
}

TEST_F(MainWindowTest, ControlsAUserActsOnHaveAccessibleNames) {
  struct Named {
    const char* control;
    const char* name;
  };
  for (const Named& n :
       {Named{"lblMin", "Minimize"}, Named{"lblExit", "Exit"},
        Named{"imgTombol1", "Personality Analyzer"}, Named{"imgTombol2", "Match Indicator"},
        Named{"imgTombol3", "Couple Game"}, Named{"imgTombol4", "Wise Words"},
        Named{"imgTombol5", "About Kalandra Amorine 2.5"},
        Named{"imgHeart", "Press this button to execute Amorine"},
        Named{"imgTunggal", "Press this button to execute Amorine"}, Named{"lblClear", "Clear All"},
        Named{"lblMusik", "Selera Musik"}, Named{"imgCowok", "Boy"}, Named{"imgCewek", "Girl"}}) {
    EXPECT_EQ(AccessibleName(n.control), n.name) << n.control;
  }
  for (const char* name : {"txtNama1a", "txtNama1b", "tglLahir1", "txtNama2a", "txtNama2b",
                           "tglLahir2", "txtFullName", "txtNickName", "dtpBirthday", "txtAbout",
                           "txtZod", "txtHariIni", "lblKalandra", "lblPellum", "btnCadangan"}) {
    const QString accessible = AccessibleName(name);
    EXPECT_FALSE(accessible.isEmpty()) << name;
    EXPECT_EQ(accessible, accessible.trimmed()) << name;
  }
}

// Screen readers see the clickable pictures and labels as buttons and can press them.
TEST_F(MainWindowTest, ClickablePicturesAreButtonsAScreenReaderCanPress) {
  for (const char* name : {"imgTombol1", "imgTombol2", "imgTombol3", "imgTombol4", "imgTombol5",
                           "lblMin", "lblExit", "imgHeart", "imgCowok", "lblClear"}) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(name));
    ASSERT_NE(accessible, nullptr) << name;
    EXPECT_EQ(accessible->role(), QAccessible::Button) << name;
    ASSERT_NE(accessible->actionInterface(), nullptr) << name;
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("imgMale"))->role(), QAccessible::Graphic);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("imgBelakang"))->role(),
            QAccessible::Graphic);
  QAccessibleInterface* saying = QAccessible::queryAccessibleInterface(Find("lblWise"));
  EXPECT_EQ(saying->role(), QAccessible::StaticText);
  EXPECT_EQ(saying->text(QAccessible::Name), Find<QLabel>("lblWise")->text());

  QAccessible::queryAccessibleInterface(Find("imgTombol2"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  EXPECT_EQ(Find<amorine::PictureBox>("imgTombol2")->Pixmap().cacheKey(),
            Find<amorine::PictureBox>("imgTombol2a")->Pixmap().cacheKey());
  // Not while the window is busy with a run.
  window->setEnabled(false);
  QAccessible::queryAccessibleInterface(Find("imgTombol2"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Match);
  window->setEnabled(true);
}

TEST_F(MainWindowTest, PictureStoresAndTheFocusTargetLieWhollyOutsideTheHeart) {
  const QRegion heart = amorine::BuildWindowRegion();
  for (const char* name :
       {"imgMinExit_a", "imgMinExit_b", "imgTombol1a", "imgTombol1b", "imgTombol2a", "imgTombol2b",
        "imgTombol3a", "imgTombol3b", "imgTombol4a", "imgTombol4b", "imgTombol5a", "imgTombol5b",
        "imgHeart1", "imgHeart2", "btnCadangan"}) {
    EXPECT_TRUE(heart.intersected(Find(name)->geometry()).isEmpty()) << name;
  }
  // The focus target must be able to take the focus, so it is not hidden, only out of sight.
  EXPECT_TRUE(Find("btnCadangan")->isVisible());
  EXPECT_TRUE(Find<QAbstractButton>("btnCadangan")->text().isEmpty());
}

TEST_F(MainWindowTest, AtFirstDisplayOnlyFrameToolbarAndSayingShow) {
  const QSet<QString> shown{"imgBelakang", "imgMin",     "imgExit",    "lblMin",
                            "lblExit",     "imgTombol1", "imgTombol2", "imgTombol3",
                            "imgTombol4",  "imgTombol5", "lblWise"};
  const QSet<QString> outOfSight{"imgMinExit_a", "imgMinExit_b", "imgTombol1a", "imgTombol1b",
                                 "imgTombol2a",  "imgTombol2b",  "imgTombol3a", "imgTombol3b",
                                 "imgTombol4a",  "imgTombol4b",  "imgTombol5a", "imgTombol5b",
                                 "imgHeart1",    "imgHeart2",    "btnCadangan"};
  for (const ControlSpec* row : WholeLayout()) {
    if (row->parent || outOfSight.contains(row->name)) continue;
    EXPECT_EQ(Find(row->name)->isVisible(), shown.contains(row->name)) << row->name;
  }
  EXPECT_EQ(driver->ScreenOnDisplay(), ScreenMode::Home);
}

TEST_F(MainWindowTest, CentringUsesTheScreensAvailableArea) {
  window->move(3, 4);
  window->CentreOnScreen();
  ASSERT_NE(window->screen(), nullptr);
  EXPECT_EQ(window->pos(),
            amorine::CentredPosition(window->screen()->availableGeometry(), window->size()));
}

// Tool tips in the window's own colours rather than the desktop's pale yellow: deep rose with
// white text and a thin light border, which also stands out over the black around the heart.
TEST_F(MainWindowTest, ToolTipsWearTheHouseLook) {
  QWidget* button = Find("imgTombol2");
  QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), button->toolTip(), button);
  QWidget* tip = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
  }
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(static_cast<QLabel*>(tip)->text(), " Match Indicator ") << "the text stays exact";
  EXPECT_EQ(tip->font().family(), window->font().family());
  const QImage shot = tip->grab().toImage();
  const QColor border(shot.pixel(0, shot.height() / 2));
  const QColor ground(shot.pixel(2, 2));
  EXPECT_EQ(ground, QColor(122, 15, 88)) << ground.name().toStdString();
  EXPECT_GT(border.lightness(), 200) << border.name().toStdString();
  int white = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 3; x < shot.width() - 3; ++x) white += QColor(shot.pixel(x, y)).lightness() > 230;
  }
  EXPECT_GT(white, 10) << "white letters";
  QToolTip::hideText();
}

// Each screen brings its own rows; together they make one window: no name and no place in the
// stacking twice, and a child after its parent.
TEST(WholeLayoutTest, NamesAndPlacesAreEachTheWindowsOnce) {
  QSet<QString> names;
  QSet<int> places;
  for (const ControlSpec* row : WholeLayout()) {
    SCOPED_TRACE(row->name);
    EXPECT_FALSE(names.contains(QLatin1String(row->name)));
    EXPECT_FALSE(places.contains(row->stack));
    if (row->parent) {
      EXPECT_TRUE(names.contains(QLatin1String(row->parent)));
    }
    names.insert(QLatin1String(row->name));
    places.insert(row->stack);
  }
}

}  // namespace
