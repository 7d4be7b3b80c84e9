#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "ui/widgets/control_spec.h"

class QWidget;

namespace amorine {

class TextLabel;

// Wise Words: a saying about love always on display, another one at random on request.
class WiseWords {
 public:
  explicit WiseWords(const QWidget& window);

  // The saying's label, built with the home screen.
  static std::span<const ControlSpec> Rows();

  // Seeds the random generator from the clock and shows a saying picked at random.
  void ShowFirstSaying();
  // Shows another saying, never the one on display.
  void ShowAnotherSaying();

 private:
  void SeedRandom();
  std::int32_t RandomWiseIndex();

  std::int32_t WiseIndex = 0;  // the saying on display, 0..18
  struct {
    TextLabel* lblWise;
  } ui_;
  std::mt19937 random_;
};

}  // namespace amorine
