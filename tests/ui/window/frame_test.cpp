// The window frame: dragging by the background, the minimise and exit labels, their hover colour,
// and the title marquee.
#include "tests/ui/support/main_window_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);

class FrameTest : public MainWindowTest {
 protected:
  QWidget* Background() { return Find("imgBelakang"); }
  void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(Background(), button, {}, at); }
  void Release(Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(Background(), button, {}, at);
  }
  void MoveTo(QPoint at) { QTest::mouseMove(Background(), at); }
  QColor ColorOf(const char* name) { return Find<amorine::TextLabel>(name)->FontColor(); }
};

// The point pressed stays under the pointer: each move takes the window by the pointer's distance
// from that point.
TEST_F(FrameTest, LeftDragMovesTheWindowWithThePointer) {
  const QPoint start = window->pos();
  Press(Qt::LeftButton, {100, 300});
  EXPECT_EQ(window->pos(), start);
  MoveTo({110, 305});
  EXPECT_EQ(window->pos(), start + QPoint(10, 5));
  MoveTo({90, 290});
  EXPECT_EQ(window->pos(), start + QPoint(0, -5));
  Release(Qt::LeftButton, {90, 290});
  MoveTo({150, 350});
  EXPECT_EQ(window->pos(), start + QPoint(0, -5)) << "the drag ended with the release";
}

TEST_F(FrameTest, RightButtonAloneDoesNotDrag) {
  const QPoint start = window->pos();
  Press(Qt::RightButton, {100, 300});
  MoveTo({130, 330});
  EXPECT_EQ(window->pos(), start);
  Release(Qt::RightButton, {130, 330});
  EXPECT_EQ(window->pos(), start);
}

TEST_F(FrameTest, RightPressWhileLeftHeldRestartsAndAnyReleaseEnds) {
  const QPoint start = window->pos();
  Press(Qt::LeftButton, {100, 300});
  MoveTo({110, 300});
  ASSERT_EQ(window->pos(), start + QPoint(10, 0));
  // The new start point is where the right button went down.
  Press(Qt::RightButton, {200, 250});
  MoveTo({205, 250});
  EXPECT_EQ(window->pos(), start + QPoint(15, 0));
  // Releasing the right button ends the drag although the left one is still held.
  Release(Qt::RightButton, {205, 250});
  MoveTo({250, 300});
  EXPECT_EQ(window->pos(), start + QPoint(15, 0));
  Release(Qt::LeftButton, {250, 300});
}

// Neither while the button is held nor after its release does the window follow the pointer.
TEST_F(FrameTest, APressOnAControlOverTheBackgroundDoesNotDrag) {
  const QPoint start = window->pos();
  QTest::mousePress(Find("lblWise"), Qt::LeftButton);
  MoveTo({150, 350});
  EXPECT_EQ(window->pos(), start);
  QTest::mouseRelease(Find("lblWise"), Qt::LeftButton);
  MoveTo({170, 360});
  EXPECT_EQ(window->pos(), start);
}

TEST_F(FrameTest, FrameLabelsLookPressedUntilReleasedWhereverAndWithAnyButton) {
  struct Label {
    const char* label;
    const char* bead;
    QPoint rest;
  };
  auto* released = Find<amorine::PictureBox>("imgMinExit_a");
  auto* pressed = Find<amorine::PictureBox>("imgMinExit_b");
  for (const Label& l :
       {Label{"lblMin", "imgMin", {458, 8}}, Label{"lblExit", "imgExit", {485, 10}}}) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
      SCOPED_TRACE(testing::Message() << l.label << ", " << ButtonName(button));
      QWidget* label = Find(l.label);
      auto* bead = Find<amorine::PictureBox>(l.bead);
      const QRect beadPlace = bead->geometry();
      QTest::mousePress(label, button);
      EXPECT_EQ(bead->Pixmap().cacheKey(), pressed->Pixmap().cacheKey());
      EXPECT_EQ(label->pos(), l.rest + QPoint(1, 1));
      // Released outside the label: the look comes back and nothing else happens.
      QTest::mouseRelease(label, button, {}, QPoint(-30, 40));
      EXPECT_EQ(bead->Pixmap().cacheKey(), released->Pixmap().cacheKey());
      EXPECT_EQ(label->pos(), l.rest);
      EXPECT_EQ(bead->geometry(), beadPlace);
      // A press and release of a button other than the left one is no click either.
      QTest::mouseClick(label, button == Qt::LeftButton ? Qt::RightButton : button);
      EXPECT_EQ(label->pos(), l.rest);
    }
  }
  EXPECT_EQ(terminations, 0);
  EXPECT_FALSE(window->isMinimized());
}

TEST_F(FrameTest, ManyPressCyclesLeaveTheLabelsAtRest) {
  for (int i = 0; i < 20; ++i) {
    QTest::mouseClick(Find("lblMin"), Qt::RightButton);
    QTest::mousePress(Find("lblExit"), Qt::MiddleButton);
    QTest::mousePress(Find("lblExit"), Qt::RightButton);
    QTest::mouseRelease(Find("lblExit"), Qt::RightButton);
    QTest::mouseRelease(Find("lblExit"), Qt::MiddleButton);
  }
  EXPECT_EQ(Find("lblMin")->pos(), QPoint(458, 8));
  EXPECT_EQ(Find("lblExit")->pos(), QPoint(485, 10));
}

TEST_F(FrameTest, ExitLabelEndsTheProgram) {
  Click("lblExit");
  EXPECT_EQ(terminations, 1);
}

TEST_F(FrameTest, MinimiseLabelMinimisesAndTheBeadLooksReleasedAfterwards) {
  Click("lblMin");
  EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
  EXPECT_EQ(Find<amorine::PictureBox>("imgMin")->Pixmap().cacheKey(),
            Find<amorine::PictureBox>("imgMinExit_a")->Pixmap().cacheKey());
  EXPECT_EQ(terminations, 0);
}

TEST_F(FrameTest, HoverColourLastsTenTicksAfterTheLastMove) {
  for (const char* label : {"lblMin", "lblExit"}) {
    SCOPED_TRACE(label);
    QTest::mouseMove(Find(label));
    EXPECT_EQ(ColorOf(label), kBlue);
    Tick(9);
    EXPECT_EQ(ColorOf(label), kBlue);
    Tick();
    EXPECT_EQ(ColorOf(label), kYellow);
  }
  QTest::mouseMove(Find("lblMin"));
  Tick(5);
  QTest::mouseMove(Find("lblMin"), QPoint(10, 15));  // moving again starts the ten ticks over
  Tick(9);
  EXPECT_EQ(ColorOf("lblMin"), kBlue);
  Tick();
  EXPECT_EQ(ColorOf("lblMin"), kYellow);
  Tick(30);
  EXPECT_EQ(ColorOf("lblMin"), kYellow);
}

TEST_F(FrameTest, HoverMovesFromOneLabelToTheOtherAndEndsOverTheBackground) {
  QTest::mouseMove(Find("lblExit"));
  EXPECT_EQ(ColorOf("lblExit"), kBlue);
  QTest::mouseMove(Find("lblMin"));
  EXPECT_EQ(ColorOf("lblMin"), kBlue);
  EXPECT_EQ(ColorOf("lblExit"), kYellow);
  MoveTo({200, 300});
  EXPECT_EQ(ColorOf("lblMin"), kYellow);
  EXPECT_EQ(ColorOf("lblExit"), kYellow);
  Tick(12);
  EXPECT_EQ(ColorOf("lblMin"), kYellow);
  EXPECT_EQ(ColorOf("lblExit"), kYellow);
}

TEST_F(FrameTest, TitleScrollsOneCharacterEveryFifthTick) {
  const QString title = "Kalandra Amorine 2.5 - by Tarvenko - ";
  ASSERT_EQ(window->windowTitle(), title);
  Tick(4);
  EXPECT_EQ(window->windowTitle(), title);
  Tick();
  EXPECT_EQ(window->windowTitle(), title.mid(1) + title.left(1));
  Tick(5);
  EXPECT_EQ(window->windowTitle(), title.mid(2) + title.left(2));
  Tick(5 * static_cast<int>(title.size() - 2));
  EXPECT_EQ(window->windowTitle(), title);
}

TEST_F(FrameTest, ShortTitlesStayAsTheyAre) {
  for (const QString& title : {QString("K"), QString()}) {
    SCOPED_TRACE(title.toStdString());
    window->setWindowTitle(title);
    Tick(10);
    EXPECT_EQ(window->windowTitle(), title);
  }
}

}  // namespace
