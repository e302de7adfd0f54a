#pragma once
// The options panel (OptionSlideBt), built hidden at the right edge of the
// main menu and the stage select, with its list of languages over it; each
// screen gives what its privacy button does.

#include <functional>

#include "platform/engine.h"

namespace game {

class LanguageChoice;
class OptionSlideBt;

struct OptionsPanel {
  OptionSlideBt* options = nullptr;
  LanguageChoice* languages = nullptr;  // the back key closes it before the panel
};

OptionsPanel BuildOptionsPanel(platform::Engine& engine, platform::GameObject* canvas, std::function<void()> gdpr);

}  // namespace game
