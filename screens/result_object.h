#pragma once
// The result screen of stage and classic play. Each time it shows (after a
// solve, or when a stage's moves ran out) it judges the game: stars by moves
// left, gold and the next stage on a first clear, classic best times, the
// leaderboard and achievement reports and the review prompt. The store records
// the game in one verb, which saves.
// Its buttons lead on: next, previous, retry, stage select, main menu, a
// continue for gold, a rewarded advert.

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform

namespace game {

class ClassicStatsView;
class GameManager;

class ResultObject : public platform::Component {
 public:
  // --- Buttons -------------------------------------------------------------------
  void NextStageBt();
  void beforeStageBt();
  void RetryBt();
  void GoMainBt();
  void GoStageSelectSceneBt();
  void ContinueBt();
  void ContinuePopupClose();
  void GoldLackYesBt();
  void GoldLackNoBt();
  void SimulRetry();
  void RewardADBt();
  void IsSuccess() { isClear = true; }

  // Opening, in every mode but versus: the evaluation and its record.
  void SingleModeSet();

  platform::GameObject* ContinueObject = nullptr;
  platform::GameObject* ResultPopup = nullptr;
  platform::GameObject* SimulResultPopup = nullptr;
  platform::GameObject* StageSuccessBts = nullptr;
  platform::GameObject* StageFailBt = nullptr;
  platform::GameObject* OneStar = nullptr;
  platform::GameObject* TwoStar = nullptr;
  platform::GameObject* ThreeStar = nullptr;
  platform::GameObject* ShineImg = nullptr;
  GameManager* gameManager = nullptr;
  platform::GameObject* moveText = nullptr;
  platform::GameObject* moveTextImg = nullptr;
  platform::GameObject* infinityImg = nullptr;
  platform::GameObject* StageStarImg = nullptr;
  platform::Button* _RewardAdBt = nullptr;
  platform::Button* _RewardAdBt2 = nullptr;
  platform::GameObject* Simul_BestText = nullptr;
  platform::GameObject* Simul_CrtText = nullptr;
  ClassicStatsView* classicStats = nullptr;  // this size and mission's solves, this one included
  platform::GameObject* ReviewPopup = nullptr;
  platform::GameObject* GoldLackObject = nullptr;
  platform::GameObject* shopObject = nullptr;
  platform::GameObject* ResultGoldText = nullptr;
  std::array<platform::GameObject*, 3> GoldImgs{};
  platform::GameObject* _missionImg = nullptr;   // a label here: the mission's name
  std::vector<std::string> _missionSprite;       // one per classic mode 1..8
  platform::GameObject* _cubeSizeImg = nullptr;  // a label here: the size's name
  std::vector<std::string> _sizeSprite;          // one per size 2..8
  // The next and previous buttons, not offered past either end of the table.
  platform::GameObject* nextStageButton = nullptr;
  platform::GameObject* beforeStageButton = nullptr;
  // A stage's heading as it ended: the title, number and stars of a clear, or
  // the failure's own title and reason.
  std::vector<platform::GameObject*> clearedHeading;
  std::vector<platform::GameObject*> failedHeading;

  bool isClear = false;
  bool isNextBtClick = false;

  static constexpr int kContinuePrice = 400;
  static constexpr int kBoughtMoves = -200;
  static constexpr double kLoadDelaySeconds = 0.2;
  static constexpr double kTwoStarDelaySeconds = 0.2;
  static constexpr double kThreeStarDelaySeconds = 0.4;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void SwapToClassicPopup();
  void StageStarsAndRewards();
  void ShowStageHeading(bool cleared);
  // One popup at a time: `panel` hides while `cover` (a question, the shop)
  // shows in its place, and comes back when `cover` closes.
  void ShowInstead(platform::GameObject* cover, platform::GameObject* panel);
  void Uncover();
  // The best times and the gold, saved before the unfinished game's record goes; and their texts.
  void FinishClassicGame();
  // Keeps the solve in the classic statistics, once, and shows them.
  void RecordClassicSolve();
  void ShowGold(bool shown);
  void LoadSceneLater(int scene);
  void FullAdvertRuleA();
  void MoveToStage(int stageNum, bool delayed);
  platform::Routine ShowStarLater(platform::GameObject* star, double seconds);
  platform::Routine LoadLater(int scene);

  platform::GameObject* cover_ = nullptr;
  platform::GameObject* covered_ = nullptr;
  bool classicPopupSet_ = false;
  bool classicSolveRecorded_ = false;
};

}  // namespace game
