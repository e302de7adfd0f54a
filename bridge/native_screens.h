#pragma once
// The screens that inbound native messages hand over to. A screen component
// also derives from its interface here; the bridge looks for it among the
// active objects and, when the screen is not there, does nothing.

#include <functional>

#include "text/text_key.h"

namespace game {

// The main menu's matchmaking wait (MultiWaitingObject).
class MatchmakingWaitScreen {
 public:
  virtual ~MatchmakingWaitScreen() = default;
  virtual void PopupOn() = 0;
  virtual void MatchingSuccess() = 0;
  virtual void MatchingFail() = 0;
  virtual void AIMatching() = 0;
};

// The in-game versus bar (VersusBar).
class VersusPlayScreen {
 public:
  virtual ~VersusPlayScreen() = default;
  virtual void OppExit() = 0;
  virtual void MyExit() = 0;
  // Both sides are ready: the countdown runs.
  virtual void RaceStart() = 0;
  // A connection is lost, this side's (`mine`) or the opponent's; the race
  // ends unless it is back within `secondsLeft`.
  virtual void ConnectionWait(bool mine, int secondsLeft) = 0;
  virtual void ConnectionBack() = 0;
};

// The versus result (MultiResultObject).
class VersusResultScreen {
 public:
  virtual ~VersusResultScreen() = default;
  // The versus popup is showing.
  virtual bool IsOpen() const = 0;
  virtual void RecvOppRetry(int mapKind) = 0;
  virtual void OppLeft() = 0;
  virtual void RetryButtonInter() = 0;
};

// The main menu and the stage-select screen, which show the reward popup.
class RewardResultScreen {
 public:
  virtual ~RewardResultScreen() = default;
  virtual void SetRewardObject(bool isSuccess, int amount) = 0;
};

// The notice that tells the player in a few words why a tap cannot do what
// it asks (no store, no adverts, not enough gold ...); the scenes with a
// shop or service buttons hold one.
class ServiceNoticeScreen {
 public:
  virtual ~ServiceNoticeScreen() = default;
  // `afterClose` (may be empty) runs once the player has closed it.
  virtual void ShowNotice(TextKey title, TextKey words, std::function<void()> afterClose) = 0;
};

// The main menu's sign-in panel (GoogleSlideBt).
class SignInPanel {
 public:
  virtual ~SignInPanel() = default;
  virtual void SignBtCheck() = 0;
};

}  // namespace game
