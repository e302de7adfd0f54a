#pragma once
// The options panel (OptionSlideBt), built hidden at the right edge of the
// main menu and the stage select, with its list of languages over it; each
// screen gives the handlers of its links. Both are on the popup stack.

#include <functional>

#include "platform/engine.h"

namespace game {

class OptionSlideBt;

struct OptionLinks {
  std::function<void()> review;
  std::function<void()> share;
  std::function<void()> help;
  std::function<void()> youtube;
  std::function<void()> facebook;
  std::function<void()> gdpr;
};

OptionSlideBt* BuildOptionsPanel(platform::Engine& engine, platform::GameObject* canvas, const OptionLinks& links);

}  // namespace game
