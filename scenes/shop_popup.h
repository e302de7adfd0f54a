#pragma once
// The shop popup every scene with a shop button holds: built hidden, opened
// by a ShopBt (menus) or by the screens that lead to it (in-game).

#include "platform/engine.h"

namespace game {

class Shop;
class ServiceNotice;
class ShopBt;

// The hidden shop over everything else of `canvas`, its gold counter included.
Shop* BuildShopPopup(platform::Engine& engine, platform::GameObject* canvas);
// The notice a purchase or advert request gets from a layer without a store
// or adverts; over what `canvas` already holds.
ServiceNotice* BuildServiceNotice(platform::Engine& engine, platform::GameObject* canvas);
// Makes `button` a ShopBt that opens `shop` on its gold tab.
ShopBt* AddShopBt(platform::Button* button, const Shop& shop);

}  // namespace game
