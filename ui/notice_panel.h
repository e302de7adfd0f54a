#pragma once
// The small panel of a notice to the player: a title over one line of detail,
// at a height of the 720x1280 reference canvas, letting touches through.

#include <string>

#include "platform/engine.h"

namespace game {

// The panel named `name` under `parent`, centred `centreY` canvas units below the top edge.
platform::GameObject* AddNoticePanel(platform::Engine& engine, platform::GameObject* parent, const char* name,
                                     float centreY, const std::string& title, const std::string& detail);

}  // namespace game
