#pragma once
// The pieces of the in-game scene, built in this order by BuildInGameScene.

#include "platform/engine.h"

namespace game {

struct PlayScreen;

// Top band: pause, timer, move count, stage and mission badges, versus bar.
// Bottom band: undo, hint, orientation reset, help; skip above it.
void BuildInGameHud(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);
// Tutorial hands, the success and hint effects.
void BuildInGameEffects(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);
// Hidden placeholders of the result, continue, pause, shop and help popups, and the size popup's layer.
void BuildInGamePopups(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);

}  // namespace game
