#pragma once
// The pieces of the in-game scene, built in this order by BuildInGameScene.

#include "platform/engine.h"
#include "platform/math.h"

namespace game {

struct PlayScreen;

// Top band: pause, timer, move count, stage and mission badges.
// Bottom band: undo, hint, orientation reset, help; skip above it.
void BuildInGameHud(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);
// Tutorial hands and the hint effect.
void BuildInGameEffects(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);
// The success effect on the canvas behind the cube (its banners on the front
// one), and the result, continue, review, gold-lack, pause and hint-purchase
// popups on the popup canvas.
void BuildInGameScreens(platform::Engine& engine, platform::GameObject* behind, platform::GameObject* front,
                        platform::GameObject* popupCanvas, const PlayScreen& screen);
// The opponent's corner, the versus bar with the gauge and the countdown, wired
// to the play flow and the result (built after the screens).
void BuildVersus(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen,
                 platform::Vec3 viewDirection);
// The help pages' manager, the shop and the size popup's placeholder, over everything.
void BuildInGamePopups(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen);

}  // namespace game
