// What the Match Indicator and the Personality Analyzer share, checked on both screens, built on a
// bare widget from their rows, from one table keyed by screen: short names refused, the pressed
// heart, "Clear All" and the name boxes' lengths.
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "tests/ui/support/screen_fixture.h"
#include "ui/widgets/widgets.h"

namespace {

using amorine::BevelStyle;
using amorine::PictureBox;

const QString kShortNameText = QStringLiteral(
    "Data nama belum diisi secara benar.\r\nPanjang minimal nama adalah 3 karakter.");

struct NameBox {
  const char* name;
  int length;         // the most characters it takes
  const char* valid;  // a name that runs
};

// One input screen as the tests drive it.
struct InputScreen {
  const char* title;
  ScreenMode screen;
  const char* heart;
  std::vector<NameBox> boxes;
  std::vector<const char*> dates;
  const char* result;  // shown once a run has finished
};

const InputScreen kMatch{
    "Match Indicator",
    ScreenMode::Match,
    "imgHeart",
    {{"txtNama1a", 40, "Budi Santoso"},
     {"txtNama1b", 15, "Budi"},
     {"txtNama2a", 40, "Sari Dewi"},
     {"txtNama2b", 15, "Sari"}},
    {"tglLahir1", "tglLahir2"},
    "shpTampilan",
};

const InputScreen kPersonality{
    "Personality Analyzer", ScreenMode::Personality,
    "imgTunggal",           {{"txtFullName", 40, "Budi Santoso"}, {"txtNickName", 40, "Budi"}},
    {"dtpBirthday"},        "blkPersonal",
};

class InputScreensTest : public ScreenTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ShowActive()); }

  // Enters the screen afresh: its inputs are reset on the way in.
  void Enter(const InputScreen& screen) { ScreenTest::Enter(screen.screen); }

  void FillValid(const InputScreen& screen) {
    for (const NameBox& box : screen.boxes) Type(box.name, QString::fromUtf8(box.valid));
  }
};

// Every name needs three characters, blanks included, counted as the Western bytes the engine
// sees; a shorter one gets the message and no run.
TEST_F(InputScreensTest, NamesShorterThanThreeCharactersAreRefused) {
  struct Row {
    const InputScreen* screen;
    const char* box;
    const char* text;
    bool runs;
  };
  const Row rows[] = {
      {&kMatch, "txtNama1a", "Bu", false},         {&kMatch, "txtNama1b", "Bu", false},
      {&kMatch, "txtNama2a", "Sa", false},         {&kMatch, "txtNama2b", "Sa", false},
      {&kMatch, "txtNama1b", "", false},           {&kMatch, "txtNama2b", "Sa ", true},
      {&kMatch, "txtNama1a", "   ", true},         {&kMatch, "txtNama2b", "Éa", false},
      {&kMatch, "txtNama1b", "Ébu", true},         {&kPersonality, "txtFullName", "Bu", false},
      {&kPersonality, "txtNickName", "Bu", false}, {&kPersonality, "txtFullName", "", false},
      {&kPersonality, "txtNickName", "Bud", true}, {&kPersonality, "txtFullName", "   ", true},
      {&kPersonality, "txtNickName", "B  ", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.screen->title) + " " + row.box + " '" + row.text + "'");
    Enter(*row.screen);
    FillValid(*row.screen);
    auto* box = Find<QLineEdit>(row.box);
    box->setText(QString::fromUtf8(row.text));
    messages.clear();

    Click(row.screen->heart);
    EXPECT_EQ(RunActive(), row.runs);
    EXPECT_EQ(window.isEnabled(), !row.runs);
    if (row.runs) {
      EXPECT_TRUE(messages.empty());
      TickRunToEnd();
      EXPECT_TRUE(Find(row.screen->result)->isVisible());
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].caption, "Kalandra Amorine 2.5");
      EXPECT_EQ(messages[0].text, kShortNameText);
      EXPECT_EQ(box->text(), QString::fromUtf8(row.text));
    }
  }
}

// The heart shows its pressed copy while any mouse button holds it; only a left click runs.
TEST_F(InputScreensTest, TheHeartLooksPressedWhileHeldAndRunsOnTheClick) {
  for (const InputScreen* screen : {&kMatch, &kPersonality}) {
    SCOPED_TRACE(screen->title);
    Enter(*screen);
    FillValid(*screen);
    auto* heart = Find<PictureBox>(screen->heart);
    const auto pressed = Find<PictureBox>("imgHeart2")->Pixmap().cacheKey();
    const auto released = Find<PictureBox>("imgHeart1")->Pixmap().cacheKey();
    const QRect place = heart->geometry();

    QTest::mousePress(heart, Qt::RightButton);
    EXPECT_EQ(heart->Pixmap().cacheKey(), pressed);
    QTest::mouseRelease(heart, Qt::RightButton);
    EXPECT_EQ(heart->Pixmap().cacheKey(), released);
    EXPECT_FALSE(RunActive());

    QTest::mousePress(heart, Qt::LeftButton);
    EXPECT_EQ(heart->Pixmap().cacheKey(), pressed);
    EXPECT_FALSE(RunActive());
    QTest::mouseRelease(heart, Qt::LeftButton);
    EXPECT_TRUE(RunActive());
    EXPECT_EQ(heart->Pixmap().cacheKey(), released);
    EXPECT_EQ(heart->geometry(), place);
    TickRunToEnd();
    EXPECT_TRUE(Find(screen->result)->isVisible());
  }
}

// "Clear All" looks pressed while held, empties the screen's names while it still does, resets its
// dates and puts the focus in its first name box; only the left button clears.
TEST_F(InputScreensTest, ClearAllEmptiesTheNamesWhileItLooksPressed) {
  for (const InputScreen* screen : {&kMatch, &kPersonality}) {
    SCOPED_TRACE(screen->title);
    Enter(*screen);
    FillValid(*screen);
    auto* label = Find("lblClear");
    auto* bevel = Find<amorine::Bevel>("bvlClear");
    const QPoint rest = label->pos();
    QPoint whenCleared;
    const QMetaObject::Connection watch =
        QObject::connect(Find<QLineEdit>(screen->boxes.front().name), &QLineEdit::textChanged,
                         label, [&] { whenCleared = label->pos(); });

    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(label->pos(), rest + QPoint(2, 2));
    EXPECT_EQ(bevel->Style(), BevelStyle::Lowered);
    EXPECT_FALSE(Find<QLineEdit>(screen->boxes.front().name)->text().isEmpty());
    QTest::mouseRelease(label, Qt::LeftButton);
    QObject::disconnect(watch);
    EXPECT_EQ(whenCleared, rest + QPoint(2, 2));
    EXPECT_EQ(label->pos(), rest);
    EXPECT_EQ(bevel->Style(), BevelStyle::Raised);

    for (const NameBox& box : screen->boxes) {
      EXPECT_TRUE(Find<QLineEdit>(box.name)->text().isEmpty()) << box.name;
      // Emptied afresh: an undo history kept across resets would grow for the whole run.
      EXPECT_FALSE(Find<QLineEdit>(box.name)->isUndoAvailable()) << box.name;
    }
    for (const char* date : screen->dates) {
      EXPECT_EQ(Find<QDateEdit>(date)->date(), QDate(1975, 1, 1)) << date;
    }
    EXPECT_EQ(QApplication::focusWidget(), Find(screen->boxes.front().name));

    Type(screen->boxes.front().name, QStringLiteral("Budi"));
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_EQ(label->pos(), rest);
    EXPECT_EQ(Find<QLineEdit>(screen->boxes.front().name)->text(), "Budi");
  }
}

TEST_F(InputScreensTest, NameBoxesHoldAtMostTheirLength) {
  const QString longName(50, QLatin1Char('a'));
  for (const InputScreen* screen : {&kMatch, &kPersonality}) {
    Enter(*screen);
    for (const NameBox& box : screen->boxes) {
      Type(box.name, longName);
      EXPECT_EQ(Find<QLineEdit>(box.name)->text().size(), box.length) << box.name;
    }
  }
}

}  // namespace
