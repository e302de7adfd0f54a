/*
 * Builds the stage-select screen as a tree of nodes and wires its buttons. BuildStageSelectScene
 * adds one StageSelectBts to the main canvas, and the builders share a reference to it: they store
 * their objects in its fields, and most click handlers call back into it. StageList makes a
 * ScrollController for one cube size over a fixed set of StageRow objects, each holding its
 * StageButton objects. Tabs, list roots and controllers are kept in arrays under the same tab
 * index. The help pages come before the small buttons and the options panel, because both take the
 * callback that opens them.
 */
#include "scenes/stage_select_scene.h"

#include <functional>
#include <string>

#include "bridge/native_protocol.h"
#include "consent/gdpr_manager.h"
#include "consent/gdpr_popup.h"
#include "data/game_kinds.h"
#include "mode_select/scroll_controller.h"
#include "mode_select/scroll_position_bar.h"
#include "mode_select/stage_button.h"
#include "mode_select/stage_row.h"
#include "platform/render.h"
#include "platform/theme.h"
#include "scenes/consent_scenes.h"
#include "scenes/help_pages.h"
#include "scenes/options_panel.h"
#include "scenes/reward_popups.h"
#include "scenes/shop_popup.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "sound/sound_manager.h"
#include "text/cube_size_name.h"
#include "ui/link_button.h"
#include "ui/option_slide_bt.h"
#include "ui/reward_popup.h"
#include "ui/service_button.h"
#include "ui/sound_toggles.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;
namespace sprites = theme::sprites;

// Used as anchor alone, or as anchor and pivot together; with both, the node's top edge hangs from
// its parent's top edge and a change of height moves only its bottom edge.
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kCentre{0.5f};
// The list fills the band between the tabs and the small buttons.
constexpr float kListTop = 230.0f;     // below the canvas top
constexpr float kListBottom = 250.0f;  // above the canvas bottom
// 1280 - 230 - 250 leaves 800 units for the visible part of a list.
constexpr float kListHeight = 1280.0f - kListTop - kListBottom;
// Five rows of 170 units make 850, just more than the 800 in view, and the sixth is the spare. A
// change of this height or of the list's margins has to be checked against kRowObjects.
constexpr float kRowHeight = 170.0f;
// Enough rows to cover the view and one more for the shift by a row.
constexpr int kRowObjects = 6;
// Centre to centre. Five steps of 144 fill the 720 units of the row's width.
constexpr float kButtonSpacing = 144.0f;
// With tabs 92 wide this leaves gaps of 6 units, which is just what the gold frame takes on each
// side of the chosen tab.
constexpr float kTabSpacing = 98.0f;
constexpr Vec2 kTabSize{92.0f, 72.0f};

// Makes one reusable button of a row. It starts with a lock face and the number "1" as
// placeholders; only the cube size is fixed here, so a row can be given other stages without being
// rebuilt.
ButtonManager* StageButton(platform::Engine& engine, platform::GameObject* row, int slot, int cubeSize) {
  platform::GameObject* object =
      ui::Node(engine, "StageBt" + std::to_string(slot), row, Place{kCentre, {}, Vec2{theme::kStageFaceSize}});
  auto* stage = object->AddComponent<ButtonManager>();
  stage->_buttonImage = ui::AddImage(object, sprites::kStageLock, platform::Vec4{1.0f});
  stage->_faceSize = Vec2{theme::kStageFaceSize};
  // The loop runs over the button's own array, so the theme's list of open faces needs at least as
  // many entries.
  for (std::size_t i = 0; i < stage->_spriteOpen.size(); ++i) stage->_spriteOpen[i] = sprites::kStageOpen[i];
  stage->_spriteLock = sprites::kStageLock;
  stage->_sprGuideLine = {sprites::kPathAcross, sprites::kPathAcross, sprites::kPathUp};
  // Sizes pair with the path sprites by index: the first two run across and the third runs up.
  // Change both lists together.
  stage->_guideLineSizes = {theme::kPathAcrossSize, theme::kPathAcrossSize, theme::kPathUpSize};

  // Children by index: 0 the path piece, 1 the number, 2 the next-stage marker.
  platform::GameObject* piece = ui::Node(engine, "GuideLine", object, Place{kCentre, {}, theme::kPathAcrossSize});
  stage->_guideLine = ui::AddImage(piece, sprites::kPathAcross, platform::Vec4{1.0f});
  // The path piece lies over the button's face, so it must not take the taps meant for the button.
  stage->_guideLine->raycastTarget = false;
  platform::GameObject* number = ui::Node(engine, "StageNumber", object, Place{kCentre, {0.0f, 10.0f}, {96.0f, 56.0f}});
  stage->_stageNumber = ui::AddLabel(number, "1", theme::kButtonTextSize, kStageWhiteColor, true);
  platform::GameObject* marker =
      ui::Node(engine, "NextStage", object, Place{kCentre, {}, Vec2{theme::kStageFaceSize + 20.0f}});
  // The marker is 20 units larger than the face, so it shows 10 units beyond each side; it too
  // lets taps through.
  ui::AddImage(marker, sprites::kStageNext, platform::Vec4{1.0f})->raycastTarget = false;

  // The handler holds the button component, not a stage number, so a tap starts whatever stage the
  // component stands for at that moment.
  object->AddComponent<platform::Button>()->AddOnClick([stage, cubeSize] { stage->startGame(cubeSize); });
  return stage;
}

// Makes one row object with its buttons and the positions they can take. Positions are stored
// apart from the buttons, in lists with one entry per slot.
ButtonIndexManager* StageRow(platform::Engine& engine, platform::GameObject* content, int rowNumber, int cubeSize) {
  platform::GameObject* object =
      ui::Node(engine, "Row" + std::to_string(rowNumber), content, Place{kTop, {}, {720.0f, kRowHeight}, kTop});
  auto* row = object->AddComponent<ButtonIndexManager>();
  row->_isRequireReverse = true;
  row->_cubeSize = cubeSize;
  // The track up to the row before, on the side where this row starts.
  platform::GameObject* connector =
      ui::Node(engine, "GuideLine", object,
               Place{kCentre, {-2.0f * kButtonSpacing, kRowHeight * 0.5f}, {24.0f, theme::kPathUpSize.y}});
  // The connector's centre is at x = -2 * 144 = -288, the same as slot 0, and at y = 170 / 2 = 85,
  // the row's upper edge, so it reaches into both rows.
  ui::AddImage(connector, sprites::kRounded, theme::kPanel)->raycastTarget = false;
  row->_guideLine = connector->GetComponent<platform::RectTransform>();
  // The three lists grow together, so one slot index is valid in all of them.
  for (int slot = 0; slot < ScrollController::kStageRowLength; ++slot) {
    row->_buttons.push_back(StageButton(engine, object, slot, cubeSize));
    // Slot 2 is the middle: slot 0 is at -288, slot 1 at -144, slot 2 at 0 and slot 4 would be at
    // 288.
    row->_buttonPositions.emplace_back(static_cast<float>(slot - 2) * kButtonSpacing, 0.0f);
    // Back to the previous stage: left along the row, or up for a row's first.
    row->_guideLinePositions.push_back(slot == 0 ? Vec2{0.0f, kRowHeight * 0.5f} : Vec2{-kButtonSpacing * 0.5f, 0.0f});
  }
  return row;
}

// Builds the list of one cube size under its own root, which holds the moving content and the
// scroll bar side by side, so the bar doesn't travel with the rows. The controller returned sits
// on the content; the scene builder takes its parent to reach the root.
ScrollController* StageList(platform::Engine& engine, platform::GameObject* viewport, int cubeSize) {
  platform::GameObject* list = ui::Fill(engine, "StageList" + std::to_string(cubeSize), viewport);
  // Pinned to the top by anchor and pivot, so offsets count from the top of the view. It starts
  // exactly as tall as the view.
  platform::GameObject* content = ui::Node(engine, "Content", list, Place{kTop, {}, {720.0f, kListHeight}, kTop});
  // Catches drags between the buttons; draws nothing.
  ui::AddImage(content, "", platform::Vec4{0.0f});
  auto* scroll = content->AddComponent<ScrollController>();
  // The view is the shared masked node, not this list's own root.
  scroll->_viewPort = viewport->GetComponent<platform::RectTransform>();
  for (int row = 0; row < kRowObjects; ++row) scroll->_indexManager.push_back(StageRow(engine, content, row, cubeSize));

  // The track is 800 - 40 = 760 units tall, 20 short of the view at each end. Its centre is 12
  // units from the right edge, so with a width of 8 it leaves a margin of 8.
  platform::GameObject* track =
      ui::Node(engine, "ScrollBar", list, Place{{1.0f, 0.5f}, {-12.0f, 0.0f}, {8.0f, kListHeight - 40.0f}});
  ui::AddImage(track, sprites::kRounded, theme::kPanel)->raycastTarget = false;
  platform::GameObject* thumb = ui::Node(engine, "Thumb", track, Place{kTop, {}, {8.0f, 72.0f}, kTop});
  ui::AddImage(thumb, sprites::kRounded, theme::kSecondaryText)->raycastTarget = false;
  auto* bar = thumb->AddComponent<ScrollPositionBar>();
  // The bar needs both links: the list whose position it shows and the track that bounds the
  // thumb.
  bar->list = scroll;
  bar->track = track->GetComponent<platform::RectTransform>();
  return scroll;
}

// Makes a tab for each cube size and the frame that marks the chosen one. Tab index and cube size
// differ by two: tab 0 is size 2, tab 3 is size 5.
void BuildTabs(platform::Engine& engine, platform::GameObject* canvas, StageSelectBts& bts) {
  platform::GameObject* tabs = ui::Node(engine, "SizeTabs", canvas, Place{kTop, {0.0f, -178.0f}, {720.0f, 84.0f}});
  // First, so it draws behind the tabs as a gold frame.
  bts.stageSelectedRect = ui::Node(engine, "StageSelectedRect", tabs, Place{kCentre, {}, kTabSize + Vec2{12.0f}});
  ui::AddImage(bts.stageSelectedRect, sprites::kRounded, theme::kPrimaryButton)->raycastTarget = false;
  for (int tab = 0; tab < kStageTabCount; ++tab) {
    // Tab 3 is in the centre at x = 0, and tab 0 is at -3 * 98 = -294.
    const Place place{kCentre, {static_cast<float>(tab - 3) * kTabSpacing, 0.0f}, kTabSize};
    platform::Button* button = ui::TextButton(engine, "SizeTab" + std::to_string(tab + 2), tabs, place,
                                              CubeSizeName(tab + 2), ui::ButtonLook::Secondary, theme::kSmallSize);
    // The index is captured by value because the loop variable is gone by the time of a tap; the
    // screen component is captured by reference and has to outlive the button.
    button->AddOnClick([&bts, tab] { bts.ShowSizeTab(tab); });
    bts.sizeTabs[static_cast<std::size_t>(tab)] = button->gameObject();
  }
}

// Builds the row of icons and the row of text pills under the list. The icons keep fixed places
// across the width, while the pills are laid out by how many are shown.
void BuildSmallButtons(platform::Engine& engine, platform::GameObject* canvas, StageSelectBts& bts,
                       const std::function<void()>& openHelp) {
  // Only the horizontal fraction varies. The size is left empty because IconButton sets its own.
  const auto icon = [&](const char* name, float x, const char* sprite) {
    return ui::IconButton(engine, name, canvas, Place{{x, 0.0f}, {0.0f, 178.0f}, {}, {0.5f, 0.5f}}, sprite);
  };
  icon("GoldWindowBt", 0.14f, "icon/shop")->AddOnClick([&bts] { bts.GoldWindowBt(); });
  // Without gifts to collect the coin stays in the row, disabled: a tap says why.
  AddServiceButton(icon("RewardBt", 0.32f, "icon/coin")->gameObject(), NativeService::Rewards, WhenAbsent::Explain,
                   [&bts] { bts.RewardBt(); });
  icon("HelpBt", 0.5f, "icon/help")->AddOnClick(openHelp);
  AddSoundToggles(canvas, icon("BGMBt", 0.68f, "icon/music_on"), icon("EffectBt", 0.86f, "icon/sound_on"),
                  sounds::kMenuMusic);

  // The order here is the order from left to right on the screen.
  const struct {
    const char* name;
    int link;  // the link request it sends, or 0 for the privacy button
    TextKey text;
  } pills[] = {{"ReviewBt", MSG_REVIEW, TextKey::RateIt},
               {"ShareBt", MSG_SHARE_LINK, TextKey::Share},
               {"YoutubeBt", MSG_YOUTUBE_LINK, TextKey::YouTube},
               {"FacebookBt", MSG_FACEBOOK_LINK, TextKey::Facebook},
               {"GdprBt", 0, TextKey::Privacy}};
  // A pill whose service is missing is not shown; those shown stay centred.
  const auto present = [&engine](int link) {
    // Link pills depend on their service, the privacy pill on the consent manager's flag. Both are
    // read while the scene is built, for the count and the places alike.
    return link != 0 ? HasService(engine, LinkService(link)) : GdprManager::Instance(engine).isGDPROptionBtnOn;
  };
  int count = 0;
  for (const auto& pill : pills) count += present(pill.link) ? 1 : 0;
  // Half the row to the left, in steps of one pill: five shown start at -2 and end at 2, three run
  // from -1 to 1.
  float x = -0.5f * static_cast<float>(count - 1);
  for (const auto& pill : pills) {
    // A step of 140 leaves 6 units between pills 134 wide; five of them span 694 of the 720 units.
    const Place place{{0.5f, 0.0f}, {x * 140.0f, 62.0f}, {134.0f, 56.0f}};
    platform::Button* button =
        ui::TextButton(engine, pill.name, canvas, place, pill.text, ui::ButtonLook::Secondary, theme::kSmallSize);
    if (pill.link != 0) {
      AddLinkButton(button->gameObject(), pill.link, WhenAbsent::Hide);
    } else {
      button->AddOnClick([&bts] { bts.GdprBt(); });
      button->gameObject()->SetActive(present(0));
    }
    // A pill that isn't shown doesn't use up its place: it is still built, at the spot the next
    // shown one takes.
    if (present(pill.link)) x += 1.0f;
  }
}

}  // namespace

// The engine runs the builder when it loads this scene index; the returned screen struct is
// dropped, as the engine has no use for it.
void RegisterStageSelectScene(platform::Engine& engine) {
  engine.RegisterScene(eSCENE_STAGESELECT, [](platform::Engine& host) { BuildStageSelectScene(host); });
}

// Builds camera, main canvas and popups, and returns pointers into the scene that are good only as
// long as its objects live.
StageSelectScreen BuildStageSelectScene(platform::Engine& engine) {
  StageSelectScreen screen;
  platform::GameObject* camera = engine.CreateObject("Main Camera");
  camera->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;

  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  screen.buttons = canvas->AddComponent<StageSelectBts>();
  // Handlers below capture this reference before all its fields are set. That works because they
  // read the fields on a click, after the build is complete.
  StageSelectBts& bts = *screen.buttons;

  ui::IconButton(engine, "BackBt", canvas, Place{{0.0f, 1.0f}, {80.0f, -72.0f}}, "icon/back")->AddOnClick([&bts] {
    bts.BackBt();
  });
  ui::AddLabel(ui::Node(engine, "Title", canvas, Place{kTop, {0.0f, -72.0f}, {420.0f, 80.0f}}), TextKey::Stages,
               theme::kTitleSize, theme::kPanelText, true);
  ui::TextButton(engine, "OptionBt", canvas, Place{{1.0f, 1.0f}, {-92.0f, -72.0f}, {150.0f, 64.0f}}, TextKey::Options,
                 ui::ButtonLook::Secondary, theme::kSmallSize)
      ->AddOnClick([&bts] { bts.OptionBt(); });
  BuildTabs(engine, canvas, bts);

  platform::GameObject* viewport = ui::Node(
      engine, "StageLists", canvas, Place{{0.5f, 0.0f}, {0.0f, kListBottom}, {720.0f, kListHeight}, {0.5f, 0.0f}});
  viewport->AddComponent<platform::RectMask>();
  // The lists of all sizes fill the same viewport, one over the other. The field for switching
  // sizes gets the list's root, so that hiding it takes the scroll bar along with the rows.
  for (int tab = 0; tab < kStageTabCount; ++tab) {
    ScrollController* list = StageList(engine, viewport, tab + 2);
    screen.lists[static_cast<std::size_t>(tab)] = list;
    bts.sizeObjects[static_cast<std::size_t>(tab)] = list->gameObject()->parent();
  }
  // Sorting order 10 puts the popups above the main canvas, which has the default 0.
  platform::GameObject* popups = ui::Canvas(engine, "PopupCanvas", 10);
  const std::function<void()> openHelp = OpenHelpPages(*BuildHelpPages(engine, popups));
  BuildSmallButtons(engine, canvas, bts, openHelp);
  // The panel gets the same privacy and help actions as the small buttons, so both ways lead to
  // the same popups.
  bts.OptionObject = BuildOptionsPanel(
                         engine, popups, [&bts] { bts.GdprBt(); }, openHelp)
                         ->gameObject();
  bts.ShopObject = BuildShopPopup(engine, popups)->ShopObject;
  BuildServiceNotice(engine, popups);
  bts._RewardObject = BuildRewardPopup(engine, popups)->gameObject();
  bts.GdprPopup = BuildGdprPopup(engine, popups)->gameObject();
  // With no popup shown, the back key leaves for the main menu.
  engine.popups().SetScreenBack([&bts] { bts.BackBt(); });
  return screen;
}

}  // namespace game
