#pragma once
// Where the game goes after the intro: the agreement scene for a Korean
// player who has not agreed, the consent scene when the popup is due, else
// onward (the main menu, or the cross-promotion scene when its view check
// says yes, never on a first run).

#include <functional>

namespace platform {
class Engine;
}

namespace game {

// The cross-promotion's view check (its first call is the random one). The
// scene builders hand it in: consent does not see the cross-promotion.
using CrossPromotionCheck = std::function<bool()>;

// Once consent is settled: the first run goes to the main menu; later runs
// make the cross-promotion view check.
int OnwardScene(platform::Engine& engine, const CrossPromotionCheck& crossPromotionDue);
// The whole routing; runs the consent check first.
int StartUpScene(platform::Engine& engine, const CrossPromotionCheck& crossPromotionDue);

}  // namespace game
