#pragma once

// One finished match with figures at the edges of each bar, for the card's text and picture.

#include "core/results.h"

namespace amorine {

inline MatchCard KnownCard() {
  MatchCard card;
  card.man = {.fullName = QStringLiteral("Budi Santoso"),
              .nickName = QStringLiteral("Budi"),
              .birthDate = QDate(1980, 8, 17),
              .signCaption = QStringLiteral("Leo Boy")};
  card.woman = {.fullName = QStringLiteral("Sari Dewi"),
                .nickName = QStringLiteral("Sari"),
                .birthDate = QDate(1982, 3, 1),
                .signCaption = QStringLiteral("Pisces Girl")};
  card.percent = QStringLiteral("73.4");
  card.aspects = {1000, 0, 500, 734, 999, 5, 10, 250, 800};
  card.date = QDate(2024, 2, 29);
  return card;
}

}  // namespace amorine
