// The in-game heads-up display and buttons.

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/theme.h"
#include "play/button_row.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/hud_labels.h"
#include "play/key_turns.h"
#include "play/move_count_text.h"
#include "play/play_popups.h"
#include "play/swipe_gestures.h"
#include "play/timer_text.h"
#include "scenes/ingame_parts.h"
#include "scenes/mission_picture.h"
#include "scenes/play_screen.h"
#include "scenes/ui_builder.h"
#include "text/in_game_mission_text.h"
#include "text/mission_picture.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;

// These corners serve both as a Place's anchor on the parent and as its pivot. Y grows upwards, so
// everything hung from the top edge has a negative y offset.
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr float kBottomRow = 4.0f;  // the bottom buttons' lower edge, inside the bottom band
constexpr float kButtonSpacing = 144.0f;
constexpr float kEdge = 24.0f;        // from the screen's sides to the top band's outer parts
constexpr float kClockJoint = 84.0f;  // where the clock ends and its hundredths begin, from the centre
constexpr float kClockTop = -40.0f;
constexpr float kClockHeight = 64.0f;
constexpr float kTickHeight = 44.0f;
constexpr float kTickRaise = 2.0f;  // the smaller face's line box holds its baseline a little lower

// Must run before the result and pause screens are built, because they copy the manager's timer
// pointer. The clock is 240 wide and ends at x = 84, so it runs from -156 to 84. The hundredths
// take 84 to 154, which keeps the whole number centred to within a unit.
void BuildTimer(platform::Engine& engine, platform::GameObject* group, const PlayScreen& screen) {
  // The clock and its hundredths read as one number: they meet at one point, on one baseline.
  platform::GameObject* time =
      ui::Node(engine, "TimerText", group, Place{kTop, {kClockJoint, kClockTop}, {240.0f, kClockHeight}, kTopRight});
  platform::Label* label = ui::AddLabel(time, "00:00:00", theme::kHudNumberSize, theme::kPanelText, true);
  // Digits of equal width keep the number from shifting sideways as it counts. The right alignment
  // here and the left alignment of the hundredths hold both texts against the joint.
  label->tabularDigits = true;
  label->alignment = platform::TextAnchor::LowerRight;
  auto* timer = time->AddComponent<TimerText>();
  platform::GameObject* tick = ui::Node(
      engine, "TickText", group,
      Place{kTop, {kClockJoint, kClockTop - kClockHeight + kTickHeight + kTickRaise}, {70.0f, kTickHeight}, kTopLeft});
  // The two boxes are aligned by their lower edges: the clock's is at -40 - 64 = -104, and this
  // one's top at -40 - 64 + 44 + 2 = -58 puts its lower edge at -102, which is the raise of 2.
  platform::Label* hundredths = ui::AddLabel(tick, ".00", theme::kBodySize, theme::kSecondaryText, true);
  hundredths->tabularDigits = true;
  hundredths->alignment = platform::TextAnchor::LowerLeft;
  timer->_tickObject = tick;
  // One TimerText is shared by the manager, the swipes and the keys, so all three act on the same
  // clock.
  screen.manager->timerObject = time;
  screen.manager->timer = timer;
  screen.swipes->timer = timer;
  screen.keys->timer = timer;
}

// The object names matter here: BuildResult finds MoveCounter/MoveText, its MoveTextImg and
// MoveCounter/InfinityImg by path under SingleObject. Rename them in both places.
void BuildMoveCount(platform::Engine& engine, platform::GameObject* group) {
  platform::GameObject* counter =
      ui::Node(engine, "MoveCounter", group, Place{kTopRight, {-kEdge, -32.0f}, {150.0f, 112.0f}, kTopRight});
  ui::AddImage(counter, theme::sprites::kPanel, platform::Vec4{1.0f});
  auto* select = counter->AddComponent<MoveTextSelect>();

  platform::GameObject* moves = ui::Fill(engine, "MoveText", counter);
  // MoveText groups the number and its bar, so that MoveTextSelect can exchange the pair for the
  // infinity sign as one object.
  select->MoveText = moves;
  platform::GameObject* count =
      ui::Node(engine, "MoveCountText", moves, Place{{0.5f, 0.5f}, {0.0f, 8.0f}, {130.0f, 64.0f}});
  ui::AddLabel(count, "0", theme::kHudNumberSize, theme::kCounterText, true)->tabularDigits = true;
  auto* moveCount = count->AddComponent<MoveCountText>();
  platform::GameObject* bar = ui::Node(engine, "MoveTextImg", moves, Place{{0.5f, 0.0f}, {0.0f, 18.0f}, {96.0f, 8.0f}});
  ui::AddImage(bar, theme::sprites::kRounded, theme::kCounterText);
  moveCount->MoveTextImg = bar;

  platform::GameObject* infinity =
      ui::Node(engine, "InfinityImg", counter, Place{{0.5f, 0.5f}, {0.0f, 4.0f}, {130.0f, 80.0f}});
  ui::AddLabel(infinity, "\u221E", theme::kTitleSize, theme::kCounterText, true);
  // The number starts shown and the sign hidden, as both stand in the middle of the same panel.
  infinity->SetActive(false);
  select->InfinityImg = infinity;

  // What the count counts: moves left in a stage, moves made in classic play.
  platform::GameObject* caption =
      ui::Node(engine, "MoveCaption", counter, Place{{0.5f, 0.0f}, {0.0f, -4.0f}, {180.0f, 34.0f}, {0.5f, 1.0f}});
  // The caption is chosen once, from the style of the game at the time the scene is built. It
  // hangs from the counter and not from MoveText, so it stays whichever of the two is shown. At
  // 180 wide it sticks out 15 on each side of the panel, still inside the 24 left at the screen's
  // edge.
  ui::AddLabel(caption,
               IsClassicStyle(CurrentGame(engine).style) ? TextKey::MovesMadeCaption : TextKey::MovesLeftCaption,
               theme::kSmallSize, theme::kSecondaryText);
}

// Builds two badges in the same strip under the top edge, one for a stage and one for a mission.
// They overlap, so they are not meant to be shown together; the manager gets a handle to each.
void BuildStageBadge(platform::Engine& engine, platform::GameObject* canvas, GameManager& manager) {
  constexpr float kBadgeWidth = 360.0f;
  platform::GameObject* stage =
      ui::Node(engine, "StageImg", canvas, Place{kTop, {0.0f, -120.0f}, {300.0f, 100.0f}, kTop});
  for (int star = 0; star < 3; ++star) {
    // Stars sit at x = -52, 0 and 52, leaving 4 between their 48 wide pictures. BuildInGameScreens
    // looks them up as Star1 to Star3, so the names must stay in step.
    platform::GameObject* image =
        ui::Node(engine, "Star" + std::to_string(star + 1), stage,
                 Place{{0.5f, 0.0f}, {static_cast<float>(star - 1) * 52.0f, 4.0f}, {48.0f, 48.0f}, {0.5f, 0.0f}});
    ui::AddImage(image, theme::sprites::kStar, platform::Vec4{1.0f});
  }
  platform::GameObject* number = ui::Node(engine, "StageText", stage, Place{kTop, {0.0f, 0.0f}, {300.0f, 44.0f}, kTop});
  ui::Localize<StageText>(ui::AddLabel(number, "", theme::kBodySize, theme::kSecondaryText, true),
                          TextKey::StageNumber);
  manager.StageImg = stage;

  platform::GameObject* mission =
      ui::Node(engine, "SimulImg", canvas, Place{kTop, {0.0f, -124.0f}, {kBadgeWidth, 56.0f}, kTop});
  ui::AddImage(mission, theme::sprites::kPanel, platform::Vec4{1.0f});
  // The picture tells apart the missions that share their words.
  constexpr float kPictureCell = 13.0f;
  constexpr float kInset = 12.0f;
  MissionPicture* picture =
      BuildMissionPicture(engine, mission, Place{{0.0f, 0.5f}, {kInset, 0.0f}, {}, {0.0f, 0.5f}}, kPictureCell);
  // The words get what the picture leaves: 360 - 3 * 12 - 4 * 13 = 272, with one inset at each
  // end, one between the two, and four cells for the picture.
  platform::GameObject* words = ui::Node(
      engine, "MissionText", mission,
      Place{{1.0f, 0.5f}, {-kInset, 0.0f}, {kBadgeWidth - 3.0f * kInset - 4.0f * kPictureCell, 56.0f}, {1.0f, 0.5f}});
  // The picture has to exist before this, because the text component is given its pointer here.
  ui::AddLabel(words, "", theme::kSmallSize, theme::kPanelText, true)
      ->gameObject()
      ->AddComponent<InGameMissionText>()
      ->_missionImg = picture;
  manager.SimulImg = mission;
}

void BuildBottomButtons(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  GameManager& manager = *screen.manager;
  // The set-up hides the buttons a mode has not; the row closes up around them.
  platform::GameObject* row =
      ui::Node(engine, "BottomButtons", canvas,
               Place{{0.5f, 0.0f}, {0.0f, kBottomRow}, {4.0f * kButtonSpacing, theme::kIconButtonSize}, {0.5f, 0.0f}});
  // ButtonRow wants the space between edges, so the button's own size is taken off the centre
  // distance of 144.
  row->AddComponent<ButtonRow>()->gap = kButtonSpacing - theme::kIconButtonSize;
  const Place bottom{{0.5f, 0.0f}, {0.0f, 0.0f}, {}, {0.5f, 0.0f}};
  ui::IconButton(engine, "UndoBt", row, bottom, "icon/undo")->AddOnClick([&manager] { manager.UndoBt(); });

  platform::Button* hint = ui::IconButton(engine, "HintItemBt", row, bottom, "icon/hint");
  // The handlers copy the pointer out of the screen. BuildInGameScene holds the PlayScreen in a
  // local variable, so a captured reference to it would be left dangling once the scene is built.
  hint->AddOnClick([item = screen.hint] { item->ItemBt(); });
  manager._hintItembt = hint->gameObject();
  platform::GameObject* badge =
      ui::Node(engine, "ItemNum", hint->gameObject(), Place{kTopRight, {6.0f, 6.0f}, {48.0f, 40.0f}, kTopRight});
  ui::AddImage(badge, theme::sprites::kRounded, theme::kPrimaryButton);
  platform::GameObject* count = ui::Fill(engine, "ItemNumText", badge);
  ui::AddLabel(count, "0", theme::kSmallSize, theme::kPrimaryButtonText, true);
  count->AddComponent<itemNumText>();

  platform::Button* reset = ui::IconButton(engine, "ReturnBt", row, bottom, "icon/reset");
  reset->AddOnClick([view = screen.view] { view->PositionReset(); });
  screen.view->_returnBt = reset;

  platform::Button* help = ui::IconButton(engine, "HelpBt", row, bottom, "icon/help");
  help->AddOnClick([popups = screen.popups] {
    // The help action is filled in later, by BuildInGamePopups, so it is looked up at the click
    // and skipped while it is empty.
    if (popups->screens.HelpBt) popups->screens.HelpBt();
  });
  manager._helpBt = help->gameObject();

  // Skip: centred just above the bottom band while the opening shuffle plays.
  platform::GameObject* skip = ui::Node(
      engine, "SkipBt", canvas, Place{{0.5f, 0.0f}, {0.0f, 136.0f}, {220.0f, theme::kButtonHeight}, {0.5f, 0.0f}});
  ui::AddImage(skip, theme::sprites::kPrimaryButton, platform::Vec4{1.0f});
  ui::AddLabel(ui::Fill(engine, "SkipText", skip), TextKey::Skip, theme::kButtonTextSize, theme::kPrimaryButtonText,
               true);
  skip->AddComponent<platform::Button>()->AddOnClick([&manager] { manager.SkipBt(); });
  // Hidden from the start; the manager keeps the object to show it when there is a shuffle to
  // skip.
  skip->SetActive(false);
  manager._SkipObject = skip;
}

}  // namespace

// Runs before the other in-game builders, which rely on what it leaves behind: the manager's
// timer, SingleObject and StageImg are read while the result and pause screens are built.
void BuildInGameHud(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  GameManager& manager = *screen.manager;
  platform::Button* pause =
      ui::IconButton(engine, "PauseBt", canvas, Place{kTopLeft, {kEdge, -32.0f}, {}, kTopLeft}, "icon/pause");
  pause->AddOnClick([popups = screen.popups] {
    // BuildPause sets this action after the button exists, hence the test at the click. The
    // PauseBt object that BuildPause makes shares this button's name but is a different object, on
    // the popup canvas.
    if (popups->screens.PauseBtClick) popups->screens.PauseBtClick();
  });
  screen.popups->_pauseBt = pause->gameObject();

  // Groups the timer and the move count so that they can be shown or hidden together. The badges
  // and the bottom buttons are outside it.
  platform::GameObject* single = ui::Fill(engine, "SingleObject", canvas);
  BuildTimer(engine, single, screen);
  BuildMoveCount(engine, single);
  manager.SingleObject = single;
  BuildStageBadge(engine, canvas, manager);
  BuildBottomButtons(engine, canvas, screen);
}

}  // namespace game
