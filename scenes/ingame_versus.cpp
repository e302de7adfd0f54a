// The versus parts of the in-game scene: the opponent's corner (the
// miniature's controller and its camera), the versus bar with the time gauge,
// the start countdown, and their wiring to the play flow and the result.

#include <string>

#include "bridge/native_protocol.h"
#include "core/cube_builder.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/play_input.h"
#include "play/play_popups.h"
#include "scenes/ingame_parts.h"
#include "scenes/play_screen.h"
#include "scenes/ui_builder.h"
#include "versus/cube_ai_move.h"
#include "versus/multi_progress.h"
#include "versus/multi_result_object.h"
#include "versus/multi_start_count.h"
#include "versus/versus_bar.h"

namespace game {
namespace {

using platform::Vec2;
using platform::Vec3;
using ui::Place;
namespace theme = platform::theme;

constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr float kEdge = 24.0f;
constexpr float kGap = 16.0f;  // the versus bar starts this far right of the pause button
constexpr float kGaugeInset = 8.0f;
constexpr float kGaugeHeight = 14.0f;
constexpr float kTimeLeftWidth = 84.0f;
// The miniature (a twentieth of the player's cube) sits inside the player's
// cube at the origin, where its turns pivot; the cameras' layer masks keep
// each cube to its own camera.
constexpr float kOpponentCameraDistance = 0.18f;
constexpr float kOpponentFieldOfView = 40.0f;
// Top-right corner, under the versus bar and its gauge, beside the top of the player's cube.
constexpr platform::ViewportRect kOpponentViewport{0.74f, 0.70f, 0.24f, 0.16f};

platform::Image* Gauge(platform::Engine& engine, platform::GameObject* parent, const char* name, platform::Vec4 color) {
  platform::Image* image = ui::AddImage(ui::Fill(engine, name, parent), theme::sprites::kRounded, color);
  image->filled = true;
  return image;
}

CubeAIMove* BuildOpponentCorner(platform::Engine& engine, GameManager& manager, Vec3 viewDirection) {
  // The opponent controller's object: it spins, and the miniature with it.
  platform::GameObject* controller = engine.CreateObject(native_objects::kOpponent);
  auto* opponent = controller->AddComponent<CubeAIMove>();
  manager.OppCubeBlock = opponent->OppCubeBlock = engine.CreateObject("OppCubeBlock", controller);

  // Not below the spinning object, or the miniature would seem to stand still.
  platform::GameObject* eye = engine.CreateObject("OppCamera");
  const Vec3 position = glm::normalize(viewDirection) * kOpponentCameraDistance;
  eye->SetPosition(position);
  eye->SetRotation(glm::quatLookAtLH(glm::normalize(-position), platform::kUp));
  auto* camera = eye->AddComponent<platform::Camera>();
  camera->fieldOfView = kOpponentFieldOfView;
  camera->nearClip = 0.02f;
  camera->farClip = 1.0f;
  camera->depth = 1;
  camera->clearColor = false;
  camera->cullingMask = platform::layers::Mask(kOppCubesLayer);
  camera->viewport = kOpponentViewport;
  return opponent;
}

VersusBar* BuildBar(platform::Engine& engine, platform::GameObject* canvas) {
  platform::GameObject* bar = ui::Node(engine, "MultiObject", canvas, Place{});
  // From beside the pause button to the screen's edge, whatever the width.
  auto* rect = bar->GetComponent<platform::RectTransform>();
  rect->anchorMin = kTopLeft;
  rect->anchorMax = kTopRight;
  rect->SetOffsets({kEdge + theme::kIconButtonSize + kGap, -32.0f - 112.0f}, {-kEdge, -32.0f});
  ui::AddImage(bar, theme::sprites::kPanel, platform::Vec4{1.0f});
  auto* names = bar->AddComponent<VersusBar>();
  const auto side = [&](const std::string& name, float x, platform::Image*& flag, platform::Label*& label) {
    flag = ui::AddImage(ui::Node(engine, name + "Flag", bar, Place{{x, 0.5f}, {0.0f, 14.0f}, {66.0f, 44.0f}}),
                        "flag/none", platform::Vec4{1.0f});
    label = ui::AddLabel(ui::Node(engine, name + "Name", bar, Place{{x, 0.5f}, {0.0f, -26.0f}, {200.0f, 36.0f}}), "",
                         theme::kSmallSize, theme::kPanelText);
  };
  side("My", 0.2f, names->MyFlag, names->MyName);
  side("Opp", 0.8f, names->OppFlag, names->OppName);
  bar->SetActive(false);  // the set-up shows it in versus play
  return names;
}

MultiProgress* BuildGauge(platform::Engine& engine, platform::GameObject* bar) {
  platform::GameObject* gauge = ui::Node(engine, "TimeGauge", bar, Place{});
  // Under the bar, as wide as it but for the time left at its right end.
  auto* rect = gauge->GetComponent<platform::RectTransform>();
  rect->anchorMin = platform::Vec2{0.0f, 0.0f};
  rect->anchorMax = platform::Vec2{1.0f, 0.0f};
  rect->SetOffsets({kGaugeInset, -22.0f - kGaugeHeight / 2.0f}, {-kTimeLeftWidth, -22.0f + kGaugeHeight / 2.0f});
  auto* progress = gauge->AddComponent<MultiProgress>();
  progress->Track = ui::AddImage(gauge, theme::sprites::kRounded, theme::kVeil);
  progress->YellowGage = Gauge(engine, gauge, "YellowGage", theme::kGold);
  progress->RedGage = Gauge(engine, gauge, "RedGage", theme::Rgb(0xE0483E));
  // Beside the gauge's right end.
  progress->TimeLeft = ui::AddLabel(
      ui::Node(engine, "TimeLeft", gauge, Place{{1.0f, 0.5f}, {kTimeLeftWidth / 2.0f, 0.0f}, {kTimeLeftWidth, 36.0f}}),
      "", theme::kSmallSize, theme::kPanelText);
  return progress;
}

MultiStartCount* BuildCountdown(platform::Engine& engine, platform::GameObject* bar) {
  // Over the cubes, for the race's first three seconds.
  platform::GameObject* count =
      ui::Node(engine, "MultiStartCount", bar, Place{{0.5f, 0.0f}, {0.0f, -420.0f}, {280.0f, 280.0f}});
  ui::AddImage(count, theme::sprites::kRounded, theme::kVeil);
  auto* countdown = count->AddComponent<MultiStartCount>();
  countdown->CountNumber =
      ui::AddLabel(ui::Fill(engine, "CountNumber", count), "3", 2.0f * theme::kTitleSize, theme::kGold, true);
  // Large, so that a long text wraps inside the box rather than shrinking on one line.
  countdown->WaitText =
      ui::AddLabel(ui::Node(engine, "WaitText", count, Place{{0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 240.0f}}), "",
                   theme::kHeadingSize, theme::kPanelText, true);
  SetShown(countdown->WaitText->gameObject(), false);
  return countdown;
}

platform::Label* BuildConnectionNote(platform::Engine& engine, platform::GameObject* bar) {
  // Under the gauge, across the bar's width: seen the moment the connection goes.
  platform::GameObject* note =
      ui::Node(engine, "ConnectionNote", bar, Place{{0.5f, 0.0f}, {0.0f, -64.0f}, {640.0f, 44.0f}});
  platform::Label* label = ui::AddLabel(note, "", theme::kSmallSize, theme::kDanger, true);
  SetShown(note, false);
  return label;
}

}  // namespace

void BuildVersus(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen, Vec3 viewDirection) {
  GameManager& manager = *screen.manager;
  CubeAIMove* opponent = BuildOpponentCorner(engine, manager, viewDirection);
  VersusBar* names = BuildBar(engine, canvas);
  MultiProgress* progress = BuildGauge(engine, names->gameObject());
  MultiStartCount* countdown = BuildCountdown(engine, names->gameObject());
  names->countdown = countdown;
  names->connectionNote = BuildConnectionNote(engine, names->gameObject());
  countdown->onCountdown = [progress] { progress->Begin(); };
  screen.input->StartCountdown = countdown->gameObject();
  manager.MultiObject = names->gameObject();

  platform::GameObject* result = screen.popups->ResultObject;
  const auto open = [popups = screen.popups](int code) {
    if (popups->screens.SetResultPopup) popups->screens.SetResultPopup(code);
  };
  opponent->ResultObject = names->ResultObject = progress->ResultObject = result;
  opponent->_successShine = manager.SuccessShine;
  opponent->_progressTime = progress;
  opponent->SetResultPopup = names->SetResultPopup = progress->SetResultPopup = open;
  progress->StopAI = [opponent] { opponent->StopAIMove(); };
  result->GetComponent<MultiResultObject>()->StopAI = [opponent] { opponent->StopAIMove(); };
  manager.hooks.startOpponentAi = [opponent] { opponent->AIMovingStart(); };
  manager.hooks.stopOpponentAi = [opponent] { opponent->StopAIMove(); };
  manager.hooks.endVersusProgress = [progress] { progress->isEnd = true; };
}

}  // namespace game
