#pragma once
// The shop: gold packs bought through the native layer, hint packs and cube
// skins bought with gold. Its tab state is rebuilt each time it shows.
// Without a store the gold tab says so, and the shop opens on its hints.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "shop/shop_tabs.h"

namespace game {

class Shop : public platform::Component, public ShopTabs {
 public:
  void BuyInappBt(int kind);
  void ShopGoldTapSet();
  void ShopItemTapSet();
  void ShopCubeTapSet();
  void ShopClose();
  void BuyItem(int price);
  void BuyCubesBt(int kind);

  // The hints a pack of this price gives; any other price gives one.
  static int HintsForPrice(int price);

  // Price labels of the gold packs 0 ... 5.
  platform::GameObject* Buy30Text = nullptr;
  platform::GameObject* Buy50Text = nullptr;
  platform::GameObject* Buy110Text = nullptr;
  platform::GameObject* Buy360Text = nullptr;
  platform::GameObject* Buy650Text = nullptr;
  platform::GameObject* Buy1500Text = nullptr;
  platform::GameObject* ShopObject = nullptr;
  // The gold tab's packs, and what it says instead where there is no store.
  std::array<platform::GameObject*, 6> GoldPacks{};
  platform::GameObject* NoStoreText = nullptr;
  // Skin button faces: in use, owned, for sale.
  std::string CubeBuyBt1, CubeBuyBt2, CubeBuyBt3;
  std::vector<platform::GameObject*> CubeButtons;      // by skin index
  std::vector<platform::GameObject*> CubeButtonsText;  // each skin button's price
  std::array<platform::GameObject*, 6> ItemBuyButtons{};

  static constexpr int kSkinPrice = 1000;
  static constexpr std::array<int, 6> kItemPrices{200, 600, 1000, 2000, 3000, 6000};

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  bool InVersus();
  // The gold tab where gold can be bought, else a notice of how to earn it.
  void NotEnoughGold();
  void RefreshSkinButtons();
};

}  // namespace game
