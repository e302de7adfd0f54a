#pragma once
// The help page templates: "Prefabs/HelpPopup" (a page with its zoom and
// close buttons over a veil, and its scroll view) and one picture per size,
// "Prefabs/totalImg2" ... "Prefabs/totalImg8": the links to the other
// sizes, the controls, and the method with a face diagram per step.

#include <functional>

#include "platform/engine.h"

namespace game {

class HelpManager;

void RegisterHelpTemplates(platform::Engine& engine);

// The help pages over a menu screen: a manager on `canvas` whose pages stack as its children.
HelpManager* BuildHelpPages(platform::Engine& engine, platform::GameObject* canvas);
// A menu's help button: the page of the size last chosen on the stage select, with a click.
std::function<void()> OpenHelpPages(HelpManager& help);

}  // namespace game
