#include "tools/lib/play_plan.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/shuffle_string.h"
#include "platform/headless/headless_game.h"
#include "screens/result_rules.h"
#include "tools/lib/key_moves.h"
#include "tools/lib/script_writer.h"

namespace tools {
namespace {

using platform::Vec2;

constexpr int kCubeSize = 2;
constexpr int kClassicMission = 0;
constexpr int kStagesPerRun = 3;
constexpr double kTurnSeconds = 0.3;    // a typed move's turn is over before the next key
constexpr double kResultSeconds = 4.0;  // the solve's effect, then the result, which records
constexpr double kEndSeconds = 1.0;

// The headless screen's buttons (720x1280, y up).
constexpr Vec2 kSkipShuffle{360.0f, 187.0f};
constexpr Vec2 kUndo{144.0f, 60.0f};
constexpr Vec2 kHomeButton{432.0f, 60.0f};
constexpr Vec2 kNextStage{420.0f, 370.0f};
constexpr Vec2 kReviewNotNow{227.0f, 531.0f};
constexpr Vec2 kDailyCollect{360.0f, 440.0f};
constexpr Vec2 kShop{236.0f, 390.0f};
constexpr Vec2 kGoldPack{520.0f, 392.0f};  // 15000 gold, credited by the sandbox store
constexpr Vec2 kHintsTab{360.0f, 1070.0f};
constexpr std::array<Vec2, 2> kHintPacks{{{200.0f, 852.0f}, {520.0f, 852.0f}}};  // 1 and 3 hints
constexpr Vec2 kSkinsTab{570.0f, 1070.0f};
constexpr std::array<float, 4> kSkinColumns{126.0f, 282.0f, 438.0f, 594.0f};
constexpr std::array<float, 5> kSkinRows{910.0f, 760.0f, 610.0f, 460.0f, 310.0f};
constexpr Vec2 kShopClose{360.0f, 150.0f};
constexpr Vec2 kOptions{130.0f, 110.0f};
constexpr Vec2 kMusic{410.0f, 1080.0f};
constexpr Vec2 kSound{570.0f, 1080.0f};
constexpr Vec2 kLanguage{490.0f, 230.0f};
constexpr std::array<Vec2, 5> kLanguages{
    {{210.0f, 1010.0f}, {510.0f, 710.0f}, {210.0f, 810.0f}, {210.0f, 610.0f}, {210.0f, 510.0f}}};  // en de es fr it
constexpr Vec2 kLanguageClose{360.0f, 190.0f};
constexpr Vec2 kOptionsClose{330.0f, 1210.0f};
constexpr int kSkinPrice = 1000;
constexpr int kHintPackPrice = 600;
// The main menu comes after the intro.
constexpr double kMenuSeconds = 2.4;

// The first-game tutorial: zoom, a drag beside the cube, a layer turned.
void PlayTutorial(ScriptWriter& script) {
  script.Wait(0.8);
  script.Wheel(2);
  script.Wait(0.4);
  script.Drag({53.0f, 560.0f}, {267.0f, 587.0f});
  script.Wait(0.5);
  script.Drag({200.0f, 600.0f}, {347.0f, 600.0f});
  script.Wait(1.0);
}

// False when a code has no key move on the cube (nothing is typed then).
bool TypeCodes(ScriptWriter& script, const std::vector<int>& codes) {
  std::vector<game::NotationMove> moves;
  for (const int code : codes) {
    const std::optional<game::NotationMove> move = KeyMoveFor(code, kHomeView, kCubeSize);
    if (!move) return false;
    moves.push_back(*move);
  }
  for (const game::NotationMove& move : moves) {
    script.Type(move);
    script.Wait(kTurnSeconds);
  }
  return true;
}

std::string PlayArgument(const char* kind, int stageOrMode) {
  return std::string(kind) + ":" + std::to_string(kCubeSize) + ":" + std::to_string(stageOrMode);
}

// Clears up to kStagesPerRun stages from the first one not cleared, each shuffle skipped
// and typed back, going on with "Next" from each result.
std::optional<PlannedRun> StageRun(const PlanInputs& inputs) {
  const game::SavedProgress start;
  const game::SavedProgress& progress = inputs.progress->save ? *inputs.progress->save : start;
  const int last = static_cast<int>(inputs.stages2.size());
  const int first = std::min(progress.iNextStage[0] + 1, last);
  PlannedRun run{Activity::kStages, {"--play", PlayArgument("stage", first)}, {}, 0};
  ScriptWriter script;
  int reviewCount = progress.iReviewCount;
  for (int stage = first; stage < first + kStagesPerRun && stage <= last; ++stage) {
    script.Wait(0.6);
    script.Click(kSkipShuffle);
    if (stage == 1) {
      // Stage 1 teaches first; its layer turn is undone and the view set home again.
      PlayTutorial(script);
      script.Click(kUndo);
      script.Wait(0.8);
      script.Click(kHomeButton);
    }
    script.Wait(0.5);
    const std::optional<std::vector<int>> codes = UndoingCodes(inputs.stages2[static_cast<std::size_t>(stage - 1)]);
    if (!codes || !TypeCodes(script, *codes)) return std::nullopt;
    script.Wait(kResultSeconds);
    // The review prompt comes over the result of some first clears.
    if (stage > progress.iNextStage[0] && game::ReviewAfterFirstClear(stage, reviewCount)) {
      script.Click(kReviewNotNow);
      reviewCount = reviewCount < game::kReviewDeclinedOnce ? game::kReviewDeclinedOnce : game::kReviewDeclinedTwice;
      script.Wait(0.5);
    }
    if (stage + 1 < first + kStagesPerRun && stage < last) script.Click(kNextStage);
  }
  script.Wait(kEndSeconds);
  run.script = script.text();
  run.frames = static_cast<int>(script.now() / platform::headless::HeadlessGame::kFrameSeconds);
  return run;
}

// A new game: its shuffle skipped, the tutorial of the first one, a few moves; the
// program's end keeps it as an unfinished game.
PlannedRun ClassicStart(const PlanInputs& inputs, std::mt19937& random) {
  PlannedRun run{Activity::kClassicStart, {"--play", PlayArgument("classic", kClassicMission + 1)}, {}, 0};
  ScriptWriter script;
  script.Wait(0.6);
  script.Click(kSkipShuffle);
  const bool tutorialDone = inputs.progress->save && inputs.progress->save->bIsTutorial;
  if (!tutorialDone) PlayTutorial(script);
  script.Wait(0.5);
  std::vector<int> moves;
  for (int i = std::uniform_int_distribution<int>(0, 3)(random); i > 0; --i) {
    moves.push_back(game::ShuffleKindCode(std::uniform_int_distribution<int>(1, 6)(random),
                                          std::uniform_int_distribution<int>(1, kCubeSize)(random)));
  }
  TypeCodes(script, moves);
  script.Wait(kEndSeconds);
  run.script = script.text();
  run.frames = static_cast<int>(script.now() / platform::headless::HeadlessGame::kFrameSeconds);
  return run;
}

// The unfinished game resumed and its whole history typed back: solved, it is recorded.
std::optional<PlannedRun> ClassicSolve(const PlanInputs& inputs) {
  PlannedRun run{Activity::kClassicSolve, {"--play", PlayArgument("classic", kClassicMission + 1)}, {}, 0};
  ScriptWriter script;
  script.Wait(1.0);
  const std::optional<std::vector<int>> codes =
      UndoingCodes(game::ParseShuffleString(inputs.classicHistory, game::ShufflePieces::NonEmpty));
  if (!codes || !TypeCodes(script, *codes)) return std::nullopt;
  script.Wait(kResultSeconds + kEndSeconds);
  run.script = script.text();
  run.frames = static_cast<int>(script.now() / platform::headless::HeadlessGame::kFrameSeconds);
  return run;
}

PlannedRun MenuRun(Activity activity, ScriptWriter& script) {
  script.Wait(kEndSeconds);
  PlannedRun run{activity, {}, script.text(), 0};
  run.frames = static_cast<int>(script.now() / platform::headless::HeadlessGame::kFrameSeconds);
  return run;
}

// Gold from the sandbox store when short, a hint pack, then a skin bought or chosen.
PlannedRun ShopRun(const PlanInputs& inputs, std::mt19937& random) {
  const int gold = inputs.progress->save ? inputs.progress->save->iGold : 0;
  ScriptWriter script;
  script.Wait(kMenuSeconds);
  script.Click(kDailyCollect);
  script.Wait(0.4);
  script.Click(kShop);
  script.Wait(0.6);
  if (gold <= kSkinPrice + kHintPackPrice) {
    script.Click(kGoldPack);
    script.Wait(1.6);
  }
  script.Click(kHintsTab);
  script.Wait(0.4);
  script.Click(kHintPacks[std::uniform_int_distribution<std::size_t>(0, kHintPacks.size() - 1)(random)]);
  script.Wait(0.4);
  script.Click(kSkinsTab);
  script.Wait(0.4);
  const int skin = std::uniform_int_distribution<int>(0, game::kSkinCount - 1)(random);
  script.Click({kSkinColumns[static_cast<std::size_t>(skin % 4)], kSkinRows[static_cast<std::size_t>(skin / 4)]});
  script.Wait(0.4);
  script.Click(kShopClose);
  return MenuRun(Activity::kShop, script);
}

// The music and the sound switched or not, and a language chosen.
PlannedRun SettingsRun(std::mt19937& random) {
  std::bernoulli_distribution coin(0.5);
  ScriptWriter script;
  script.Wait(kMenuSeconds);
  script.Click(kDailyCollect);
  script.Wait(0.4);
  script.Click(kOptions);
  script.Wait(0.6);
  if (coin(random)) script.Click(kMusic);
  script.Wait(0.2);
  if (coin(random)) script.Click(kSound);
  script.Wait(0.2);
  script.Click(kLanguage);
  script.Wait(0.5);
  script.Click(kLanguages[std::uniform_int_distribution<std::size_t>(0, kLanguages.size() - 1)(random)]);
  script.Wait(0.5);
  script.Click(kLanguageClose);
  script.Wait(0.5);
  script.Click(kOptionsClose);
  return MenuRun(Activity::kSettings, script);
}

}  // namespace

const char* ActivityName(Activity activity) {
  switch (activity) {
    case Activity::kStages: return "stages";
    case Activity::kClassicStart: return "classic start";
    case Activity::kClassicSolve: return "classic solve";
    case Activity::kShop: return "shop";
    case Activity::kSettings: return "settings";
  }
  return "?";
}

std::optional<PlannedRun> PlanRun(int index, const PlanInputs& inputs, std::mt19937& random) {
  switch (index % 5) {
    case 0: return StageRun(inputs);
    case 2: return ShopRun(inputs, random);
    case 4: return SettingsRun(random);
    default:
      return inputs.classicHistory.empty() ? std::optional<PlannedRun>(ClassicStart(inputs, random))
                                           : ClassicSolve(inputs);
  }
}

}  // namespace tools
