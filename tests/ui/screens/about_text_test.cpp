#include "ui/screens/about_text.h"

#include <gtest/gtest.h>

namespace amorine {
namespace {

TEST(AboutLines, SeventeenLinesWithTheirBlanks) {
  const QStringList lines = AboutLines();
  ASSERT_EQ(lines.size(), 17);
  EXPECT_EQ(lines[0], "     Kalandra Amorine 2.5 adalah sebuah program");
  EXPECT_EQ(lines[1], "ramalan. Adapun ramalan yang terprogram ");
  EXPECT_EQ(lines[7], " ");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[11], "perlu dianggap serius. Just play it and have some ");
  EXPECT_EQ(lines[12], "fun !!!");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "Tarvenko");
  EXPECT_EQ(lines[15], AuthorEmailAddress());
  EXPECT_EQ(lines[16], AuthorWebAddress());
  EXPECT_TRUE(AuthorEmailAddress().contains('@'));
  EXPECT_TRUE(TeamEmailAddress().contains('@'));
  EXPECT_NE(TeamEmailAddress(), AuthorEmailAddress());
}

TEST(WiseWord, NineteenSayingsAndEmptyOutside) {
  EXPECT_EQ(WiseWord(0), "Life will be so beautiful with a right person to share with");
  EXPECT_EQ(WiseWord(13),
            "A person needs just 3 things : someone to love, someting to do, and something to "
            "hope for");
  EXPECT_EQ(WiseWord(16), "A sweet first meeting opened up two people's heart , love did the rest");
  EXPECT_EQ(WiseWord(18), "Learn from yesterday, do your best today, plan for a better tomorrow");
  for (quint32 i = 0; i < kWiseWordCount; ++i) {
    EXPECT_FALSE(WiseWord(i).isEmpty()) << i;
    EXPECT_FALSE(WiseWord(i).contains('\n')) << i;
  }
  EXPECT_EQ(WiseWord(19), QString());
  EXPECT_EQ(WiseWord(0xFFFFFFFFu), QString());
}

}  // namespace
}  // namespace amorine
