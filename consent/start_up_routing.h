#pragma once
// Where the game goes after the intro: the agreement scene for a Korean
// player who has not agreed, the consent scene when the popup is due, else
// onward (the main menu, or the cross-promotion scene when its view check
// says yes, never on a first run).

namespace platform {
class Engine;
}

namespace game {

// Once consent is settled: the first run goes to the main menu; later runs
// make the cross-promotion view check.
int OnwardScene(platform::Engine& engine);
// The whole routing; runs the consent check first.
int StartUpScene(platform::Engine& engine);

}  // namespace game
