#include "report/sign_profiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "report/report.h"

namespace amorine {
namespace {

struct Profile {
  std::vector<std::string> traits;
  std::vector<std::string> colours;
};

Profile ProfileOf(std::int32_t sign, bool isBoy) {
  Profile p;
  AppendSignProfile(sign, isBoy, p.traits, p.colours);
  return p;
}

// Where each sign's boy and girl texts differ (trait rows counted from 1).
struct SexDependence {
  std::int32_t sign;
  std::set<std::size_t> traitRows;
  bool colour;
};

const SexDependence kSexDependence[] = {
    {1, {6}, false}, {2, {3}, false},  {3, {4}, false},    {4, {2}, false},
    {5, {2}, false}, {6, {7}, false},  {7, {3, 5}, false}, {8, {3}, false},
    {9, {5}, true},  {10, {5}, false}, {11, {4}, false},   {12, {1}, false},
};

TEST(SignProfile, EverySignGivesSevenTraitsAndOneColourForBothSexes) {
  for (std::int32_t sign = 1; sign <= 12; ++sign) {
    for (const bool isBoy : {true, false}) {
      SCOPED_TRACE(testing::Message() << "sign " << sign << (isBoy ? " boy" : " girl"));
      const Profile p = ProfileOf(sign, isBoy);
      ASSERT_EQ(p.traits.size(), 7u);
      ASSERT_EQ(p.colours.size(), 1u);
      for (const std::string& line : p.traits) EXPECT_EQ(line.rfind("   -> ", 0), 0u) << line;
      EXPECT_EQ(p.colours[0].rfind("   ", 0), 0u);
      EXPECT_NE(p.colours[0][3], ' ');
    }
  }
}

TEST(SignProfile, BoyAndGirlDifferExactlyInTheirOwnRows) {
  for (const SexDependence& row : kSexDependence) {
    SCOPED_TRACE(testing::Message() << "sign " << row.sign);
    const Profile boy = ProfileOf(row.sign, true);
    const Profile girl = ProfileOf(row.sign, false);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(boy.traits[i] != girl.traits[i], row.traitRows.contains(i + 1)) << "row " << i + 1;
    }
    EXPECT_EQ(boy.colours != girl.colours, row.colour);
  }
}

TEST(SignProfile, SexDependentTexts) {
  struct Case {
    const char* name;
    std::int32_t sign;
    bool isBoy;
    bool colour;      // the colour line rather than a trait row
    std::size_t row;  // trait row counted from 1
    const char* text;
  };
  const Case cases[] = {
      {"CancerBoyRow3", 7, true, false, 3, "   -> Faktor perasaan sangat dominan"},
      {"CancerGirlRow3", 7, false, false, 3, "   -> Lebih percaya perasaan daripada logika"},
      {"CancerBoyRow5", 7, true, false, 5, "   -> Bersifat kebapakan"},
      {"CancerGirlRow5", 7, false, false, 5, "   -> Bersifat keibuan"},
      {"VirgoBoyColour", 9, true, true, 0, "   kuning, biru laut, hijau"},
      {"VirgoGirlColour", 9, false, true, 0, "   kuning, merah jambu, hijau"},
      {"SagitariusBoyFirst", 12, true, false, 1, "   -> Menjaga penampilan dengan baik"},
      {"SagitariusGirlFirst", 12, false, false, 1, "   -> Suka kelihatan cantik dan menarik"},
      {"GeminiBoyLast", 6, true, false, 7, "   -> Menginginkan pendengar yang baik"},
      {"GeminiGirlLast", 6, false, false, 7, "   -> Sulit mempercayai orang secara utuh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Profile p = ProfileOf(c.sign, c.isBoy);
    EXPECT_EQ(c.colour ? p.colours.at(0) : p.traits.at(c.row - 1), c.text);
  }
}

TEST(SignProfile, CapricornInFull) {
  const std::vector<std::string> common = {
      "   -> Berambisi tinggi",
      "   -> Dingin dan penuh perhitungan",
      "   -> Mempertimbangan segi negatif dari setiap persoalan",
      "   -> Sangat menghargai kesetiaan",
      "   -> Tidak tertarik mode mutakhir, cenderung konvensional",
  };
  std::vector<std::string> boy = common;
  boy.insert(boy.end(), {"   -> Mengagungkan kekuasaan dan kesuksesan", "   -> Romantis"});
  std::vector<std::string> girl = common;
  girl.insert(girl.end(), {"   -> Tabah dan mandiri", "   -> Romantis"});

  EXPECT_EQ(ProfileOf(1, true).traits, boy);
  EXPECT_EQ(ProfileOf(1, false).traits, girl);
  EXPECT_EQ(ProfileOf(1, false).colours, std::vector<std::string>{"   hitam, perak, biru laut"});
}

TEST(SignProfile, AppendsAfterWhatTheSectionsHold) {
  std::vector<std::string> traits = {"o> Sifat Umum :"};
  std::vector<std::string> colours = {"o> Warna Favorit :"};
  AppendSignProfile(3, true, traits, colours);
  ASSERT_EQ(traits.size(), 8u);
  EXPECT_EQ(traits[0], "o> Sifat Umum :");
  EXPECT_EQ(traits[1], "   -> Peduli terhadap masalah spiritual dan filsafat");
  EXPECT_EQ(colours, (std::vector<std::string>{"o> Warna Favorit :", "   aqua, coklat, merah"}));
}

TEST(SignProfile, NoSignAppendsNothing) {
  for (const std::int32_t sign : {0, 13, -1, 100, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(sign);
    const Profile p = ProfileOf(sign, true);
    EXPECT_TRUE(p.traits.empty());
    EXPECT_TRUE(p.colours.empty());
  }
}

}  // namespace
}  // namespace amorine
