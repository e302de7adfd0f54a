#pragma once
// The consent popup (on the consent scene, the main menu and stage select)
// and the agreement and consent scenes.

#include <functional>

#include "platform/engine.h"

namespace game {

class GdprPopup;

// What the popup's buttons do; unset ones run the popup's own handlers.
struct GdprPopupActions {
  std::function<void()> agree;
  std::function<void()> disagree;
  std::function<void()> detail;
};

// The popup over a veil, hidden, on `parent` (a popup canvas).
GdprPopup* BuildGdprPopup(platform::Engine& engine, platform::GameObject* parent, GdprPopupActions actions = {});

void RegisterConsentScenes(platform::Engine& engine);

}  // namespace game
