// The screens of the toolbar: adding a screen is a row here, and the screen's own files.
#include "ui/screens/screen_list.h"

#include "ui/screens/about_panel.h"
#include "ui/screens/match_indicator.h"
#include "ui/screens/personality_analyzer.h"

namespace amorine {
namespace {

template <class Part>
std::unique_ptr<ScreenPart> Make(QWidget& window, const WindowServices& services) {
  if constexpr (std::is_constructible_v<Part, QWidget&, const WindowServices&>) {
    return std::make_unique<Part>(window, services);
  } else {
    return std::make_unique<Part>(window);
  }
}

constexpr ScreenEntry kScreens[] = {
    {.mode = ScreenMode::Personality,
     .toolbarButton = 1,
     .inputs = true,
     .runs = true,
     .result = ResultKind::Report,
     .shared = true,
     .recorded = true,
     .rows = &PersonalityAnalyzer::Rows,
     .make = &Make<PersonalityAnalyzer>},
    {.mode = ScreenMode::Match,
     .toolbarButton = 2,
     .inputs = true,
     .runs = true,
     .result = ResultKind::Match,
     .shared = true,
     .recorded = true,
     .rows = &MatchIndicator::Rows,
     .make = &Make<MatchIndicator>},
    {.mode = ScreenMode::About,
     .toolbarButton = 5,
     .inputs = false,
     .runs = false,
     .result = ResultKind::None,
     .shared = false,
     .recorded = false,
     .rows = &AboutPanel::Rows,
     .make = &Make<AboutPanel>},
};

}  // namespace

std::span<const ScreenEntry> ScreenList() {
  return kScreens;
}

const ScreenEntry* FindScreen(ScreenMode mode) {
  for (const ScreenEntry& entry : kScreens) {
    if (entry.mode == mode) return &entry;
  }
  return nullptr;
}

const ScreenEntry* ScreenOfResult(ResultKind kind) {
  if (kind == ResultKind::None) return nullptr;
  for (const ScreenEntry& entry : kScreens) {
    if (entry.result == kind) return &entry;
  }
  return nullptr;
}

}  // namespace amorine
