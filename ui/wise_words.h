#pragma once

#include <cstdint>
#include <random>

class QWidget;

namespace amorine {

struct MainWindowState;
class TextLabel;

// Wise Words: a saying about love always on display, another one at random on request.
class WiseWords {
 public:
  WiseWords(const QWidget& window, MainWindowState& state);

  // Seeds the random generator from the clock and shows a saying picked at random.
  void ShowFirstSaying();
  void imgTombol4Click();

 private:
  void SeedRandom();
  std::int32_t RandomWiseIndex();

  MainWindowState& state_;
  struct {
    TextLabel* lblWise;
  } ui_;
  std::mt19937 random_;
};

}  // namespace amorine
