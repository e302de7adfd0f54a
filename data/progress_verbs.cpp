// The verbs that change the saved progress: each keeps the bounds and saves once.

#include <algorithm>
#include <climits>

#include "data/best_time.h"
#include "data/device_identifier.h"
#include "data/h_data_manager.h"
#include "data/save_elements.h"
#include "platform/engine.h"

namespace game {
namespace {

// Applies the results of play, purchases and choices to progress_ and then writes them through
// SaveData. Checks come before the first change, so a refused call leaves both memory and file
// alone. GainGold is the shared step that pays without saving, which lets a caller put the gold
// and its other changes into one write. Only FinishClassicGame acts on whether that write
// succeeded; the other verbs report the change in memory. RememberStageSelectKind stands apart,
// with its own field and StageSelectSave.
constexpr const char* kLogArea = "progress";

// Adds a non-negative amount, stopping at the largest int.
int SaturatingAdd(int value, int amount) { return value > INT_MAX - amount ? INT_MAX : value + amount; }

ClassicTime TimeOf(const BestTimeSlot& slot) { return {*slot[0], *slot[1], *slot[2], *slot[3]}; }

}  // namespace

// Does not save, so the caller must. iMaxGold holds the highest balance reached and spending never
// lowers it: with 50 gold and a maximum of 80, a gain of 10 gives 60 and leaves 80.
void hDataManager::GainGold(int amount) {
  if (amount <= 0) return;
  progress_.iGold = SaturatingAdd(progress_.iGold, amount);
  progress_.iMaxGold = std::max(progress_.iMaxGold, progress_.iGold);
}

void hDataManager::EarnGold(int amount) {
  if (amount <= 0) return;
  GainGold(amount);
  SaveData();
}

bool hDataManager::SpendGold(int price) {
  // A negative price would add gold, so it is refused. A price equal to the balance is accepted: 5
  // gold pay a price of 5 and leave 0.
  if (price < 0 || progress_.iGold < price) return false;
  progress_.iGold -= price;
  SaveData();
  return true;
}

bool hDataManager::BuyHints(int price, int hints) {
  if (hints <= 0 || price < 0 || progress_.iGold < price) return false;
  progress_.iGold -= price;
  // The save file may hold any int here, so a negative count is lifted to zero first: -3 and 5
  // bought hints give 5, not 2.
  progress_.iHintItem = SaturatingAdd(std::max(progress_.iHintItem, 0), hints);
  SaveData();
  return true;
}

bool hDataManager::UseHint() {
  if (progress_.iHintItem <= 0) return false;
  --progress_.iHintItem;
  SaveData();
  return true;
}

hDataManager::SkinChoice hDataManager::ChooseSkin(int kind, int price) {
  if (kind < 0 || kind >= kSkinCount) {
    engine().log().Warning(kLogArea, "no skin " + std::to_string(kind));
    return SkinChoice::kNoSuchSkin;
  }
  auto& skins = progress_.iCubeTexture;
  const int state = skins[static_cast<std::size_t>(kind)];
  // Stands unless the skin is merely owned or not owned yet; choosing the skin already in use
  // costs nothing.
  SkinChoice choice = SkinChoice::kInUse;
  if (state == kSkinOwned) {
    choice = SkinChoice::kChosen;
  } else if (state == kSkinNotOwned) {
    // Exactly the price is not enough.
    if (price < 0 || progress_.iGold <= price) return SkinChoice::kNotEnoughGold;
    progress_.iGold -= price;
    choice = SkinChoice::kBought;
  }
  // Every skin in use steps back to owned before the chosen one is marked, so exactly one is in
  // use afterwards, even if the file had marked two.
  for (int& other : skins) {
    if (other == kSkinInUse) other = kSkinOwned;
  }
  skins[static_cast<std::size_t>(kind)] = kSkinInUse;
  if (choice != SkinChoice::kInUse) skinInUse_ = kind;
  SaveData();
  return choice;
}

hDataManager::StageOutcome hDataManager::RecordStageResult(int cubeSize, int stageNum, int stars,
                                                           std::optional<ClassicTime> time) {
  const std::optional<int> column = StageColumn(stageNum);
  if (!IsCubeSize(cubeSize) || !column) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(stageNum) + " of size " + std::to_string(cubeSize) +
                                         " has no cell; nothing is recorded");
    return {};
  }
  if (stars <= 0) return {};
  const auto row = static_cast<std::size_t>(cubeSize - 2);
  const auto cell = static_cast<std::size_t>(*column);
  StageOutcome outcome;
  outcome.recorded = true;
  int& storedStars = progress_.iStageStars[row][cell];
  // Stars are capped at 3 and never drop: 2 stored and 5 earned give 3, while 3 stored and 1
  // earned stay 3.
  storedStars = std::max(storedStars, std::min(stars, kMaxStars));
  int& nextStage = progress_.iNextStage[row];
  // nextStage is the number of stages cleared in order. With 4 cleared, only stage 5 moves it on
  // and pays the gold; a replay of stage 4 or a result for stage 7 can still improve stars and
  // time.
  if (stageNum == nextStage + 1) {
    ++nextStage;
    outcome.firstClear = true;
    GainGold(1);
  }
  if (time) outcome.newBestTime = KeepIfBetter(SlotOf(StageBestTables(progress_), row, cell), AsBestTime(*time));
  outcome.clearedStages = progress_.TotalClearedStages();
  SaveData();
  return outcome;
}

// Here missionNum counts from zero; only the log text adds one.
hDataManager::ClassicOutcome hDataManager::FinishClassicGame(int cubeSize, int missionNum, ClassicTime time) {
  if (!IsCubeSize(cubeSize) || missionNum < 0 || missionNum >= kMissionCount) {
    engine().log().Warning(kLogArea, "classic game of size " + std::to_string(cubeSize) + " and mission " +
                                         std::to_string(missionNum + 1) + " has no best-time slot");
    return {};
  }
  const auto row = static_cast<std::size_t>(cubeSize - 2);
  const BestTimeSlot slot = SlotOf(SimulBestTables(progress_), row, static_cast<std::size_t>(missionNum));
  ClassicOutcome outcome;
  outcome.recorded = true;
  outcome.newBestTime = KeepIfBetter(slot, AsBestTime(time));
  // The whole-cube mission's best is also kept as one number of milliseconds.
  if (outcome.newBestTime && missionNum == 0) {
    // The minimum is taken in 64 bits before the cast, so a very long time becomes INT_MAX instead
    // of being cut to a wrong number.
    progress_.*kClearTimeFields[row] = static_cast<int>(std::min<std::int64_t>(Milliseconds(time), INT_MAX));
  }
  // Read after KeepIfBetter, so it is the new time if that won and the older best otherwise.
  outcome.best = TimeOf(slot);
  GainGold(1);
  // The record goes only after the solve is in the save file. Removed earlier, a failed write
  // would lose both the result and the game to resume.
  if (SaveData()) {
    DestroySimulationFile(cubeSize, missionNum);
  } else {
    engine().log().Warning(kLogArea, "the solve could not be saved; the unfinished classic game is kept to resume");
  }
  return outcome;
}

void hDataManager::RecordVersusResult(VersusResult result) {
  progress_.iMultiPlayCount = SaturatingAdd(progress_.iMultiPlayCount, 1);
  if (result == VersusResult::kWin) {
    progress_.iMultiPlayWinCount = SaturatingAdd(progress_.iMultiPlayWinCount, 1);
    GainGold(1);
  } else if (result == VersusResult::kLoss) {
    // Any other result raises only the play count, so plays can exceed wins and losses together.
    progress_.iMultiPlayLoseCount = SaturatingAdd(progress_.iMultiPlayLoseCount, 1);
  }
  SaveData();
}

void hDataManager::FinishTutorial() {
  if (progress_.bIsTutorial) return;
  progress_.bIsTutorial = true;
  SaveData();
}

void hDataManager::AgreeToTerms() {
  progress_.bIsAgree = true;
  SaveData();
}

void hDataManager::AcceptReview() {
  progress_.iReviewCount = kReviewAccepted;
  SaveData();
}

void hDataManager::DeclineReview() {
  progress_.iReviewCount = progress_.iReviewCount > 9999 ? kReviewDeclinedTwice : kReviewDeclinedOnce;
  SaveData();
}

void hDataManager::CountClassicVisit() {
  // While iReviewCount is below 10001 each visit sets the count to 1; after that visits add up, 1,
  // 2, 3 and so on.
  progress_.iSaveCount = progress_.iReviewCount < 10001 ? 1 : SaturatingAdd(progress_.iSaveCount, 1);
  SaveData();
}

void hDataManager::ChooseMainCube(int kind) {
  progress_.mainOtherCubeKind = kind;
  SaveData();
}

bool hDataManager::IsDailyRewardDue(platform::CalendarDate today) const {
  const platform::CalendarDate paid{progress_.iRecentJoinYear, progress_.iRecentJoinMonth, progress_.iRecentJoinDay};
  // Strictly later, so a second claim on the paid date gets nothing, nor does a clock set back
  // before it.
  return today > paid;
}

bool hDataManager::ClaimDailyReward(platform::CalendarDate today, int gold) {
  if (!IsDailyRewardDue(today)) return false;
  // Gold and date go into the same save, so the file does not get the payment without the day that
  // bars a second one.
  GainGold(gold);
  progress_.iRecentJoinYear = today.year;
  progress_.iRecentJoinMonth = today.month;
  progress_.iRecentJoinDay = today.day;
  SaveData();
  return true;
}

void hDataManager::SetDeviceIdentifier(const std::string& identifier) {
  progress_.uuid = identifier;
  // Derived from uuid and kept outside progress_, so both must change together; LoadData derives
  // it again at start-up.
  shortIdentifier_ = ShortIdentifier(identifier);
  SaveData();
}

void hDataManager::RememberStageSelectKind(int kind) {
  stageSelectKind_ = kind;
  StageSelectSave();
}

}  // namespace game
