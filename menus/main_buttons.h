#pragma once
// The main menu's handlers: the ways into play, the side panels, the
// adverts, the star total's neighbours, and the back key, which closes the
// first open popup of its order or asks whether to quit. Its link buttons
// are the shared ones (bridge/link_button.h).

#include <functional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "text/text_key.h"

namespace platform {
class GameObject;
}

namespace game {

class GoogleSlideBt;
class LanguageChoice;
class MenuNote;
class OptionSlideBt;
class RecordsView;
class ReviewPopup;
class ServiceNotice;

class MainButtons : public platform::Component, public RewardResultScreen {
 public:
  void ThreeSizeBtClick();
  void ThreeSizeBtClose();
  void StageSelectBt();
  void MultiLoadScene();
  void MoreGameCall();
  void GoogleSlideBt();
  void OptionSlideBt();
  void GooSignBt();
  void AchievementViewBt();
  void LeaderBoardViewBt();
  void RewardADShow();
  void RewardBt();
  void GDPRBt();
  void CloseAppBt();
  void ExitYesBt();
  void ExitNoBt();
  void SetRewardObject(bool isSuccess, int value) override;
  // The back key's step: the first open popup of the order closes, or the exit question shows.
  void HandleBackKey();

  platform::GameObject* googleObject = nullptr;
  platform::GameObject* optionObject = nullptr;
  platform::GameObject* ExitObject = nullptr;
  platform::GameObject* GdprPopup = nullptr;
  platform::GameObject* RewardAdBt = nullptr;
  platform::GameObject* youtubeBt = nullptr;
  platform::GameObject* facebookBt = nullptr;
  platform::GameObject* _RewardObject = nullptr;   // the free-gold answer (RewardPopup)
  platform::GameObject* _everyDayPopup = nullptr;  // shown on entry once a day
  platform::GameObject* _multiMatchingObject = nullptr;
  platform::GameObject* _multiCancelBt = nullptr;
  platform::GameObject* _threeSizePopup = nullptr;
  platform::GameObject* _otherSizePopup = nullptr;
  platform::GameObject* _shopObject = nullptr;
  platform::GameObject* _ReviewPopup = nullptr;
  platform::GameObject* _nextVersionNote = nullptr;  // a MenuNote over everything
  RecordsView* _recordsView = nullptr;               // the desktop's achievements and leaderboards
  ServiceNotice* _serviceNotice = nullptr;           // what this version lacks (store, adverts, a link)
  LanguageChoice* _languageChoice = nullptr;         // over the options panel
  // The closes of screens that later work builds; unset, the back key hides their object.
  std::function<void()> MultiCancelBt;
  std::function<void()> StartMatchmaking;  // the versus button: asks the native layer for a match
  std::function<void()> ShopClose;
  std::function<void()> SimulationClose;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowNextVersionNote(TextKey what);
  void Send(int kind, int num1 = 0, int num2 = 0);
};

}  // namespace game
