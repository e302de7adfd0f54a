/*
 * Each enabling starts three routines: one turns the shine, one tumbles the cubes, and one waits
 * and then calls HandOver. HandOver stops them all and opens the result that fits the mode.
 * handedOver_ records that this happened, so quitting afterwards does not open the result a second
 * time.
 */
#include "screens/shine_script.h"

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/play_mode.h"

namespace game {
namespace {

constexpr int kStepsPerSpeed = 60;
constexpr int kVersusWin = 0;

}  // namespace

void ShineScript::OnEnable() {
  handedOver_ = false;
  const int style = CurrentGame(engine()).style;
  SetShown(Cleartext, style == eGameStyle_Stage);
  SetShown(ClearText_Simul, IsClassicStyle(style));
  PickSpeeds();
  StartRoutine(ShineSpin());
  StartRoutine(CubeSpin());
  StartRoutine(HandOverLater());
}

void ShineScript::OnApplicationQuit() {
  // Versus play is left out here, so quitting during its effect opens no result.
  if (!handedOver_ && CurrentGame(engine()).style != eGameStyle_Multi) HandOver();
}

void ShineScript::PickSpeeds() {
  platform::RandomSource& random = engine().random();
  rotX = random.Range(1.0f, 1.8f);
  rotY = random.Range(1.0f, 2.0f);
  rotZ = random.Range(1.0f, 1.8f);
}

platform::Routine ShineScript::ShineSpin() {
  for (;;) {
    co_await platform::WaitRealSeconds{kStepSeconds};
    gameObject()->SetLocalRotation(gameObject()->localRotation() *
                                   glm::angleAxis(glm::radians(1.0f), platform::Vec3{0.0f, 0.0f, 1.0f}));
  }
}

platform::Routine ShineScript::CubeSpin() {
  for (;;) {
    co_await platform::WaitRealSeconds{kStepSeconds};
    // New speeds come after 60 steps of 0.01 s, so about every 0.6 s at the soonest.
    if (++count >= kStepsPerSpeed) {
      count = 0;
      PickSpeeds();
    }
    if (Cubes != nullptr) {
      Cubes->SetLocalRotation(Cubes->localRotation() * glm::quat(glm::radians(platform::Vec3{rotX, rotY, rotZ})));
    }
  }
}

platform::Routine ShineScript::HandOverLater() {
  co_await platform::WaitRealSeconds{kHandOverSeconds};
  HandOver();
}

void ShineScript::HandOver() {
  handedOver_ = true;
  StopAllRoutines();
  if (CurrentGame(engine()).style == eGameStyle_Multi) {
    SetShown(ContinuePopup, false);
    SetShown(ResultPopup, false);
    SetShown(ResultObject, true);
    if (SetResultPopup) SetResultPopup(kVersusWin);
    return;
  }
  SetShown(Result_Multi, false);
  SetShown(ContinuePopup, false);
  SetShown(ResultPopup, true);
  // Shown after its popup, so the popup is already up when the result's own opening code runs.
  SetShown(ResultObject, true);
}

}  // namespace game
