#include "ui/window/credits_dialog.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

class CreditsDialog : public ::testing::Test {
 protected:
  QWidget mainWindow;
  TfrmEaster dialog{&mainWindow};
};

TEST_F(CreditsDialog, FrameAndLabels) {
  EXPECT_EQ(dialog.objectName(), "frmEaster");
  EXPECT_EQ(dialog.windowTitle(), "Kalandra Amorine - Easter Egg");
  EXPECT_EQ(dialog.parentWidget(), nullptr);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.size(), QSize(257, 171));
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(67, 35, 67));

  struct Row {
    const char* name;
    int top, height;
    const char* text;
    int pixelSize;
    bool bold, italic;
    QColor colour;
  };
  const Row rows[] = {
      {"Label1", 8, 33, "Tarvenko", 27, true, false, {236, 236, 251}},
      {"Label2", 48, 17, "p r e s e n t s :", 13, true, false, {138, 247, 201}},
      {"Label3", 72, 41, "Kalandra Amorine", 37, true, true, {250, 135, 218}},
      {"Label4", 112, 25, "2.0", 27, true, false, {132, 186, 253}},
      {"Label5",
       152,
       25,
       "dedicated to : Pellum programming team",
       12,
       false,
       false,
       {239, 194, 146}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* label = dialog.findChild<QLabel*>(row.name);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(0, row.top, 257, row.height));
    EXPECT_EQ(label->text(), row.text);
    // A caption too wide for the dialog is drawn smaller (see below); the others keep their size.
    if (label != dialog.Label3) {
      EXPECT_EQ(label->font().pixelSize(), row.pixelSize);
    }
    EXPECT_EQ(label->font().bold(), row.bold);
    EXPECT_EQ(label->font().italic(), row.italic);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour);
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_FALSE(label->autoFillBackground());
  }
  EXPECT_EQ(dialog.Label1->font().family(), "Verdana");
  EXPECT_EQ(dialog.Label3->font().family(), "Times New Roman");
  EXPECT_EQ(dialog.Label5->font().family(), "Arial");
  EXPECT_TRUE(dialog.Label5->wordWrap());
  EXPECT_GT(dialog.Label5->geometry().bottom(), dialog.rect().bottom()) << "cut at the bottom";
}

// Where a one-line caption's letters fall when its label centres it by its advance.
QRectF InkOf(const QLabel& label, const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal left = (label.width() - metrics.horizontalAdvance(label.text())) / 2;
  return metrics.boundingRect(label.text()).translated(left, 0);
}

bool InsideWidth(const QRectF& ink, int width) {
  return ink.left() >= 0 && ink.right() <= width;
}

TEST_F(CreditsDialog, CaptionsFitTheDialogWidth) {
  dialog.show();  // fitted as it is first shown
  for (const QLabel* label : {dialog.Label1, dialog.Label2, dialog.Label3, dialog.Label4}) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QFontMetricsF metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
    EXPECT_TRUE(InsideWidth(InkOf(*label, label->font()), label->width()))
        << "ink " << InkOf(*label, label->font()).left() << ".."
        << InkOf(*label, label->font()).right();
  }
  // The title is shrunk, but only as far as it has to be, and keeps its style.
  const QFont title = dialog.Label3->font();
  EXPECT_LT(title.pixelSize(), 37);
  QFont larger = title;
  larger.setPixelSize(title.pixelSize() + 2);  // two pixels larger would be cut
  EXPECT_FALSE(InsideWidth(InkOf(*dialog.Label3, larger), dialog.Label3->width()));
  EXPECT_TRUE(title.bold());
  EXPECT_TRUE(title.italic());
}

TEST_F(CreditsDialog, TitleIsNotCutAtTheDialogSides) {
  // The title's pink must not reach the first or last column of the dialog.
  dialog.show();
  const QImage shot = dialog.grab().toImage();
  const QRect band = dialog.Label3->geometry();
  const QColor pink(250, 135, 218);
  int pinkPixels = 0;
  for (int y = band.top(); y <= band.bottom(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c(shot.pixel(x, y));
      const bool isPink = c.red() > 180 && c.green() < c.red() - 40 && c.blue() > 140;
      if (!isPink) continue;
      ++pinkPixels;
      EXPECT_TRUE(x > 0 && x < shot.width() - 1) << "at " << x << "," << y;
    }
  }
  EXPECT_GT(pinkPixels, 200) << "the title is drawn";
}

TEST_F(CreditsDialog, ClosingEnablesTheMainWindowAndOnlyHides) {
  mainWindow.show();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    mainWindow.setEnabled(false);
    dialog.show();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isEnabled()) << "a disabled main window must not disable the dialog";
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_EQ(dialog.Label1->text(), "Tarvenko");
    EXPECT_EQ(dialog.Label4->text(), "2.0");

    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(mainWindow.isEnabled());
  }
}

TEST_F(CreditsDialog, EscapeClosesLikeTheCloseButton) {
  mainWindow.setEnabled(false);
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(CreditsDialog, CentredOnTheScreen) {
  dialog.show();
  const QRect screen = dialog.screen()->availableGeometry();
  EXPECT_LE((dialog.frameGeometry().center() - screen.center()).manhattanLength(), 1);
}

TEST(CreditsDialogLifetime, MainWindowGoneFirst) {
  auto* mainWindow = new QWidget;
  TfrmEaster dialog(mainWindow);
  delete mainWindow;
  dialog.show();
  EXPECT_TRUE(dialog.close());  // nothing left to enable, and no crash
}

}  // namespace
