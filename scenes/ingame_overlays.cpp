// The in-game scene's overlays: tutorial hands, the hint effect, the help
// pages' manager, the shop, the key map, and the cube-size popup's layer.

#include <string>
#include <string_view>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "help/help_manager.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/play_popups.h"
#include "play/play_tutorial.h"
#include "play/tutorial_hands.h"
#include "play/ui_loop_animation.h"
#include "scenes/ingame_parts.h"
#include "scenes/key_map_panel.h"
#include "scenes/play_screen.h"
#include "scenes/shop_popup.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "ui/service_notice.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kHandSize{110.0f, 130.0f};

platform::GameObject* Hand(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           Vec2 position) {
  platform::GameObject* hand = ui::Node(engine, name, parent, Place{kCentre, position, kHandSize});
  ui::AddImage(hand, theme::sprites::kHand, platform::Vec4{1.0f})->raycastTarget = false;
  return hand;
}

platform::GameObject* Caption(platform::Engine& engine, platform::GameObject* parent, TextKey text) {
  // Two lines: the touch way, then the mouse way.
  platform::GameObject* band = ui::Node(engine, "Caption", parent, Place{kCentre, {0.0f, 310.0f}, {600.0f, 104.0f}});
  ui::AddImage(band, theme::sprites::kPanel, platform::Vec4{1.0f})->raycastTarget = false;
  ui::AddLabel(ui::Fill(engine, "CaptionText", band), text, theme::kBodySize, theme::kPanelText);
  return band;
}

platform::GameObject* TutorialGroup(platform::Engine& engine, platform::GameObject* canvas, const std::string& name,
                                    TextKey caption) {
  platform::GameObject* group = ui::Fill(engine, name, canvas);
  Caption(engine, group, caption);
  group->SetActive(false);
  return group;
}

void BuildTutorial(platform::Engine& engine, platform::GameObject* canvas, PlayTutorial& tutorial) {
  // Step 1: two fingertips spreading apart and closing again.
  platform::GameObject* one = TutorialGroup(engine, canvas, "TutorialStepOneHand", TextKey::TutorialZoom);
  for (const float side : {-1.0f, 1.0f}) {
    auto* motion = Hand(engine, side < 0.0f ? "HandLeft" : "HandRight", one, {side * 40.0f, 0.0f})
                       ->AddComponent<UiLoopAnimation>();
    motion->fromPosition = Vec2{side * 40.0f, -side * 30.0f};
    motion->toPosition = Vec2{side * 140.0f, -side * 130.0f};
    motion->periodSeconds = 1.6f;
  }
  tutorial._TutorialStepOneHand = one;

  // Step 2: drag beside the cube.
  platform::GameObject* two = TutorialGroup(engine, canvas, "TutorialStepTwoObj", TextKey::TutorialRotate);
  auto* drag = two->AddComponent<TutorialThree>();
  drag->_HandImg = Hand(engine, "Hand", two, {105.0f, -320.0f});
  tutorial._TutorialStepTwoObj = two;

  // The two-finger twist hands.
  platform::GameObject* three = TutorialGroup(engine, canvas, "TutorialStepThreeObj", TextKey::TutorialTwist);
  auto* twist = three->AddComponent<TutorialFour>();
  twist->_HandImg = Hand(engine, "Hand", three, {-80.0f, 0.0f});
  twist->_HandImg2 = Hand(engine, "Hand2", three, {80.0f, 0.0f});
  tutorial._TutorialStepThreeObj = three;

  // Step 3: swipe across the cube to turn a layer.
  platform::GameObject* four = TutorialGroup(engine, canvas, "TutorialStepFourObj", TextKey::TutorialTurn);
  auto* swipe = four->AddComponent<TutorialTwo>();
  swipe->_HandImg = Hand(engine, "Hand", four, {220.0f, -60.0f});
  tutorial._TutorialStepFourObj = four;
}

void BuildHintEffect(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  platform::GameObject* hint =
      ui::Node(engine, "ItemShineImg", canvas, Place{kCentre, {0.0f, -83.0f}, {560.0f, 560.0f}});
  ui::AddImage(hint, theme::sprites::kShine, theme::Rgb(0xF4F6FF, 0.5f))->raycastTarget = false;
  auto* pulse = hint->AddComponent<UiLoopAnimation>();
  pulse->fromScale = 0.8f;
  pulse->toScale = 1.1f;
  pulse->periodSeconds = 0.8f;
  hint->SetActive(false);
  screen.hint->ItemShineImg = hint;
}

// A hidden layer for a panel added later: a tap on the veil beside the panel
// closes it. The veil is a child of its own, so a tap on the panel, between its
// buttons, stops at the panel instead of reaching the veil's close.
platform::GameObject* Layer(platform::Engine& engine, platform::GameObject* parent, const std::string& name) {
  platform::GameObject* layer = ui::Fill(engine, name, parent);
  platform::GameObject* veil = ui::Fill(engine, "Veil", layer);
  ui::AddImage(veil, theme::sprites::kRounded, theme::kVeil);
  veil->AddComponent<platform::Button>()->AddOnClick([layer] { SetShown(layer, false); });
  layer->SetActive(false);
  return layer;
}

}  // namespace

void BuildInGameEffects(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  BuildHintEffect(engine, canvas, screen);
  BuildTutorial(engine, canvas, *screen.tutorial);
  screen.popups->keyMap = BuildKeyMapPanel(engine, canvas, *screen.keys);
}

void BuildInGamePopups(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  PlayPopups& popups = *screen.popups;
  Shop* shop = BuildShopPopup(engine, canvas);
  popups.shopObject = shop->ShopObject;
  popups.screens.ShopItemTapSet = [shop] { shop->ShopItemTapSet(); };
  ServiceNotice* notice = BuildServiceNotice(engine, canvas);
  popups.noticePopup = notice->popup;

  // Help pages stack as children of the manager's object; the object itself stays shown.
  popups._helpManager = ui::Fill(engine, "HelpManager", canvas);
  auto* help = popups._helpManager->AddComponent<HelpManager>();
  popups.screens.HelpBt = [help] { help->AddPopup(CurrentGame(help->engine()).cubeSize); };

  // Its panel comes with the size switch (scenes/size_switch_panel.h); the back key hides it.
  popups._SimulCubeTypeObject = Layer(engine, canvas, "SimulCubeTypeObject");
  ui::AddPopup(popups._SimulCubeTypeObject);
}

}  // namespace game
