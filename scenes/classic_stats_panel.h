#pragma once
// The classic statistics strip: four lines of numbers on the left and the
// chart of the recent times on the right, inside `place` of `parent`.

#include "scenes/ui_builder.h"

namespace game {

class ClassicStatsView;

ClassicStatsView* BuildClassicStatsPanel(platform::Engine& engine, platform::GameObject* parent, const ui::Place& place,
                                         TextKey chartTitle);

}  // namespace game
