#pragma once
// The options panel (OptionSlideBt), built hidden at the right edge of the
// main menu and the stage select, with its list of languages over it; each
// screen gives what its privacy and help buttons do. Both are on the popup stack.

#include <functional>

#include "platform/engine.h"

namespace game {

class OptionSlideBt;

OptionSlideBt* BuildOptionsPanel(platform::Engine& engine, platform::GameObject* canvas, std::function<void()> gdpr,
                                 std::function<void()> openHelp);

}  // namespace game
