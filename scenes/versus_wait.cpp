/*
 * Builds the matchmaking panel and hands its parts to the two components that run it.
 * MultiWaitingObject sits on a root that stays active and holds the veil, the panel, the names and
 * the cancel button; WaitingFlagMove sits on the panel and holds the rolling flags. Both use the
 * same label for the player's own name. StartVersusWait sets the panel in a bare scene and then
 * starts matchmaking.
 */
#include "scenes/versus_wait.h"

#include <string>

#include "platform/shown.h"
#include "platform/theme.h"
#include "scenes/ui_builder.h"
#include "versus/multi_waiting_object.h"
#include "versus/waiting_flag_move.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kFlagSize{180.0f, 120.0f};  // 3:2

// An empty label below the flags, to be filled in later. At x = -150 and 150 with a width of 240,
// the two names leave 60 units between them.
platform::Label* Name(platform::Engine& engine, platform::GameObject* parent, const char* name, float x) {
  return ui::AddLabel(ui::Node(engine, name, parent, Place{kCentre, {x, -60.0f}, {240.0f, 56.0f}}), "",
                      theme::kBodySize, theme::kPanelText, true);
}

}  // namespace

MultiWaitingObject* BuildMatchmakingPanel(platform::Engine& engine, platform::GameObject* canvas) {
  // The wait's controller stays active, so the native layer's steps find it.
  platform::GameObject* root = ui::Fill(engine, "MultiWaitingObject", canvas);
  platform::GameObject* veil = ui::Fill(engine, "BlackPanel", root);
  ui::AddImage(veil, theme::sprites::kRounded, theme::kVeil);
  veil->SetActive(false);  // until the native layer says the wait has begun
  platform::GameObject* panel = ui::Node(engine, "MatchingPanel", veil, Place{kCentre, {0.0f, 0.0f}, {620.0f, 560.0f}});
  ui::AddImage(panel, theme::sprites::kPanel, platform::Vec4{1.0f});
  // Hidden separately from the veil, so the veil can be up without the panel, for instance behind
  // the loading text.
  panel->SetActive(false);
  ui::AddLabel(ui::Node(engine, "Title", panel, Place{kCentre, {0.0f, 210.0f}, {560.0f, 72.0f}}),
               TextKey::FindingOpponent, theme::kHeadingSize, theme::kPanelText, true);

  // On the root and not on the veil, since the veil is inactive at first and would take the
  // component with it.
  auto* wait = root->AddComponent<MultiWaitingObject>();
  wait->BlackPanel = veil;
  wait->matchingSuccessbg = panel;
  wait->myFlag = ui::AddImage(ui::Node(engine, "MyFlag", panel, Place{kCentre, {-150.0f, 60.0f}, kFlagSize}),
                              "flag/none", platform::Vec4{1.0f});
  wait->myName = Name(engine, panel, "MyName", -150.0f);
  ui::AddLabel(ui::Node(engine, "Versus", panel, Place{kCentre, {0.0f, 60.0f}, {80.0f, 60.0f}}), "VS",
               theme::kHeadingSize, theme::kGold, true);
  wait->oppName = Name(engine, panel, "OppName", 150.0f);

  // The window the flags roll through.
  platform::GameObject* window = ui::Node(engine, "FlagWindow", panel, Place{kCentre, {150.0f, 60.0f}, kFlagSize});
  // The window is exactly one flag in size, so the mask cuts off whatever part of a flag has moved
  // out of it.
  window->AddComponent<platform::RectMask>();
  auto* roll = panel->AddComponent<WaitingFlagMove>();
  // All flags start at the same spot with the same placeholder image; spreading them out is left
  // to the roll component.
  for (std::size_t i = 0; i < roll->flagObject.size(); ++i) {
    roll->flagObject[i] =
        ui::AddImage(ui::Node(engine, "Flag" + std::to_string(i), window, Place{kCentre, {0.0f, 0.0f}, kFlagSize}),
                     "flag/none", platform::Vec4{1.0f});
  }
  roll->myName = wait->myName;
  wait->flagRoll = roll;

  // The height of 0 asks TextButton for the standard button height.
  platform::Button* cancel =
      ui::TextButton(engine, "MultiCancelBt", panel, Place{kCentre, {0.0f, -190.0f}, {360.0f, 0.0f}}, TextKey::Cancel);
  cancel->AddOnClick([wait] { wait->MultiCancelBt(); });
  wait->cancelBt = cancel->gameObject();
  // Once an opponent is found the cancel goes and the back key waits for the game.
  ui::AddPopup(veil, [wait] {
    // The cancel button's own active flag doubles as the state: while it is set, the back key does
    // the same as a tap on it.
    if (wait->cancelBt->activeSelf()) wait->MultiCancelBt();
  });
  // A child of the veil, not of the panel, so it can show while the panel is hidden.
  wait->LoadingPopup = ui::Node(engine, "LoadingPopup", veil, Place{kCentre, {0.0f, 0.0f}, {400.0f, 120.0f}});
  ui::AddLabel(wait->LoadingPopup, TextKey::Loading, theme::kHeadingSize, theme::kPanelText, true);
  wait->LoadingPopup->SetActive(false);
  return wait;
}

void StartVersusWait(platform::Engine& engine) {
  platform::GameObject* eye = engine.CreateObject("Main Camera");
  eye->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;
  BuildMatchmakingPanel(engine, ui::Canvas(engine, "Canvas"));
  // Comes last, because the steps that follow look for the panel's controller, which must exist by
  // then.
  StartVersusMatchmaking(engine);
}

}  // namespace game
