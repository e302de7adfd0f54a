#pragma once
// The main menu's handlers: the ways into play, the side panels, the
// adverts, the star total's neighbours, and the exit question, which the back
// key asks when no popup shows. Its link buttons are the shared ones
// (bridge/link_button.h).

#include <functional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "text/text_key.h"

namespace platform {
class GameObject;
}

namespace game {

class MainButtons : public platform::Component, public RewardResultScreen {
 public:
  void ThreeSizeBtClick();
  void StageSelectBt();
  void MultiLoadScene();
  void MoreGameCall();
  void GoogleSlideBt();
  void OptionSlideBt();
  void GooSignBt();
  void AchievementViewBt();
  void LeaderBoardViewBt();
  void RewardADShow();
  void GDPRBt();
  void CloseAppBt();
  void ExitYesBt();
  void ExitNoBt();
  void SetRewardObject(bool isSuccess, int value) override;

  platform::GameObject* googleObject = nullptr;
  platform::GameObject* optionObject = nullptr;
  platform::GameObject* ExitObject = nullptr;
  platform::GameObject* GdprPopup = nullptr;
  platform::GameObject* RewardAdBt = nullptr;
  platform::GameObject* youtubeBt = nullptr;
  platform::GameObject* facebookBt = nullptr;
  platform::GameObject* _RewardObject = nullptr;   // the free-gold answer (RewardPopup)
  platform::GameObject* _everyDayPopup = nullptr;  // shown on entry once a day
  platform::GameObject* _threeSizePopup = nullptr;
  platform::GameObject* _ReviewPopup = nullptr;
  platform::GameObject* _nextVersionNote = nullptr;  // a MenuNote over everything
  std::function<bool()> MoreGamesDue;                // the cross-promotion's view check, wired by the builder
  std::function<void()> StartMatchmaking;            // the versus button: asks the native layer for a match

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowNextVersionNote(TextKey what);
  void Send(int kind, int num1 = 0, int num2 = 0);
};

}  // namespace game
