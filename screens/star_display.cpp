/*
 * Compares the moves left with the stage's thresholds whenever the StarCheck message arrives, and
 * shrinks away a star that is no longer earned. The three flags remember which stars are gone, so
 * each is lost once.
 */
#include "screens/star_display.h"

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "play/play_mode.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr float kShrinkStep = 0.1f;
constexpr float kHiddenBelow = 0.5f;

}  // namespace

void StarDisplay::Awake() {
  RegisterMessage(screen_methods::kStarCheck, [this](const std::string&) { StarCheck(); });
}

void StarDisplay::StarCheck() {
  const GameInPlay& game = CurrentGame(engine());
  const int left = game.moveCount;
  // Tested first because bought moves are a negative count, which would otherwise cost stars
  // below.
  if (left < kUnlimitedMovesBelow) {
    if (OneStar != nullptr) {
      OneStar->SetActive(true);
      OneStar->SetLocalScale(platform::Vec3{1.0f, 1.0f, 0.0f});
    }
    return;
  }
  // With marks of 10 and 5, a drop from 12 to 4 loses the third star now and the second on the
  // next call.
  if (!threeStarAction) {
    if (left < game.threeStarMoves) LoseStar(ThreeStar, threeStarAction);
  } else if (!twoStarAction) {
    if (left < game.twoStarMoves) LoseStar(TwoStar, twoStarAction);
  } else if (!oneStarAction) {
    if (left <= 0) LoseStar(OneStar, oneStarAction);
  }
}

void StarDisplay::LoseStar(platform::GameObject* star, bool& lost) {
  SoundManager::Play(engine(), sounds::kStarLost);
  lost = true;
  if (star != nullptr) StartRoutine(Shrink(star));
}

platform::Routine StarDisplay::Shrink(platform::GameObject* star) {
  for (;;) {
    const platform::Vec3 scale = star->localScale();
    star->SetLocalScale(platform::Vec3{scale.x - kShrinkStep, scale.y - kShrinkStep, scale.z});
    co_await platform::WaitRealSeconds{kShrinkStepSeconds};
    // Tests the size read before this step, so the last smaller size stays visible for one wait.
    if (scale.x < kHiddenBelow) {
      star->SetActive(false);
      co_return;
    }
  }
}

}  // namespace game
