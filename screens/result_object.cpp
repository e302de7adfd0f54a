#include "screens/result_object.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/classic_records.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/game_manager.h"
#include "play/play_mode.h"
#include "play/shown.h"
#include "screens/result_rules.h"
#include "shell/sound_manager.h"
#include "stats/classic_stats.h"
#include "stats/classic_stats_view.h"

namespace game {
namespace {

constexpr const char* kLogArea = "result";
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
  if (hDataManager::getInstance(engine()).gameStyle == eGameStyle_Multi) return;
  SingleModeSet();
}

void ResultObject::Update() {
  if (ShineImg == nullptr) return;
  const auto degrees = static_cast<float>(engine().time().deltaTime() * 3.0 * 60.0);
  ShineImg->SetLocalRotation(ShineImg->localRotation() *
                             glm::angleAxis(glm::radians(degrees), platform::Vec3{0.0f, 0.0f, 1.0f}));
}

void ResultObject::SingleModeSet() {
  hDataManager& store = hDataManager::getInstance(engine());
  if (!store.bIsRewardADLoad) {
    SetInteractable(_RewardAdBt, false);
    SetInteractable(_RewardAdBt2, false);
  }
  store.bIsAI = false;
  isClear = gameManager != nullptr && gameManager->IsSolved();
  SetShown(OneStar, false);
  SetShown(TwoStar, false);
  SetShown(ThreeStar, false);
  if (IsClassicStyle(store.gameStyle)) {
    SwapToClassicPopup();
    store.DestroySimulationFile(store.stage_cubeSize, store.gameStyle - 1);
    SimulResultTimeSetting();
    RecordClassicSolve();
    if (store.iReviewCount <= 9999) SetShown(ReviewPopup, true);
    store.Simul_Hour = 0;
    store.Simul_Min = 0;
    store.Simul_Sec = 0;
    store.iGold += 1;
  } else {
    const int stage = store.stage_stage;
    SetShown(nextStageButton, stage < kStageCount);
    SetShown(beforeStageButton, stage > 1);
    StageStarsAndRewards();
  }
  store.SaveData();
}

void ResultObject::SwapToClassicPopup() {
  if (classicPopupSet_) return;
  classicPopupSet_ = true;
  const hDataManager& store = hDataManager::getInstance(engine());
  SetShown(ResultPopup, false);
  SetShown(SimulResultPopup, true);
  const auto mission = static_cast<std::size_t>(store.gameStyle - 1);
  if (mission < _missionSprite.size()) SetText(_missionImg, _missionSprite[mission]);
  const auto size = static_cast<std::size_t>(store.stage_cubeSize - 2);
  if (size < _sizeSprite.size()) SetText(_cubeSizeImg, _sizeSprite[size]);
}

void ResultObject::StageStarsAndRewards() {
  hDataManager& store = hDataManager::getInstance(engine());
  const int sizeIndex = store.stage_cubeSize - 2;
  const int stage = store.stage_stage;
  const std::optional<int> column = StageColumn(stage);
  if (!column) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(stage) + " of size " +
                                         std::to_string(store.stage_cubeSize) + " has no cell; nothing is recorded");
    return;
  }
  int& stored = store.iStageStars[static_cast<std::size_t>(sizeIndex)][static_cast<std::size_t>(*column)];
  const int movesLeft = store.stage_CurrentMoveCount;
  const int stars = StageStars(movesLeft, isClear, store.stage_TwoStar, store.stage_ThreeStar);
  if (stars >= 3) StartRoutine(ShowStarLater(ThreeStar, kThreeStarDelaySeconds));
  if (stars >= 2) StartRoutine(ShowStarLater(TwoStar, kTwoStarDelaySeconds));
  if (stars == 0) {
    SetShown(OneStar, false);
    ShowGold(false);
    return;
  }
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  int& nextStage = store.iNextStage[static_cast<std::size_t>(sizeIndex)];
  if (stage == nextStage + 1) {
    ++nextStage;
    int cleared = 0;
    for (const int count : store.iNextStage) cleared += count;
    bridge.JniMessage(MSG_LEADERBOARD_STAGE_RANK, cleared);
    if (stage == 1) bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Clear_1_stage);
    if (ReviewAfterFirstClear(nextStage, store.iReviewCount)) SetShown(ReviewPopup, true);
    ShowGold(true);
    SetText(ResultGoldText, "1");
    store.iGold += 1;
  } else {
    ShowGold(false);
  }
  stored = std::max(stored, stars);
  SoundManager::Play(engine(), sounds::kStarShown);
  SetShown(OneStar, true);
}

void ResultObject::ShowGold(bool shown) {
  SetShown(ResultGoldText, shown);
  for (platform::GameObject* image : GoldImgs) SetShown(image, shown);
}

void ResultObject::SimulResultTimeSetting() {
  hDataManager& store = hDataManager::getInstance(engine());
  const int size = store.stage_cubeSize;
  const int mode = store.gameStyle;
  const auto row = static_cast<std::size_t>(size - 2);
  const auto slot = static_cast<std::size_t>(mode - 1);
  if (row >= static_cast<std::size_t>(kCubeSizeCount) || slot >= static_cast<std::size_t>(kMissionCount)) {
    engine().log().Warning(kLogArea, "classic game of size " + std::to_string(size) + " and mode " +
                                         std::to_string(mode) + " has no best-time slot");
    return;
  }
  const std::int64_t time = TimeMillis(store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick);
  int& bestHour = store.SimulationBestHour[row][slot];
  int& bestMin = store.SimulationBestMin[row][slot];
  int& bestSec = store.SimulationBestSec[row][slot];
  int& bestTick = store.SimulationBestTick[row][slot];
  if (IsNewBest(time, bestHour, TimeMillis(bestHour, bestMin, bestSec, bestTick))) {
    bestHour = store.Simul_Hour;
    bestMin = store.Simul_Min;
    bestSec = store.Simul_Sec;
    bestTick = store.Simul_Tick;
    if (mode == eGameStyle_Simul_1) {
      std::array<int*, kCubeSizeCount> clearTimes{&store.i2x2ClearTime, &store.i3x3ClearTime, &store.i4x4ClearTime,
                                                  &store.i5x5ClearTime, &store.i6x6ClearTime, &store.i7x7ClearTime,
                                                  &store.i8x8ClearTime};
      *clearTimes[row] = static_cast<int>(time);
    }
    if (const std::optional<int> board = ClassicLeaderboard(size, mode)) {
      hNetworkMessage::getInstance(engine()).JniMessage(*board, static_cast<int>(time));
    }
  }
  SetText(Simul_BestText, FormatBestTime(bestHour, bestMin, bestSec, bestTick));
  SetText(Simul_CrtText, FormatBestTime(store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick));
  if (mode == eGameStyle_Simul_1) {
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_2x2x2_Clear + (size - 2));
  }
}

void ResultObject::RecordClassicSolve() {
  const hDataManager& store = hDataManager::getInstance(engine());
  ClassicStatsFile stats(engine());
  const int mission = store.gameStyle - 1;
  if (isClear && !classicSolveRecorded_) {
    classicSolveRecorded_ = true;
    const std::int64_t hundredths =
        TimeMillis(store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick) / kMillisPerHundredth;
    stats.Record(store.stage_cubeSize, mission, hundredths, store.stage_CurrentMoveCount);
  }
  if (classicStats != nullptr) classicStats->Show(stats.Solves(store.stage_cubeSize, mission));
}

platform::Routine ResultObject::ShowStarLater(platform::GameObject* star, double seconds) {
  co_await platform::WaitRealSeconds{seconds};
  SetShown(star, true);
  SoundManager::Play(engine(), sounds::kStarShown);
}

// --- Buttons ----------------------------------------------------------------------

void ResultObject::NextStageBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (isNextBtClick) return;
  isNextBtClick = true;
  hDataManager& store = hDataManager::getInstance(engine());
  MoveToStage(store.stage_stage + 1, true);
  if (store.iReviewCount >= 10001) {
    if (store.nextSceneCount == 1) {
      hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
      store.nextSceneCount = 0;
    } else {
      store.nextSceneCount = 1;
    }
  }
}

void ResultObject::beforeStageBt() {
  SoundManager::Play(engine(), sounds::kClick);
  MoveToStage(hDataManager::getInstance(engine()).stage_stage - 1, false);
}

void ResultObject::MoveToStage(int stageNum, bool delayed) {
  hDataManager& store = hDataManager::getInstance(engine());
  // A stage outside the table, or one that does not read, leaves the screen as it is.
  if (!store.LoadStageRecord(store.stage_cubeSize, stageNum)) return;
  if (delayed) {
    LoadSceneLater(eSCENE_INGAME);
  } else {
    engine().LoadScene(eSCENE_INGAME);
  }
}

void ResultObject::RetryBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager& store = hDataManager::getInstance(engine());
  store.stage_CurrentMoveCount = store.stage_MoveCount;
  store.Simul_Hour = 0;
  store.Simul_Min = 0;
  store.Simul_Sec = 0;
  store.Simul_Tick = 0;
  LoadSceneLater(eSCENE_INGAME);
  FullAdvertRuleA();
}

void ResultObject::GoMainBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).LeaveVersus();
  hDataManager::getInstance(engine()).bIsAI = false;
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
  hDataManager& store = hDataManager::getInstance(engine());
  if (store.iGold < kContinuePrice) {
    SetShown(GoldLackObject, true);
    return;
  }
  store.iGold -= kContinuePrice;
  store.SaveData();
  store.stage_CurrentMoveCount = kBoughtMoves;
  SetShown(moveText, false);
  Tint(moveTextImg, kUnlimitedTint);
  Tint(infinityImg, kUnlimitedTint);
  SetShown(infinityImg, true);
  if (StageStarImg != nullptr) engine().SendMessage(StageStarImg->name(), screen_methods::kStarCheck, "");
  SetShown(gameObject(), false);
}

void ResultObject::ContinuePopupClose() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(StageSuccessBts, false);
  SetShown(StageFailBt, true);
  SetShown(ContinueObject, false);
  SetShown(ResultPopup, true);
}

void ResultObject::GoldLackYesBt() {
  SetShown(GoldLackObject, false);
  SetShown(shopObject, true);
}

void ResultObject::GoldLackNoBt() { SetShown(GoldLackObject, false); }

void ResultObject::SimulRetry() {
  hDataManager& store = hDataManager::getInstance(engine());
  store.Simul_Hour = 0;
  store.Simul_Min = 0;
  store.Simul_Sec = 0;
  store.Simul_Tick = 0;
  store.stage_stage = 0;
  store.stage_shuffleCount = 0;
  store.stage_CurrentMoveCount = 0;
  store.stage_ShuffleData.clear();
  LoadSceneLater(eSCENE_INGAME);
}

void ResultObject::RewardADBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_REWARDAD_SHOW, 0);
  hDataManager::getInstance(engine()).bIsRewardADLoad = false;
  SetInteractable(_RewardAdBt, false);
  SetInteractable(_RewardAdBt2, false);
}

void ResultObject::LoadSceneLater(int scene) { StartRoutine(LoadLater(scene)); }

void ResultObject::FullAdvertRuleA() {
  if (FullAdvertsAllowed(hDataManager::getInstance(engine()).iReviewCount)) {
    hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWFULLAD, 0);
  }
}

platform::Routine ResultObject::LoadLater(int scene) {
  co_await platform::WaitRealSeconds{kLoadDelaySeconds};
  engine().LoadScene(scene);
}

}  // namespace game
