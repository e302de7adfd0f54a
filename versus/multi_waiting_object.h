#pragma once
// The matchmaking wait's popup: it follows the native layer's steps (waiting,
// found, failed, the AI instead) and its cancel button.

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class WaitingFlagMove;

class MultiWaitingObject : public platform::Component, public MatchmakingWaitScreen {
 public:
  void PopupOn() override;
  void MatchingSuccess() override;
  void MatchingFail() override;
  void AIMatching() override;
  void MultiCancelBt();

  platform::GameObject* BlackPanel = nullptr;
  platform::GameObject* LoadingPopup = nullptr;
  platform::GameObject* cancelBt = nullptr;
  platform::GameObject* matchingSuccessbg = nullptr;  // the matching panel, with the flag roll
  platform::Image* myFlag = nullptr;
  platform::Label* myName = nullptr;
  platform::Label* oppName = nullptr;
  WaitingFlagMove* flagRoll = nullptr;
};

// What the main menu's versus button does: asks the native layer for a match
// (it answers with the wait, then a player or the AI).
void StartVersusMatchmaking(platform::Engine& engine);

}  // namespace game
