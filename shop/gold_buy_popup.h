#pragma once
// The in-game hint purchase: one hint for 300 gold, and when the gold is too
// little, a second layer that offers the 300-gold pack, or where no gold can
// be bought, a notice of how to earn it.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class GoldBuyPopup : public platform::Component {
 public:
  void HintBuyBt();
  void Buy300GoldBt();
  void goldBuyCloseBt();
  void CloseBt();

  platform::GameObject* itemBuyPopup = nullptr;
  platform::GameObject* goldBuyPopup = nullptr;
  platform::GameObject* priceText = nullptr;  // the 300-gold pack's price

  static constexpr int kHintPrice = 300;
  static constexpr int kGoldPack300 = 0;

 protected:
  void OnEnable() override;
  void Start() override;
};

}  // namespace game
