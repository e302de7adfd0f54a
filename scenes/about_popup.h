#pragma once
// The About popup over `canvas` and the options panel's button that opens it
// (on `picture`, the panel's sliding picture).

#include "platform/engine.h"

namespace game {

class AboutPopup;

AboutPopup* BuildAboutPopup(platform::Engine& engine, platform::GameObject* canvas, platform::GameObject* picture);

}  // namespace game
