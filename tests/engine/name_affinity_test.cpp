#include "engine/name_affinity.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace amorine {
namespace {

TEST(LetterValue, CaseDoesNotMatter) {
  for (unsigned char c = 'a'; c <= 'z'; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(LetterValue(c), LetterValue(static_cast<unsigned char>(c - 'a' + 'A')));
  }
}

TEST(LetterValue, BytesOtherThanLettersAndDigitsAreZero) {
  for (int byte = 0; byte <= 255; ++byte) {
    const bool letterOrDigit = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                               (byte >= '0' && byte <= '9');
    if (!letterOrDigit) {
      SCOPED_TRACE(byte);
      EXPECT_EQ(LetterValue(static_cast<unsigned char>(byte)), 0);
    }
  }
}

TEST(LetterValue, Landmarks) {
  EXPECT_EQ(LetterValue('A'), 1);
  EXPECT_EQ(LetterValue('z'), 26);
  EXPECT_EQ(LetterValue('0'), 27);
  EXPECT_EQ(LetterValue('9'), 36);
  EXPECT_EQ(LetterValue(' '), 0);
  EXPECT_EQ(LetterValue('-'), 0);
  EXPECT_EQ(LetterValue(201), 0);  // E acute in the Western code page
  EXPECT_EQ(LetterValue(233), 0);  // e acute: upper-casing never reaches 128..255
}

struct AffinityCase {
  const char* name;
  std::string_view first;
  std::string_view second;
  std::int32_t affinity;
};

constexpr AffinityCase kAffinityCases[] = {
    // d = 5648, folds 2045 719 359 191 113 59, swapped 95.
    {"AndiRinaUpperCase", "ANDI", "RINA", 95},
    {"AndiRinaMixedCase", "Andi", "Rina", 95},
    // d = 4949, folds 1850 770 392 212 107 56.
    {"BudiSari", "Budi", "Sari", 65},
    {"NicknameStartingTheFullName", "Budi Santoso", "Budi", 25},
    {"SingleLettersTwoApart", "K", "M", 20},
    // d = 18 folds once to 15, even though it is already below 100.
    {"FoldRunsAtLeastOnce", "AZ", "BA", 51},
    // The first fold wraps to a negative number, which ends the folding.
    {"WrapToNegative", "Rudi Hartonoyo", "Tono Wiradarma", 25},
    // The first fold wraps to 1938104159 and twelve more folds reach 56.
    {"WrapToPositive", "Rudi Hartonoyo", "Lina Marpaungi", 65},
    // d = 379, folds 205 103 52: the swap gives 25 by itself.
    {"NaturalTwentyFive", "Tono", "Wati", 25},
    {"EqualTexts", "Sari Dewi", "Sari Dewi", 25},
    {"EmptyAgainstName", "", "Budi", 25},
    {"BothEmpty", "", "", 25},
    {"PunctuationAndSpaceCountAlike", "A-1", "a 1", 25},
    {"NonAsciiByteCountsLikeSpace", "\xC9mil", " mil", 25},
    {"FullNamesOfTheSampleCouple", "Budi Santoso", "Sari Dewi", 37},
};

TEST(NameAffinity, Examples) {
  for (const AffinityCase& c : kAffinityCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameAffinity(c.first, c.second), c.affinity);
    EXPECT_EQ(NameAffinity(c.second, c.first), c.affinity) << "with the texts swapped";
  }
}

TEST(NameAffinity, OnlyTheComparedCharactersCount) {
  const std::string a = "Rudi Hartonoyo";
  const std::string b = "Lina Marpaungi";
  // Beyond the shorter text's length.
  EXPECT_EQ(NameAffinity(a + "XYZ", b), NameAffinity(a, b));
  EXPECT_EQ(NameAffinity(a, b + "Q"), NameAffinity(a, b));
  // Beyond the fifteenth character.
  const std::string a15 = a + "M";
  const std::string b15 = b + "K";
  EXPECT_EQ(NameAffinity(a15 + "Hans", b15 + "Jo"), NameAffinity(a15, b15));
  EXPECT_EQ(NameAffinity(a15 + "1", b15 + "2"), NameAffinity(a15, b15));
}

TEST(NameAffinity, ResultStaysInRangeForLongNames) {
  const std::string_view names[] = {
      "Rudi Hartonoyo",  "Tono Wiradarma",  "Lina Marpaungi", "Zzzzzzzzzzzzzzz",
      "999999999999999", "AAAAAAAAAAAAAAA", "Andi Wijaya",    "\xFF\xFF\xFF\xFF",
  };
  for (std::string_view first : names) {
    for (std::string_view second : names) {
      SCOPED_TRACE(std::string(first) + " / " + std::string(second));
      const std::int32_t affinity = NameAffinity(first, second);
      EXPECT_GE(affinity, 1);
      EXPECT_LE(affinity, 99);
    }
  }
}

}  // namespace
}  // namespace amorine
