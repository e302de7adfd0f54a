/*
 * Builds the daily reward and the free-gold answer under a canvas, both hidden. Each starts as a
 * full-size veil that carries the popup component, with one or two panels of texts and buttons on
 * top. The builders store in the component the objects it works with later. Button clicks and the
 * back key lead to the same method of that component, so both ways out behave alike.
 */
#include "scenes/reward_popups.h"

#include <string>

#include "menus/every_day_popup.h"
#include "platform/theme.h"
#include "scenes/ui_builder.h"
#include "ui/reward_popup.h"

namespace game {
namespace {

using platform::GameObject;
using ui::Place;
namespace theme = platform::theme;

// The single value fills both components: (0.5, 0.5), the middle of the parent.
constexpr platform::Vec2 kCentre{0.5f};

// A veil with a centred panel; the veil itself starts hidden.
GameObject* Veil(platform::Engine& engine, GameObject* canvas, const std::string& name) {
  GameObject* layer = ui::Fill(engine, name, canvas);
  layer->SetActive(false);  // before its component exists, so only a showing starts it
  ui::AddImage(layer, theme::sprites::kRounded, theme::kVeil);
  return layer;
}

// The title hangs from the top edge: half the height is 280, so 60 below the edge is 220 above the
// panel's centre.
GameObject* Panel(platform::Engine& engine, GameObject* parent, const std::string& name, TextKey title) {
  GameObject* panel = ui::Node(engine, name, parent, Place{kCentre, {0.0f, 0.0f}, {580.0f, 560.0f}});
  ui::AddImage(panel, theme::sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", panel, Place{{0.5f, 1.0f}, {0.0f, -60.0f}, {520.0f, 70.0f}}), title,
               theme::kHeadingSize, theme::kPanelText, true);
  return panel;
}

// A template so that one helper takes a table key or a finished string. The 520 width leaves 30
// units free on each side of a 580 panel.
template <typename Words>
GameObject* Text(platform::Engine& engine, const std::string& name, GameObject* parent, platform::Vec2 position,
                 const Words& text, float size, platform::Vec4 color, float height = 70.0f) {
  GameObject* object = ui::Node(engine, name, parent, Place{kCentre, position, {520.0f, height}});
  ui::AddLabel(object, text, size, color, true);
  return object;
}

}  // namespace

EveryDayPopup* BuildEveryDayPopup(platform::Engine& engine, GameObject* canvas) {
  GameObject* layer = Veil(engine, canvas, "EveryDayPopup");
  auto* popup = layer->AddComponent<EveryDayPopup>();
  GameObject* panel = Panel(engine, layer, "Panel", TextKey::DailyReward);
  // Shares the coin's centre: 300 across against the coin's 120, so 90 units of shine show on each
  // side.
  GameObject* shine = ui::Node(engine, "shineImg", panel, Place{kCentre, {0.0f, 30.0f}, {300.0f, 300.0f}});
  ui::AddImage(shine, theme::sprites::kShine, theme::Rgb(0xFFC83D, 0.6f))->raycastTarget = false;
  popup->shineImg = shine;
  GameObject* coin = ui::Node(engine, "Coin", panel, Place{kCentre, {0.0f, 30.0f}, {120.0f, 120.0f}});
  ui::AddImage(coin, theme::sprites::kCoin, platform::Vec4{1.0f})->raycastTarget = false;
  // Written once from the popup's own constant, so the amount shown follows any change to
  // kRewardGold.
  Text(engine, "Amount", panel, {0.0f, -110.0f}, std::string("+") + std::to_string(EveryDayPopup::kRewardGold),
       theme::kHeadingSize, theme::kGold);
  platform::Button* collect = ui::TextButton(engine, "OKBt", panel, Place{{0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 0.0f}},
                                             TextKey::Collect, ui::ButtonLook::Primary);
  collect->AddOnClick([popup] { popup->OKBt(); });
  // Its one button collects, so the back key collects too.
  ui::AddPopup(
      layer, [popup] { popup->OKBt(); }, collect);
  return popup;
}

RewardPopup* BuildRewardPopup(platform::Engine& engine, GameObject* canvas) {
  GameObject* layer = Veil(engine, canvas, "RewardPopup");
  auto* popup = layer->AddComponent<RewardPopup>();
  // Both panels take the same centred place on one veil and stay active here; the popup gets both
  // pointers below so that it can pick between them.
  GameObject* success = Panel(engine, layer, "RewardSuccessPopup", TextKey::FreeGold);
  popup->goldValueText = Text(engine, "goldValueText", success, {0.0f, 20.0f}, "0", theme::kTitleSize, theme::kGold);
  GameObject* fail = Panel(engine, layer, "RewardFailPopup", TextKey::FreeGold);
  Text(engine, "RewardText", fail, {0.0f, 20.0f}, TextKey::Reward, theme::kBodySize, theme::kPanelText, 160.0f);
  // Each panel gets its own button under the same name, so a lookup of "CloseBt" has to start from
  // the panel, not from the veil.
  for (GameObject* panel : {success, fail}) {
    ui::TextButton(engine, "CloseBt", panel, Place{{0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 0.0f}}, TextKey::Close)
        ->AddOnClick([popup] { popup->Close(); });
  }
  // A close on each of its two layers: no one main button.
  ui::AddPopup(layer, [popup] { popup->Close(); });
  popup->RewardSuccessPopup = success;
  popup->RewardFailPopup = fail;
  return popup;
}

}  // namespace game
