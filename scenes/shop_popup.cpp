/*
 * Builds the shop popup, the service notice and the buttons that open the shop. BuildShopPopup
 * lays a panel on a hidden full-size layer, and the tab builders fill it while writing the objects
 * they make into the Shop component. Clicks go straight to Shop methods with a pack number, a
 * price or a skin number. AddShopBt copies the finished tab pointers into an opener, so it has to
 * run after the shop is built.
 */
#include "scenes/shop_popup.h"

#include <array>
#include <string>

#include "bridge/h_network_message.h"
#include "platform/theme.h"
#include "scenes/cube_skins.h"
#include "scenes/dialog_popups.h"
#include "scenes/skin_cubes.h"
#include "scenes/ui_builder.h"
#include "shop/gold_text.h"
#include "shop/shop.h"
#include "shop/shop_bt.h"
#include "ui/service_notice.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;
namespace sprites = theme::sprites;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kPanelSize{680.0f, 1140.0f};
// The panel's top edge is 1140 / 2 = 570 above its centre, so the content begins 230 below it; the
// tab buttons sit between, at 340 + 90 = 430.
constexpr float kContentTop = 340.0f;  // from the panel's centre
constexpr int kSkinColumns = 4;
// Four columns of 156 take 624 of the panel's 680 width.
constexpr Vec2 kSkinCell{156.0f, 150.0f};
constexpr Vec2 kCardSize{300.0f, 200.0f};

// A text of the table with its value filled in.
struct Words {
  TextKey key;
  std::string value;
};

// The three overloads share one parameter order, so Card can pass on a string, a key or Words and
// the type picks the right one.
GameObject* Text(platform::Engine& engine, const std::string& name, GameObject* parent, const Place& place,
                 const std::string& text, float size, platform::Vec4 color, bool bold = false) {
  GameObject* object = ui::Node(engine, name, parent, place);
  ui::AddLabel(object, text, size, color, bold);
  return object;
}

GameObject* Text(platform::Engine& engine, const std::string& name, GameObject* parent, const Place& place,
                 TextKey text, float size, platform::Vec4 color, bool bold = false) {
  GameObject* object = ui::Node(engine, name, parent, place);
  ui::AddLabel(object, text, size, color, bold);
  return object;
}

// The label is made from the key first, because the value is then set on that finished object.
GameObject* Text(platform::Engine& engine, const std::string& name, GameObject* parent, const Place& place,
                 const Words& words, float size, platform::Vec4 color, bool bold = false) {
  GameObject* object = Text(engine, name, parent, place, words.key, size, color, bold);
  ui::SetTextValue(object, words.value);
  return object;
}

// Two columns, three rows of cards under the tab buttons.
Vec2 CardPosition(std::size_t index) {
  // Even indexes go left, odd ones right. Index 3 gives column 1 and row 1, so x = 160 and y = 340
  // - 130 - 230 = -20. Columns 320 apart leave 20 between cards 300 wide, and rows 230 apart leave
  // 30 between cards 200 high.
  const float column = index % 2 == 0 ? -1.0f : 1.0f;
  const std::size_t rowIndex = index / 2;
  const auto row = static_cast<float>(rowIndex);
  return {column * 160.0f, kContentTop - 130.0f - row * 230.0f};
}

// A card button: what it gives (a number or a key with its value) over what it costs.
template <typename Gives, typename Costs>
GameObject* Card(platform::Engine& engine, GameObject* parent, const std::string& name, std::size_t index,
                 const Gives& gives, const Costs& costs) {
  // The child names matter: the gold tab looks up "Price" and the hint tab looks up "Coin" after
  // this returns.
  GameObject* card = ui::Node(engine, name, parent, Place{kCentre, CardPosition(index), kCardSize});
  ui::AddImage(card, sprites::kSecondaryButton, platform::Vec4{1.0f});
  card->AddComponent<platform::Button>();
  GameObject* coin = ui::Node(engine, "Coin", card, Place{kCentre, {-96.0f, 30.0f}, {64.0f, 64.0f}});
  ui::AddImage(coin, sprites::kCoin, platform::Vec4{1.0f})->raycastTarget = false;
  Text(engine, "Gives", card, Place{kCentre, {30.0f, 30.0f}, {200.0f, 60.0f}}, gives, theme::kButtonTextSize,
       theme::kPanelText, true);
  Text(engine, "Price", card, Place{kCentre, {0.0f, -50.0f}, {280.0f, 50.0f}}, costs, theme::kBodySize, theme::kGold);
  return card;
}

void BuildGoldTab(platform::Engine& engine, GameObject* panel, Shop& shop) {
  shop.Goldtap = ui::Fill(engine, "Goldtap", panel);
  // The addresses of the shop's price fields, in the order of kGoldPacks: pack 0 fills Buy30Text.
  // The array takes its size from kGoldPacks, so a pack added there needs a field added here, or
  // its entry is null and the loop writes through it.
  const std::array<GameObject**, hNetworkMessage::kGoldPacks.size()> prices{
      &shop.Buy30Text, &shop.Buy50Text, &shop.Buy110Text, &shop.Buy360Text, &shop.Buy650Text, &shop.Buy1500Text};
  for (std::size_t kind = 0; kind < prices.size(); ++kind) {
    // The card shows the pack's amount of gold, with a dash where the price goes.
    GameObject* card = Card(engine, shop.Goldtap, "GoldPack" + std::to_string(kind), kind,
                            std::to_string(hNetworkMessage::kGoldPacks[kind]), std::string("\u2014"));
    *prices[kind] = card->Find("Price");
    shop.GoldPacks[kind] = card;
    // The pack number is copied into the click, since the loop variable changes and ends. The shop
    // is held by reference and must outlive the card; it sits on the layer above it.
    const int pack = static_cast<int>(kind);
    card->GetComponent<platform::Button>()->AddOnClick([&shop, pack] { shop.BuyInappBt(pack); });
  }
  shop.NoStoreText = Text(engine, "NoStoreText", shop.Goldtap, Place{kCentre, {0.0f, 60.0f}, {560.0f, 300.0f}},
                          TextKey::PurchasesUnavailable, theme::kBodySize, theme::kPanelText);
  // Hidden at first because its 560 by 300 area lies over the cards.
  shop.NoStoreText->SetActive(false);
}

void BuildItemTab(platform::Engine& engine, GameObject* panel, Shop& shop) {
  shop.Itemtap = ui::Fill(engine, "Itemtap", panel);
  for (std::size_t i = 0; i < Shop::kItemPrices.size(); ++i) {
    const int price = Shop::kItemPrices[i];
    // Price is what identifies an offer: the hint count is worked out from it, and the click
    // passes the price, not the card's index.
    const int hints = Shop::HintsForPrice(price);
    GameObject* card = Card(engine, shop.Itemtap, "ItemPack" + std::to_string(i), i,
                            Words{hints == 1 ? TextKey::OneHint : TextKey::HintsCount, std::to_string(hints)},
                            Words{TextKey::GoldAmount, std::to_string(price)});
    // Swaps the coin picture that Card put there for an icon; the child is still named "Coin".
    card->Find("Coin")->GetComponent<platform::Image>()->sprite = std::string(sprites::kIcons[2]);
    shop.ItemBuyButtons[i] = card;
    card->GetComponent<platform::Button>()->AddOnClick([&shop, price] { shop.BuyItem(price); });
  }
}

void BuildCubeTab(platform::Engine& engine, GameObject* panel, Shop& shop) {
  shop.Cubetap = ui::Fill(engine, "Cubetap", panel);
  shop.CubeBuyBt1 = sprites::kPrimaryButton;
  shop.CubeBuyBt2 = sprites::kSecondaryButton;
  // The same picture the skin buttons are built with below.
  shop.CubeBuyBt3 = sprites::kPanel;
  for (int skin = 0; skin < kCubeSkinCount; ++skin) {
    const auto column = static_cast<float>(skin % kSkinColumns);
    const int rowIndex = skin / kSkinColumns;
    const auto row = static_cast<float>(rowIndex);
    // Subtracting 1.5 centres the four columns. Skin 5 is column 1, row 1: x = (1 - 1.5) * 156 =
    // -78 and y = 340 - 90 - 150 = 100.
    const Vec2 position{(column - 1.5f) * kSkinCell.x, kContentTop - 90.0f - row * kSkinCell.y};
    GameObject* button =
        ui::Node(engine, "CubeButton" + std::to_string(skin), shop.Cubetap, Place{kCentre, position, {144.0f, 140.0f}});
    ui::AddImage(button, sprites::kPanel, platform::Vec4{1.0f});
    button->AddComponent<platform::Button>()->AddOnClick([&shop, skin] { shop.BuyCubesBt(skin); });
    GameObject* price = Text(engine, "Price", button, Place{{0.5f, 0.0f}, {0.0f, 20.0f}, {140.0f, 34.0f}},
                             std::to_string(Shop::kSkinPrice), theme::kSmallSize, theme::kGold, true);
    // Appended in skin order, so an entry's index is its skin number; AddSkinCubeViews counts on
    // that. A second run on the same shop would append a second set.
    shop.CubeButtons.push_back(button);
    shop.CubeButtonsText.push_back(price);
  }
}

void BuildTabButtons(platform::Engine& engine, GameObject* panel, Shop& shop) {
  shop.goldTapBtOn = shop.itemTapBtOn = shop.cubeTapBtOn = sprites::kPrimaryButton;
  shop.goldTapBtOff = shop.itemTapBtOff = shop.cubeTapBtOff = sprites::kSecondaryButton;
  const std::array<const char*, 3> names{"GoldtapBt", "ItemtapBt", "CubetapBt"};
  const std::array<TextKey, 3> titles{TextKey::Gold, TextKey::Hints, TextKey::Skins};
  const std::array<GameObject**, 3> slots{&shop.GoldtapBt, &shop.ItemtapBt, &shop.CubetapBt};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Gives -210, 0 and 210; buttons 196 wide leave 14 between them.
    const float x = (static_cast<float>(i) - 1.0f) * 210.0f;
    platform::Button* button =
        ui::TextButton(engine, names[i], panel, Place{kCentre, {x, kContentTop + 90.0f}, {196.0f, 0.0f}}, titles[i],
                       i == 0 ? ui::ButtonLook::Primary : ui::ButtonLook::Secondary);
    *slots[i] = button->gameObject();
    // One text colour reads on both the lit and the unlit picture.
    button->gameObject()->GetComponentInChildren<platform::Label>()->color = theme::kPanelText;
  }
  // The three fields are filled by the loop above, so the clicks can be attached only after it.
  shop.GoldtapBt->GetComponent<platform::Button>()->AddOnClick([&shop] { shop.ShopGoldTapSet(); });
  shop.ItemtapBt->GetComponent<platform::Button>()->AddOnClick([&shop] { shop.ShopItemTapSet(); });
  shop.CubetapBt->GetComponent<platform::Button>()->AddOnClick([&shop] { shop.ShopCubeTapSet(); });
}

void BuildHeader(platform::Engine& engine, GameObject* panel) {
  Text(engine, "Title", panel, Place{{0.5f, 1.0f}, {-120.0f, -60.0f}, {300.0f, 70.0f}}, TextKey::Shop,
       theme::kHeadingSize, theme::kPanelText, true);
  GameObject* coin = ui::Node(engine, "GoldCoin", panel, Place{{0.5f, 1.0f}, {110.0f, -60.0f}, {56.0f, 56.0f}});
  ui::AddImage(coin, sprites::kCoin, platform::Vec4{1.0f})->raycastTarget = false;
  GameObject* counter = ui::Node(engine, "GoldText", panel, Place{{0.5f, 1.0f}, {220.0f, -60.0f}, {160.0f, 60.0f}});
  ui::AddLabel(counter, "0", theme::kHudNumberSize, theme::kGold, true);
  // The counter object carries both the label and the GoldText, which is pointed back at that same
  // object.
  counter->AddComponent<GoldText>()->text = counter;
}

}  // namespace

Shop* BuildShopPopup(platform::Engine& engine, GameObject* canvas) {
  GameObject* layer = ui::Fill(engine, "ShopObject", canvas);
  layer->SetActive(false);  // before its shop exists, so that only a showing opens it
  ui::AddImage(layer, sprites::kRounded, theme::kVeil);
  auto* shop = layer->AddComponent<Shop>();
  shop->ShopObject = layer;
  GameObject* panel = ui::Node(engine, "ShopPopup", layer, Place{kCentre, {0.0f, 0.0f}, kPanelSize});
  ui::AddImage(panel, sprites::kPanel, platform::Vec4{1.0f});
  BuildHeader(engine, panel);
  BuildTabButtons(engine, panel, *shop);
  // Each tab fills the whole panel, so the three overlap; the shop keeps their roots to tell them
  // apart.
  BuildGoldTab(engine, panel, *shop);
  BuildItemTab(engine, panel, *shop);
  BuildCubeTab(engine, panel, *shop);
  // Must follow BuildCubeTab, as it walks the skin buttons made there; earlier, the list would be
  // empty and no cube would appear.
  AddSkinCubeViews(engine, *shop);
  ui::TextButton(engine, "CloseBt", panel, Place{{0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 0.0f}}, TextKey::Close)
      ->AddOnClick([shop] { shop->ShopClose(); });
  ui::AddPopup(shop->ShopObject, [shop] { shop->ShopClose(); });
  return shop;
}

ServiceNotice* BuildServiceNotice(platform::Engine& engine, GameObject* canvas) {
  GameObject* host = ui::Fill(engine, "ServiceNotice", canvas);
  // The component sits on the host, not on the dialog it is given as `popup`, so hiding the dialog
  // leaves the component's own object active.
  auto* notice = host->AddComponent<ServiceNotice>();
  const Dialog dialog =
      BuildMessage(engine, host, "NoticePopup", {TextKey::NotAvailable, TextKey::PurchasesUnavailable, TextKey::Ok},
                   {.height = 460.0f});
  const auto close = [notice] { notice->CloseBt(); };
  // Both actions are the same close, so either one ends in CloseBt().
  Answer(dialog, close, close);
  notice->messageText = dialog.body->gameObject();
  // The first words of the panel are its title.
  notice->titleText = dialog.root->GetComponentInChildren<platform::Label>()->gameObject();
  notice->popup = dialog.root;
  return notice;
}

ShopBt* AddShopBt(platform::Button* button, const Shop& shop) {
  auto* opener = button->gameObject()->AddComponent<ShopBt>();
  // Copies just the ShopTabs part that both classes share. It is a copy taken now: tab fields
  // changed in the shop later do not reach the opener.
  static_cast<ShopTabs&>(*opener) = static_cast<const ShopTabs&>(shop);
  opener->ShopObject = shop.ShopObject;
  button->AddOnClick([opener] { opener->ShopBtClick(); });
  return opener;
}

}  // namespace game
