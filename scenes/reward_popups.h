#pragma once
// The main menu's reward popups, built hidden: the daily reward (the menu
// calls EveryDayPopup::ShowIfDue as it starts) and the free-gold answer (its
// SetRewardObject shows it and picks a layer).

#include "platform/engine.h"

namespace game {

class EveryDayPopup;
class RewardPopup;

EveryDayPopup* BuildEveryDayPopup(platform::Engine& engine, platform::GameObject* canvas);
RewardPopup* BuildRewardPopup(platform::Engine& engine, platform::GameObject* canvas);

}  // namespace game
