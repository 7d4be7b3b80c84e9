#include "ui/screens/about_text.h"

#include <array>
#include <string_view>

namespace amorine {

namespace {

constexpr std::string_view kAuthorEmail = "tarvenko@example.com";
constexpr std::string_view kAuthorWeb = "www.example.com/tarvenko";
constexpr std::string_view kTeamEmail = "pellum.team@example.com";

constexpr std::array<std::string_view, 15> kAboutText{{
    "     Kalandra Amorine 2.5 adalah sebuah program",
    "ramalan. Adapun ramalan yang terprogram ",
    "merupakan hasil rangkuman dari sejumlah buku ",
    "astrologi yang kemudian dikomputerkan.",
    "     Menanggapi berbagai usul dan saran yang ",
    "diberikan setelah beredarnya versi 2.0, berbagai ",
    "kesalahan dan kelemahan program telah diperbaiki.",
    " ",
    "",
    "     Tak ada ramalan yang sempurna. Pada ",
    "hakekatnya semua ini cuma permainan saja, tidak ",
    "perlu dianggap serius. Just play it and have some ",
    "fun !!!",
    "",
    "Tarvenko",
}};

constexpr std::array<std::string_view, kWiseWordCount> kWiseWords{{
    "Life will be so beautiful with a right person to share with",
    "Maybe our hearts have the same favourite colours and found each other that way",
    "No words can exactly describe what love is, hearts just know",
    "Some things are better left unsaid, don't call them secrets, those are understanding",
    "True love is forever, it can feel no hurts, no pain, and full of forgiveness",
    "Make hopes as long as you can, cause your life will mean nothing when you stop hoping",
    "Trust your heart, and it will guide you to face this life",
    "Love is so unpredictable, don't try to plan it, just surf inside",
    "Love maybe blind, but can see in the dark",
    "Love will find its own way even in the dark",
    "The true beauty is not how your skin looks like, true beauty is what inside you",
    "Having a person to understand is better than many others who leave in hard condition",
    "May today be just the beginning of many wonderful days to come ...",
    "A person needs just 3 things : someone to love, someting to do, and something to hope for",
    "What night is night without a love inside, what day is day without a love beside",
    "You wouldn't know what life is before you fall deeply in love",
    "A sweet first meeting opened up two people's heart , love did the rest",
    "There's only one single thin line between love and hate",
    "Learn from yesterday, do your best today, plan for a better tomorrow",
}};

QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QStringList AboutLines() {
  QStringList lines;
  for (std::string_view line : kAboutText) lines << FromView(line);
  lines << AuthorEmailAddress() << AuthorWebAddress();
  return lines;
}

QString AuthorEmailAddress() {
  return FromView(kAuthorEmail);
}
QString AuthorWebAddress() {
  return FromView(kAuthorWeb);
}
QString TeamEmailAddress() {
  return FromView(kTeamEmail);
}

QString WiseWord(quint32 index) {
  return index < kWiseWords.size() ? FromView(kWiseWords[index]) : QString();
}

}  // namespace amorine
