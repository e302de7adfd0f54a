#pragma once
// The stage-select scene (eSCENE_STAGESELECT): the size tabs at the top, the
// recycling stage list of each size in the middle, the small buttons below,
// and the options panel, the shop, the consent and the reward popups that the
// main menu shows too. Laid out for a 720x1280 portrait canvas.

#include <array>

#include "mode_select/stage_select_bts.h"
#include "platform/engine.h"

namespace game {

class ScrollController;

struct StageSelectScreen {
  StageSelectBts* buttons = nullptr;
  std::array<ScrollController*, kStageTabCount> lists{};
};

void RegisterStageSelectScene(platform::Engine& engine);
// Builds the scene into the engine (inside Engine::Build).
StageSelectScreen BuildStageSelectScene(platform::Engine& engine);

}  // namespace game
