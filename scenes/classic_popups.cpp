#include "scenes/classic_popups.h"

#include <array>
#include <functional>
#include <string>

#include "mode_select/classic_popup.h"
#include "mode_select/offered_missions.h"
#include "mode_select/save_file_check.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "scenes/classic_stats_panel.h"
#include "scenes/mission_picture.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "text/cube_size_name.h"
#include "text/mission_picture.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;
namespace sprites = theme::sprites;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kPanelSize{660.0f, 1060.0f};
constexpr Vec2 kMissionSize{300.0f, 148.0f};
// The net is 4 cells wide and 3 high, so it takes 80 by 60 units of the button.
constexpr float kNetCell = 20.0f;

// One size's mission buttons, those it offers; `start` is called with the mission index.
template <typename Start>
SaveFileCheck* MissionPage(platform::Engine& engine, platform::GameObject* parent, int size, MissionLabels& labels,
                           Start start) {
  platform::GameObject* page = ui::Fill(engine, "Missions" + std::to_string(size), parent);
  auto* check = page->AddComponent<SaveFileCheck>();
  check->_cubeSize = size;
  check->_savedBtImg = sprites::kSavedButton;
  for (int mission = 0; mission < kMissionCount; ++mission) {
    if (!ClassicModeOffered(size, mission + 1)) continue;
    const auto m = static_cast<std::size_t>(mission);
    const int row = mission / 2;
    const Vec2 at{(mission % 2 == 0 ? -1.0f : 1.0f) * 156.0f, 250.0f - static_cast<float>(row) * 162.0f};
    platform::GameObject* button =
        ui::Node(engine, "MissionBt" + std::to_string(mission + 1), page, Place{kCentre, at, kMissionSize});
    check->_simulBt[m] = ui::AddImage(button, sprites::kSecondaryButton, platform::Vec4{1.0f});
    button->AddComponent<platform::Button>()->AddOnClick([start, mission] { start(mission); });
    BuildMissionPicture(engine, button, Place{{0.0f, 0.5f}, {16.0f, 0.0f}, {}, {0.0f, 0.5f}}, kNetCell)
        ->Show(mission + 1);
    platform::GameObject* text =
        ui::Node(engine, "MissionText", button, Place{{1.0f, 0.5f}, {-12.0f, 24.0f}, {188.0f, 80.0f}, {1.0f, 0.5f}});
    labels[m] = ui::AddLabel(text, *MissionTextKey(mission + 1), theme::kSmallSize, theme::kPanelText, true);
    platform::GameObject* best =
        ui::Node(engine, "BestTime", button, Place{{1.0f, 0.5f}, {-12.0f, -40.0f}, {188.0f, 36.0f}, {1.0f, 0.5f}});
    check->_bestTime[m] = ui::AddLabel(best, "", theme::kSmallSize, theme::kSecondaryText);
    check->_bestTime[m]->tabularDigits = true;
  }
  // Between the last row of missions and the skin button.
  check->stats = BuildClassicStatsPanel(engine, page, Place{kCentre, {0.0f, -361.0f}, {600.0f, 88.0f}},
                                        TextKey::StatsWholeCubeChartTitle);
  return check;
}

// The veil, the panel with its title and close button, and the skin-shop button.
platform::GameObject* PopupFrame(platform::Engine& engine, platform::GameObject* root, TextKey title,
                                 const std::function<void()>& close, const std::function<void()>& skins) {
  // The veil is on the root and the panel is its child, so the panel draws over it.
  ui::AddImage(root, sprites::kRounded, theme::kVeil);
  platform::GameObject* panel = ui::Node(engine, "Panel", root, Place{kCentre, {}, kPanelSize});
  ui::AddImage(panel, sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", panel, Place{{0.5f, 1.0f}, {0.0f, -56.0f}, {460.0f, 72.0f}}), title,
               theme::kHeadingSize, theme::kPanelText, true);
  ui::IconButton(engine, "CloseBt", panel, Place{{1.0f, 1.0f}, {-70.0f, -62.0f}}, "icon/close")->AddOnClick(close);
  ui::TextButton(engine, "CubeSkinBt", panel, Place{{0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, theme::kButtonHeight}},
                 TextKey::CubeSkins, ui::ButtonLook::Secondary, theme::kButtonTextSize)
      ->AddOnClick(skins);
  return panel;
}

ClassicPopup* OtherSizesPopup(platform::Engine& engine, platform::GameObject* canvas,
                              const std::function<void()>& openSkinShop) {
  platform::GameObject* root = ui::Fill(engine, "SimulationObj", canvas);
  auto* popup = root->AddComponent<ClassicPopup>();
  popup->OpenSkinShop = openSkinShop;
  ui::AddPopup(root, [popup] { popup->CloseBt(); });
  platform::GameObject* panel = PopupFrame(
      engine, root, TextKey::Classic, [popup] { popup->CloseBt(); }, [popup] { popup->CubeSkinClick(); });

  popup->_cubeTypePopup = ui::Fill(engine, "CubeTypePopup", panel);
  ui::AddLabel(ui::Node(engine, "Hint", popup->_cubeTypePopup, Place{kCentre, {0.0f, 330.0f}, {560.0f, 56.0f}}),
               TextKey::ChooseACube, theme::kBodySize, theme::kSecondaryText);
  for (int tab = 0; tab < kClassicSizeTabs; ++tab) {
    const int row = tab / 2;
    const Vec2 at{(tab % 2 == 0 ? -1.0f : 1.0f) * 146.0f, 190.0f - static_cast<float>(row) * 170.0f};
    ui::TextButton(engine, "CubeTypeBt" + std::to_string(tab), popup->_cubeTypePopup,
                   Place{kCentre, at, {270.0f, 140.0f}}, CubeSizeName(ClassicTabSize(tab)), ui::ButtonLook::Secondary,
                   theme::kHeadingSize)
        ->AddOnClick([popup, tab] { popup->CubeTypeBtClick(tab); });
  }

  popup->_missionTypePopup = ui::Fill(engine, "MissionTypePopup", panel);
  platform::GameObject* tabs =
      ui::Node(engine, "SizeTabs", popup->_missionTypePopup, Place{kCentre, {0.0f, 372.0f}, {640.0f, 80.0f}});
  popup->_checkRect = ui::Node(engine, "CheckRect", tabs, Place{kCentre, {-260.0f, -1.0f}, {104.0f, 76.0f}});
  ui::AddImage(popup->_checkRect, sprites::kRounded, theme::kPrimaryButton)->raycastTarget = false;
  for (int tab = 0; tab < kClassicSizeTabs; ++tab) {
    ui::TextButton(engine, "SizeTab" + std::to_string(tab), tabs,
                   Place{kCentre, {static_cast<float>(tab) * 104.0f - 260.0f, 0.0f}, {92.0f, 64.0f}},
                   CubeSizeName(ClassicTabSize(tab)), ui::ButtonLook::Secondary, theme::kSmallSize)
        ->AddOnClick([popup, tab] { popup->SetCubeSizeTap(tab); });
  }
  for (int tab = 0; tab < kClassicSizeTabs; ++tab) {
    const auto t = static_cast<std::size_t>(tab);
    SaveFileCheck* page = MissionPage(engine, popup->_missionTypePopup, ClassicTabSize(tab), popup->_missionTexts[t],
                                      [popup, tab](int mission) { popup->ModeStartBt(tab, mission); });
    popup->cubeTapObj[t] = page->gameObject();
    page->gameObject()->SetActive(false);
  }
  root->SetActive(false);
  return popup;
}

ThreeSizeCubeObject* ThreeSizePopup(platform::Engine& engine, platform::GameObject* canvas,
                                    const std::function<void()>& openSkinShop) {
  platform::GameObject* root = ui::Fill(engine, "ThreeSizeCubeObject", canvas);
  auto* popup = root->AddComponent<ThreeSizeCubeObject>();
  popup->OpenSkinShop = openSkinShop;
  ui::AddPopup(root);
  platform::GameObject* panel = PopupFrame(
      engine, root, TextKey::MenuThreeSizeMissions, [root] { root->SetActive(false); },
      [popup] { popup->CubeSkinShopBtClick(); });
  MissionPage(engine, panel, 3, popup->_missionTexts, [popup](int mission) { popup->MissionStartBtClick(mission); });
  root->SetActive(false);
  return popup;
}

}  // namespace

ClassicPopups BuildClassicPopups(platform::Engine& engine, platform::GameObject* canvas, Shop& shop) {
  const auto openSkinShop = [&shop] {
    SetShown(shop.ShopObject, true);
    shop.ShopCubeTapSet();
  };
  ClassicPopups popups;
  popups.otherSizes = OtherSizesPopup(engine, canvas, openSkinShop);
  popups.threeSize = ThreeSizePopup(engine, canvas, openSkinShop);
  // Last, so the shop opens over the popups.
  shop.ShopObject->SetAsLastSibling();
  return popups;
}

}  // namespace game
