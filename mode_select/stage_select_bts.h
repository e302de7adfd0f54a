#pragma once
// The stage-select screen's own buttons: the seven size tabs, the shop,
// free-gold and privacy buttons and the back button, which the back key
// presses when no popup shows (its link buttons and sound switches are the
// shared ones).
// The options panel, the shop, the reward popup and the consent popup are the
// ones the main menu holds too.

#include <array>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

inline constexpr int kStageTabCount = 7;  // sizes 2..8

// The tab that stageSelectKind opens: 3 .. 8 give tabs 1 .. 6, anything else tab 0.
int StageTabForKind(int stageSelectKind);

class StageSelectBts : public platform::Component, public RewardResultScreen {
 public:
  platform::GameObject* OptionObject = nullptr;
  platform::GameObject* ShopObject = nullptr;
  platform::GameObject* GdprPopup = nullptr;
  platform::GameObject* _RewardObject = nullptr;
  std::array<platform::GameObject*, kStageTabCount> sizeObjects{};
  platform::GameObject* stageSelectedRect = nullptr;
  std::array<platform::GameObject*, kStageTabCount> sizeTabs{};

  void ShowSizeTab(int sizenum);
  void SetRewardObject(bool isSuccess, int amount) override;

  void OptionBt();
  void GoldWindowBt();
  void RewardBt();
  void GdprBt();
  void BackBt();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Send(int kind, int num1 = 0);
};

}  // namespace game
