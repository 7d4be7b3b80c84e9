// The widget kinds' own looks: the halo around a label's letters, the report pane's scroll bar.
#include "ui/widgets/widgets.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWidget>

#include "tests/ui/support/mouse_clicks.h"
#include "ui/widgets/fonts.h"

namespace amorine {
namespace {

const QColor kGround(252, 164, 227);
const QColor kYellow(255, 255, 0);
const QColor kRose(122, 15, 88);

bool IsYellow(QRgb p) {
  return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 120;
}

bool IsHalo(QRgb p) {
  return qRed(p) < 190 && qGreen(p) < 90;
}

// The smallest box around the pixels that pass `test`; empty when none does.
template <class Test>
QRect BoxOf(const QImage& image, Test test) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (test(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A label like the match percentage, on a pink ground of its own.
class HaloLabel : public ::testing::Test {
 protected:
  HaloLabel() {
    ground.resize(120, 40);
    QPalette pal = ground.palette();
    pal.setColor(QPalette::Window, kGround);
    ground.setPalette(pal);
    ground.setAutoFillBackground(true);
    label->setGeometry(20, 6, 65, 25);
    label->setFont(LayoutFont(QStringLiteral("Times New Roman"), 24, true));
    label->SetFontColor(kYellow);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setText(QStringLiteral("56.1"));
  }

  QImage Shot() { return ground.grab().toImage(); }

  QWidget ground;
  TextLabel* label = new TextLabel(&ground);
};

TEST_F(HaloLabel, PlainUntilAColourIsGiven) {
  EXPECT_FALSE(label->HaloColor().isValid());
  EXPECT_TRUE(BoxOf(Shot(), IsHalo).isEmpty());
  label->SetHaloColor(kRose);
  EXPECT_EQ(label->HaloColor(), kRose);
  EXPECT_EQ(label->FontColor(), kYellow) << "the letters keep their own colour";
}

TEST_F(HaloLabel, RingsTheLettersWhereThePlainLabelDrawsThem) {
  const struct {
    const char* name;
    Qt::Alignment align;
    const char* text;
  } rows[] = {
      {"centred", Qt::AlignHCenter | Qt::AlignTop, "56.1"},
      {"left", Qt::AlignLeft | Qt::AlignTop, "0.0"},
      {"right", Qt::AlignRight | Qt::AlignTop, "%"},
      {"middle", Qt::AlignHCenter | Qt::AlignVCenter, "x"},
      {"wider than the label", Qt::AlignHCenter | Qt::AlignTop, "1000.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    label->setAlignment(row.align);
    label->setText(QLatin1String(row.text));
    label->SetHaloColor(QColor());
    const QRect plain = BoxOf(Shot(), IsYellow);
    label->SetHaloColor(kRose);
    const QImage shot = Shot();
    const QRect letters = BoxOf(shot, IsYellow);
    const QRect halo = BoxOf(shot, IsHalo);
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(letters.isEmpty());
    for (const auto& [a, b] : {std::pair{plain.left(), letters.left()},
                               {plain.right(), letters.right()},
                               {plain.top(), letters.top()},
                               {plain.bottom(), letters.bottom()}}) {
      EXPECT_LE(std::abs(a - b), 1) << "letters moved: plain " << a << ", with halo " << b;
    }
    // A thin ring hugging the letters, clipped to the label, never a box behind them.
    ASSERT_FALSE(halo.isEmpty());
    EXPECT_TRUE(plain.adjusted(-3, -3, 3, 3).contains(halo));
    EXPECT_TRUE(label->geometry().contains(halo));
  }
}

TEST_F(HaloLabel, EmptyTextShowsNoHalo) {
  label->SetHaloColor(kRose);
  label->setText(QString());
  const QImage shot = Shot();
  EXPECT_TRUE(BoxOf(shot, [](QRgb p) { return QColor(p) != kGround; }).isEmpty());
}

TEST_F(HaloLabel, WrappedTextIsDrawnPlainly) {
  label->setWordWrap(true);
  label->setText(QStringLiteral("12 34"));
  const QImage plain = Shot();
  label->SetHaloColor(kRose);
  EXPECT_EQ(Shot(), plain);
}

// A report pane as the Personality Analyzer shows it: 41 pixels high, more lines than fit.
class ReportPane : public ::testing::Test {
 protected:
  ReportPane() {
    pane.setGeometry(0, 0, 208, 41);
    pane.setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette pal = pane.palette();
    pal.setColor(QPalette::Base, QColor(253, 172, 228));
    pane.setPalette(pal);
    pane.setPlainText(
        QStringLiteral("o> Sifat Umum :\n   -> satu\n   -> dua\n   -> tiga\n"
                       "   -> empat\n   -> lima\n   -> enam"));
    pane.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&pane));
  }

  QScrollBar& Bar() { return *pane.verticalScrollBar(); }

  TextPane pane{nullptr};
};

TEST_F(ReportPane, ScrollBarIsNarrowAndPink) {
  ASSERT_TRUE(Bar().isVisible());
  EXPECT_LE(Bar().width(), 12);
  EXPECT_GE(Bar().width(), 8);
  const QImage bar = Bar().grab().toImage();
  int grey = 0;
  for (int y = 0; y < bar.height(); ++y) {
    for (int x = 0; x < bar.width(); ++x) {
      const QColor c(bar.pixel(x, y));
      const int spread =
          std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
      if (spread < 24) ++grey;  // grey, white or black: the desktop's own look
    }
  }
  EXPECT_EQ(grey, 0);
  // Both arrows are drawn, one in each end button.
  const int button = Bar().width();
  EXPECT_FALSE(BoxOf(bar.copy(0, 0, bar.width(), button), IsHalo).isEmpty()) << "up arrow";
  EXPECT_FALSE(BoxOf(bar.copy(0, bar.height() - button, bar.width(), button), IsHalo).isEmpty())
      << "down arrow";
}

TEST_F(ReportPane, ArrowsScrollLineByLine) {
  ASSERT_GT(Bar().maximum(), 0);
  ASSERT_EQ(Bar().value(), 0);
  const QPoint down(Bar().width() / 2, Bar().height() - 3);
  const QPoint up(Bar().width() / 2, 3);
  QTest::mouseClick(&Bar(), Qt::LeftButton, {}, down);
  EXPECT_EQ(Bar().value(), 1);
  QTest::mouseClick(&Bar(), Qt::LeftButton, {}, down);
  EXPECT_EQ(Bar().value(), 2);
  QTest::mouseClick(&Bar(), Qt::LeftButton, {}, up);
  EXPECT_EQ(Bar().value(), 1);
}

TEST_F(ReportPane, ThreeLinesShowWhole) {
  QTextCursor third(pane.document()->findBlockByNumber(2));
  EXPECT_LE(pane.cursorRect(third).bottom(), pane.viewport()->height() - 1);
}

// A read-only pane shows no insertion caret after a click, yet selects and scrolls as before.
TEST_F(ReportPane, AClickLeavesNoCaretButSelectionAndKeysStillWork) {
  pane.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pane));
  // A click beyond the end of the first line puts the cursor where nothing else is drawn.
  QTextCursor lineEnd(pane.document()->findBlockByNumber(0));
  lineEnd.movePosition(QTextCursor::EndOfBlock);
  QTest::mouseClick(pane.viewport(), Qt::LeftButton, {},
                    pane.cursorRect(lineEnd).center() + QPoint(40, 0));
  ASSERT_TRUE(pane.hasFocus());
  ASSERT_EQ(pane.textCursor().position(), lineEnd.position());
  const QRect caret = pane.cursorRect().adjusted(-1, 0, 2, 0);
  const QImage shot = pane.viewport()->grab().toImage();
  // The caret would be a dark bar in the text colour; the ground and the edge of the last letter
  // are light.
  for (int y = caret.top(); y <= caret.bottom(); ++y) {
    for (int x = caret.left(); x <= caret.right(); ++x) {
      ASSERT_GT(QColor(shot.pixel(x, y)).lightness(), 150) << "caret drawn at " << x << ", " << y;
    }
  }

  QTest::keyClick(&pane, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(pane.textCursor().selectedText(), "o> Sifat Umum :");
  QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(Bar().value(), 0) << "the keyboard scrolls";
  EXPECT_LE(pane.cursorRect().bottom(), pane.viewport()->height()) << "to the last line";
}

// A double-click as Qt delivers it: press, release, the second press as a double-click event,
// release. Like a press, the second press runs the down handler; unlike one, it makes no click.
template <class Control>
QStringList DoubleClickCalls() {
  QWidget ground;
  auto* control = new Control(&ground);
  control->resize(20, 20);
  ground.show();
  QStringList calls;
  control->Handlers().down = [&](const MouseArgs&) { calls << "down"; };
  control->Handlers().up = [&](const MouseArgs&) { calls << "up"; };
  control->Handlers().click = [&] { calls << "click"; };
  const QPoint at(10, 10);
  DoubleClickAt(control, at);
  // And the next press and release make a click again.
  QTest::mouseClick(control, Qt::LeftButton, {}, at);
  return calls;
}

TEST(MouseRouting, TheSecondPressOfADoubleClickIsNoClick) {
  const QStringList expected{"down", "click", "up", "down", "up", "down", "click", "up"};
  EXPECT_EQ(DoubleClickCalls<PictureBox>(), expected);
  EXPECT_EQ(DoubleClickCalls<TextLabel>(), expected);
}

}  // namespace
}  // namespace amorine

namespace amorine {
namespace {

// The faces the layout names are their metric-compatible stand-ins wherever those are installed
// and the faces are not, so the texts keep the widths and line breaks the layout was made for.
TEST(LayoutFonts, FacesAreTheirInstalledStandIns) {
  const struct {
    const char* face;
    const char* standIn;
  } rows[] = {
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"MS Sans Serif", "Liberation Sans"},
      {"Arial Narrow", "Liberation Sans Narrow"},
  };
  const QStringList installed = QFontDatabase::families();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.face);
    const QString face = QLatin1String(row.face);
    const QString standIn = QLatin1String(row.standIn);
    if (installed.contains(face, Qt::CaseInsensitive) ||
        !installed.contains(standIn, Qt::CaseInsensitive)) {
      continue;
    }
    for (const bool bold : {false, true}) {
      EXPECT_EQ(QFontInfo(LayoutFont(face, 19, bold)).family().toStdString(), row.standIn);
    }
  }
}

}  // namespace
}  // namespace amorine
