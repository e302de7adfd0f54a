/*
 * Judges a finished stage or classic game each time the object is enabled, and leaves versus play
 * alone. SingleModeSet takes one of two paths: classic play records statistics and a best time,
 * stage play turns the moves left into stars and rewards. Both hand the result to hDataManager and
 * then show what it returns. cover_ and covered_ remember a popup standing in front of a panel,
 * and Update restores the panel once that popup goes inactive. The scene buttons prepare the
 * shared game state where needed, then load a scene, some after a short wait.
 */
#include "screens/result_object.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/best_time.h"
#include "data/classic_records.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/game_manager.h"
#include "play/play_mode.h"
#include "screens/result_rules.h"
#include "screens/result_texts.h"
#include "sound/sound_manager.h"
#include "stats/classic_stats.h"
#include "stats/classic_stats_view.h"

namespace game {
namespace {

constexpr std::int64_t kMillisPerHundredth = 10;
// The unlimited-moves tint of the move counter's frame and its infinity sign.
constexpr platform::Vec4 kUnlimitedTint{1.0f, 254.0f / 255.0f, 158.0f / 255.0f, 1.0f};

void SetText(platform::GameObject* object, const std::string& text) {
  if (object == nullptr) return;
  if (auto* label = object->GetComponent<platform::Label>()) label->SetText(text);
}

void Tint(platform::GameObject* object, platform::Vec4 color) {
  if (object == nullptr) return;
  if (auto* image = object->GetComponent<platform::Image>()) image->color = color;
  if (auto* label = object->GetComponent<platform::Label>()) label->color = color;
}

void SetInteractable(platform::Button* button, bool interactable) {
  if (button != nullptr) button->SetInteractable(interactable);
}

}  // namespace

void ResultObject::OnEnable() {
  if (CurrentGame(engine()).style == eGameStyle_Multi) return;
  SingleModeSet();
}

void ResultObject::Update() {
  // Covers are closed by hiding them, so this polls for one that went inactive and brings back the
  // panel it replaced.
  if (cover_ != nullptr && !cover_->activeSelf()) Uncover();
  if (ShineImg == nullptr) return;
  // This is 180 degrees a second whatever the frame rate: a frame of 0.05 s turns the shine 9
  // degrees.
  const auto degrees = static_cast<float>(engine().time().deltaTime() * 3.0 * 60.0);
  ShineImg->SetLocalRotation(ShineImg->localRotation() *
                             glm::angleAxis(glm::radians(degrees), platform::Vec3{0.0f, 0.0f, 1.0f}));
}

void ResultObject::SingleModeSet() {
  if (!CurrentSession(engine()).rewardAdLoaded) {
    SetInteractable(_RewardAdBt, false);
    SetInteractable(_RewardAdBt2, false);
  }
  GameInPlay& game = CurrentGame(engine());
  game.againstAI = false;
  // Asked afresh on every opening. Without a game manager the game counts as unsolved, so a stage
  // with no moves left earns no stars.
  isClear = gameManager != nullptr && gameManager->IsSolved();
  SetShown(OneStar, false);
  SetShown(TwoStar, false);
  SetShown(ThreeStar, false);
  if (IsClassicStyle(game.style)) {
    SwapToClassicPopup();
    // The statistics first: until the store has saved the solve, the unfinished game stays to resume.
    RecordClassicSolve();
    FinishClassicGame();
    // The prompt takes the popup's place until it has been answered. With no ReviewPopup set,
    // ShowInstead does nothing and the result stays visible.
    if (ProgressOf(engine()).iReviewCount <= 9999) ShowInstead(ReviewPopup, SimulResultPopup);
    // The clock is cleared only now because both record steps above read game.elapsed.
    game.elapsed.hour = 0;
    game.elapsed.min = 0;
    game.elapsed.sec = 0;
  } else {
    SetShown(nextStageButton, game.stage < kStageCount);
    SetShown(beforeStageButton, game.stage > 1);
    ShowStageHeading(isClear);
    StageStarsAndRewards();
  }
}

void ResultObject::SwapToClassicPopup() {
  if (classicPopupSet_) return;
  classicPopupSet_ = true;
  const GameInPlay& game = CurrentGame(engine());
  SetShown(ResultPopup, false);
  SetShown(SimulResultPopup, true);
  // Modes count from 1 and the names from 0, so mode 3 reads entry 2. A mode of 0 gives -1, which
  // becomes a huge unsigned value and fails the bound check, leaving the label as it is.
  const auto mission = static_cast<std::size_t>(game.style - 1);
  if (mission < _missionSprite.size()) SetText(_missionImg, _missionSprite[mission]);
  const auto size = static_cast<std::size_t>(game.cubeSize - 2);
  if (size < _sizeSprite.size()) SetText(_cubeSizeImg, _sizeSprite[size]);
}

void ResultObject::ShowStageHeading(bool cleared) {
  for (platform::GameObject* part : clearedHeading) SetShown(part, cleared);
  for (platform::GameObject* part : failedHeading) SetShown(part, !cleared);
}

void ResultObject::StageStarsAndRewards() {
  const GameInPlay& game = CurrentGame(engine());
  // A solve on bought moves has a negative count, which is below any positive threshold, so it
  // earns one star.
  const int stars = StageStars(game.moveCount, isClear, game.twoStarMoves, game.threeStarMoves);
  // The store gets a time only for a clear with a clock at hand; a failed stage passes none.
  std::optional<ClassicTime> time;
  if (isClear && gameManager != nullptr && gameManager->timer != nullptr) time = ClockTime(*gameManager->timer);
  // The result is recorded before anything is shown, and with 0 stars too. The branches below rely
  // on the returned outcome.
  const hDataManager::StageOutcome outcome =
      hDataManager::getInstance(engine()).RecordStageResult(game.cubeSize, game.stage, stars, time);
  if (stars == 0) {
    SetShown(OneStar, false);
    ShowGold(false);
    return;
  }
  // A stage without a cell: the store has said so.
  if (!outcome.recorded) return;
  // The first star appears at once at the end of this method, the second after 0.2 s and the third
  // after 0.4 s, so they light up in order.
  if (stars >= 3) StartRoutine(ShowStarLater(ThreeStar, kThreeStarDelaySeconds));
  if (stars >= 2) StartRoutine(ShowStarLater(TwoStar, kTwoStarDelaySeconds));
  if (outcome.firstClear) {
    const SavedProgress& progress = ProgressOf(engine());
    hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
    bridge.JniMessage(MSG_LEADERBOARD_STAGE_RANK, outcome.clearedStages);
    if (game.stage == 1) bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Clear_1_stage);
    // The count is read after the store recorded this clear. Reaching 5 cleared stages prompts
    // while the review count is below 10000, reaching 10 while it is below 20000.
    if (ReviewAfterFirstClear(progress.ClearedStages(game.cubeSize), progress.iReviewCount)) {
      ShowInstead(ReviewPopup, ResultPopup);
    }
    ShowGold(true);
    SetText(ResultGoldText, "1");
  } else {
    ShowGold(false);
  }
  SoundManager::Play(engine(), sounds::kStarShown);
  SetShown(OneStar, true);
}

// A missing cover returns before the panel is hidden; otherwise the panel would vanish with
// nothing to bring it back.
void ResultObject::ShowInstead(platform::GameObject* cover, platform::GameObject* panel) {
  if (cover == nullptr) return;
  SetShown(panel, false);
  SetShown(cover, true);
  cover_ = cover;
  covered_ = panel;
}

// Both pointers are cleared so that Update does not show the panel again on every frame.
void ResultObject::Uncover() {
  SetShown(covered_, true);
  cover_ = nullptr;
  covered_ = nullptr;
}

void ResultObject::ShowGold(bool shown) {
  SetShown(ResultGoldText, shown);
  for (platform::GameObject* image : GoldImgs) SetShown(image, shown);
}

void ResultObject::FinishClassicGame() {
  const GameInPlay& game = CurrentGame(engine());
  const int size = game.cubeSize;
  const int mode = game.style;
  const ClassicTime time = game.elapsed;
  // The store takes a mission index from 0, while the leaderboard and achievement rules below use
  // the mode from 1.
  const hDataManager::ClassicOutcome outcome =
      hDataManager::getInstance(engine()).FinishClassicGame(size, mode - 1, time);
  // A size or mission without a best-time slot: the store has said so.
  if (!outcome.recorded) return;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  if (outcome.newBestTime) {
    // Mode 1 has a board for sizes 2 to 8 and the other modes only for size 3, so a best in mode 2
    // at size 4 is not reported.
    if (const std::optional<int> board = ClassicLeaderboard(size, mode)) {
      bridge.JniMessage(*board, static_cast<int>(Milliseconds(time)));
    }
  }
  SetText(Simul_BestText, FormatBestTime(outcome.best.hour, outcome.best.min, outcome.best.sec, outcome.best.tick));
  SetText(Simul_CrtText, FormatBestTime(time.hour, time.min, time.sec, time.tick));
  // The achievement ids must run in size order: size 2 sends the first, size 4 the one two places
  // on.
  if (mode == eGameStyle_Simul_1) bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_2x2x2_Clear + (size - 2));
}

void ResultObject::RecordClassicSolve() {
  const GameInPlay& game = CurrentGame(engine());
  ClassicStatsFile stats(engine());
  const int mission = game.style - 1;
  // The object can be enabled again for the same solve, and the flag keeps it from being counted
  // twice. The view below is refreshed either way.
  if (isClear && !classicSolveRecorded_) {
    classicSolveRecorded_ = true;
    const ClassicTime& time = game.elapsed;
    // Statistics are kept in hundredths, so 83450 ms is stored as 8345.
    const std::int64_t hundredths = Milliseconds(time) / kMillisPerHundredth;
    stats.Record(game.cubeSize, mission, hundredths, game.moveCount);
  }
  if (classicStats != nullptr)
    classicStats->Show(stats.Solves(game.cubeSize, mission), stats.Records(game.cubeSize, mission));
}

platform::Routine ResultObject::ShowStarLater(platform::GameObject* star, double seconds) {
  co_await platform::WaitRealSeconds{seconds};
  SetShown(star, true);
  SoundManager::Play(engine(), sounds::kStarShown);
}

// --- Buttons ----------------------------------------------------------------------

void ResultObject::NextStageBt() {
  SoundManager::Play(engine(), sounds::kClick);
  // The scene loads after a delay, and a second click during it must not advance the stage or the
  // advert count again.
  if (isNextBtClick) return;
  isNextBtClick = true;
  MoveToStage(CurrentGame(engine()).stage + 1, true);
  if (ProgressOf(engine()).iReviewCount >= 10001) {
    Session& session = CurrentSession(engine());
    // The advert comes on every second counted click: a count of 0 becomes 1 without one, and a
    // count of 1 shows it and returns to 0.
    if (session.nextSceneCount == 1) {
      hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
      session.nextSceneCount = 0;
    } else {
      session.nextSceneCount = 1;
    }
  }
}

void ResultObject::beforeStageBt() {
  SoundManager::Play(engine(), sounds::kClick);
  MoveToStage(CurrentGame(engine()).stage - 1, false);
}

void ResultObject::MoveToStage(int stageNum, bool delayed) {
  hDataManager& store = hDataManager::getInstance(engine());
  // A stage outside the table, or one that does not read, leaves the screen as it is.
  if (!store.LoadStageRecord(CurrentGame(engine()).cubeSize, stageNum)) return;
  if (delayed) {
    LoadSceneLater(eSCENE_INGAME);
  } else {
    engine().LoadScene(eSCENE_INGAME);
  }
}

void ResultObject::RetryBt() {
  SoundManager::Play(engine(), sounds::kClick);
  GameInPlay& game = CurrentGame(engine());
  // The moves and the clock go back to their starting values before the scene is loaded again.
  game.moveCount = game.moveAllowance;
  game.elapsed = {};
  LoadSceneLater(eSCENE_INGAME);
  FullAdvertRuleA();
}

void ResultObject::GoMainBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).LeaveVersus();
  CurrentGame(engine()).againstAI = false;
  LoadSceneLater(eSCENE_MAIN);
  FullAdvertRuleA();
}

void ResultObject::GoStageSelectSceneBt() {
  SoundManager::Play(engine(), sounds::kClick);
  LoadSceneLater(eSCENE_STAGESELECT);
  FullAdvertRuleA();
}

void ResultObject::ContinueBt() {
  SoundManager::Play(engine(), sounds::kClick);
  // A refused payment changes nothing in the game; the lack-of-gold question just replaces the
  // offer.
  if (!hDataManager::getInstance(engine()).SpendGold(kContinuePrice)) {
    ShowInstead(GoldLackObject, ContinueObject);
    return;
  }
  // The negative count marks unlimited moves. It must be set before the StarCheck message below,
  // because StarDisplay reads it to put the one star back.
  CurrentGame(engine()).moveCount = kBoughtMoves;
  SetShown(moveText, false);
  Tint(moveTextImg, kUnlimitedTint);
  Tint(infinityImg, kUnlimitedTint);
  SetShown(infinityImg, true);
  if (StageStarImg != nullptr) engine().SendMessage(StageStarImg->name(), screen_methods::kStarCheck, "");
  // Hiding the object lets play go on, and the next time it is enabled OnEnable judges the game
  // anew.
  SetShown(gameObject(), false);
}

// Declining the offer ends the stage as a failure, so the failure buttons replace the success
// ones.
void ResultObject::ContinuePopupClose() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(StageSuccessBts, false);
  SetShown(StageFailBt, true);
  SetShown(ContinueObject, false);
  SetShown(ResultPopup, true);
}

// covered_ still holds the panel that the gold question replaced, and it is passed on so that
// closing the shop brings that panel back. If no shop is set, Update finds the question hidden and
// restores the panel itself.
void ResultObject::GoldLackYesBt() {
  SetShown(GoldLackObject, false);
  // The offer waits behind the shop.
  ShowInstead(shopObject, covered_);
}

void ResultObject::GoldLackNoBt() {
  SetShown(GoldLackObject, false);
  Uncover();
}

// Clears the finished game's clock, stage, moves and shuffle so that the reloaded scene does not
// start from them.
void ResultObject::SimulRetry() {
  GameInPlay& game = CurrentGame(engine());
  game.elapsed = {};
  game.stage = 0;
  game.shuffleTurns = 0;
  game.moveCount = 0;
  game.shuffle.clear();
  LoadSceneLater(eSCENE_INGAME);
}

void ResultObject::RewardADBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_REWARDAD_SHOW, 0);
  // The flag lives in the session, so a later opening of this screen also keeps both buttons off
  // until it is set again.
  CurrentSession(engine()).rewardAdLoaded = false;
  SetInteractable(_RewardAdBt, false);
  SetInteractable(_RewardAdBt2, false);
}

void ResultObject::LoadSceneLater(int scene) { StartRoutine(LoadLater(scene)); }

// Sends the advert request only when the review count is above 10000.
void ResultObject::FullAdvertRuleA() {
  if (FullAdvertsAllowed(ProgressOf(engine()).iReviewCount)) {
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
  }
}

platform::Routine ResultObject::LoadLater(int scene) {
  co_await platform::WaitRealSeconds{kLoadDelaySeconds};
  engine().LoadScene(scene);
}

}  // namespace game
