#pragma once
// The help page templates: "Prefabs/HelpPopup" (a page with its zoom and
// close buttons over a veil, and its scroll view) and one picture per size,
// "Prefabs/totalImg2" ... "Prefabs/totalImg8": the links to the other
// sizes, the controls, and the method with a face diagram per step.

#include "platform/engine.h"

namespace game {

void RegisterHelpTemplates(platform::Engine& engine);

}  // namespace game
