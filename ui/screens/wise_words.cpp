// Wise Words: a saying about love always on display, another one at random on request.
#include "ui/screens/wise_words.h"

#include <chrono>

#include "ui/screens/about_text.h"
#include "ui/widgets/control_binding.h"
#include "ui/widgets/widgets.h"

namespace amorine {

WiseWords::WiseWords(const QWidget& window) : ui_{AMORINE_BIND(window, TextLabel, lblWise)} {}

void WiseWords::ShowFirstSaying() {
  SeedRandom();
  WiseIndex = RandomWiseIndex();
  ui_.lblWise->setText(WiseWord(static_cast<quint32>(WiseIndex)));
}

void WiseWords::SeedRandom() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  random_.seed(seed);
}

std::int32_t WiseWords::RandomWiseIndex() {
  std::uniform_int_distribution<std::int32_t> draw(0, kWiseWordCount - 1);
  return draw(random_);
}

void WiseWords::ShowAnotherSaying() {
  // Each click shows another saying, each of the others with equal chance.
  std::int32_t index = RandomWiseIndex();
  while (index == WiseIndex) index = RandomWiseIndex();
  WiseIndex = index;
  ui_.lblWise->setText(WiseWord(static_cast<quint32>(index)));
}

}  // namespace amorine
