/*
 * Saves and loads single cube layouts and runs the loop that collects shuffles. In the loop MakeBt
 * shuffles the cube, SaveCubeData records the layout, puts the cube back home and picks the next
 * case, and MakeFunc calls MakeBt again after a pause. Progress lives in the record's
 * shuffleTimes, the rig's cubeMaxSize and this component's counters, so changing any of them
 * during a run redirects it. The loop ends when the last case is done, the home layout can't be
 * read or the case list can't be written.
 */
#include "play/map_tool.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/cube_rig.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "play/game_record.h"
#include "play/map_tool_files.h"

namespace game {
namespace {

using platform::GameObject;

constexpr double kStepSeconds = 0.1;
constexpr int kSmallestCube = 2;  // its few layouts may repeat in a run
constexpr int kQuarterTurnDegrees = 90;

// Layouts are read and written with the whole cube facing the world axes.
void FaceWorldAxes(GameObject* touchParent, GameObject* block) {
  if (touchParent != nullptr) touchParent->SetRotation(platform::IdentityQuat());
  if (block != nullptr) block->SetRotation(platform::IdentityQuat());
}

// Reads world values in child order. Callers first square the cube to the world axes, otherwise
// the same layout would give different numbers when the whole cube is tilted.
std::vector<CubiePlacement> WorldPlacements(const GameObject& block) {
  std::vector<CubiePlacement> placements;
  placements.reserve(block.children().size());
  for (const GameObject* child : block.children()) placements.push_back({child->position(), child->rotation()});
  return placements;
}

void PlaceChildren(const GameObject& block, std::span<const CubiePlacement> placements) {
  // Placements are matched to children by index alone; whatever is left over on the longer side is
  // ignored.
  const std::size_t count = std::min(block.children().size(), placements.size());
  for (std::size_t i = 0; i < count; ++i) {
    block.children()[i]->SetPosition(placements[i].position);
    block.children()[i]->SetRotation(placements[i].rotation);
  }
}

// A saved cube fits the built one when it is of the same size and its layer
// numbers name every cell of that size exactly once.
bool FitsCube(const SavedCube& saved, int cubeSize) {
  if (saved.recordFields[1] != cubeSize) return false;
  std::vector<bool> taken(saved.layers.size(), false);
  for (const LayerNumbers& numbers : saved.layers) {
    int cell = 0;
    for (const int number : numbers) {
      if (number < 1 || number > cubeSize) return false;
      // The three layer numbers are read as digits in base cubeSize. On a size 3 cube, layers 2,
      // 1, 3 give 1, then 1 * 3 + 0 = 3, then 3 * 3 + 2 = 11.
      cell = cell * cubeSize + (number - 1);
    }
    const auto index = static_cast<std::size_t>(cell);
    if (index >= taken.size() || taken[index]) return false;
    taken[index] = true;
  }
  return true;
}

std::filesystem::path ToolFile(platform::Engine& engine, const std::string& name) {
  return MapToolFolder(engine.settings(), engine.paths()) / name;
}

}  // namespace

void MapTool::SaveBt() {
  FaceWorldAxes(rig->TouchCheckParent, rig->CubeBlock);
  if (rig->CubeBlock == nullptr) return;
  // A record text already present is written as it stands. An empty one is built first: the
  // default record on a size 3 cube gets the head "1,3,100,0,10,30,50," followed by the shuffle.
  if (record->stageData.empty())
    record->stageData = record->RecordHead(rig->cubeMaxSize, record->shuffleTimes) + record->shuffleData;
  std::vector<LayerNumbers> layers;
  layers.reserve(rig->cubes.size());
  for (const CubeData& cubie : rig->cubes) layers.push_back({cubie.lineX, cubie.lineY, cubie.lineZ});
  // A size 3 cube with 20 shuffle moves is saved as "3_20.csv", so two layouts of equal size and
  // length share a name.
  const std::string name = std::to_string(rig->cubeMaxSize) + "_" + std::to_string(record->shuffleTimes) + ".csv";
  platform::WriteFileOrWarn(ToolFile(engine(), name),
                            SavedCubeText(record->stageData, WorldPlacements(*rig->CubeBlock), layers), engine().log(),
                            "map tool");
}

void MapTool::LoadCubeData() {
  FaceWorldAxes(rig->TouchCheckParent, rig->CubeBlock);
  if (rig->CubeBlock == nullptr || !IsPlainFileName(saveFileName)) return;
  const int cubieCount = static_cast<int>(rig->cubes.size());
  // The file has one placement line per child and one layer line per cubie, and a single count is
  // used to read both, so the two must agree.
  if (rig->CubeBlock->childCount() != cubieCount) return;
  const std::optional<std::string> text = platform::ReadTextFile(ToolFile(engine(), saveFileName + ".csv"));
  if (!text) return;
  const std::optional<SavedCube> saved = ReadSavedCube(*text, cubieCount);
  // The last check before anything is taken over: from here on the record, the placements and the
  // layer numbers all change together.
  if (!saved || !FitsCube(*saved, rig->cubeMaxSize)) return;

  const std::vector<int>& fields = saved->recordFields;
  record->stageNum = fields[0];
  // FitsCube has already required this size to equal the built one, so no rebuild is needed.
  rig->cubeMaxSize = fields[1];
  record->roundMove = fields[2];
  record->shuffleTimes = fields[3];
  record->star1Move = fields[4];
  record->star2Move = fields[5];
  record->star3Move = fields[6];
  record->stageData = saved->record;
  PlaceChildren(*rig->CubeBlock, saved->children);
  for (std::size_t i = 0; i < rig->cubes.size(); ++i) {
    rig->cubes[i].lineX = saved->layers[i][0];
    rig->cubes[i].lineY = saved->layers[i][1];
    rig->cubes[i].lineZ = saved->layers[i][2];
  }
}

void MapTool::MakeBt() {
  rig->shuffleList = record->MakeFreshShuffle(rig->cubeMaxSize, engine().random());
  // The shuffle is applied to the cube as it stands, so the cube has to be home for the layout to
  // match the recorded codes. SaveCubeData sees to that between cases.
  rig->ApplyMoveCodesInstantly(rig->shuffleList);
  StartRoutine(SaveCubeData());
}

platform::Routine MapTool::MakeFunc() {
  co_await platform::WaitRealSeconds{kStepSeconds};
  MakeBt();
}

platform::Routine MapTool::SaveCubeData() {
  co_await platform::WaitRealSeconds{kStepSeconds};
  FaceWorldAxes(rig->TouchCheckParent, rig->CubeBlock);
  if (rig->CubeBlock == nullptr) co_return;
  const std::string size = std::to_string(rig->cubeMaxSize);
  // The tool has no recovery: without the home layout of this size it stops.
  const std::optional<std::string> homeText = platform::ReadTextFile(ToolFile(engine(), size + "_.csv"));
  const std::optional<std::vector<CubiePlacement>> home =
      homeText ? ReadHomeLayout(*homeText, rig->CubeBlock->childCount()) : std::nullopt;
  if (!home) co_return;

  // Taken before the cubies go home below; afterwards every case would give the same key.
  const std::string key = LayoutKey(WorldPlacements(*rig->CubeBlock));
  // maptoolCheck is not emptied between lengths, so a layout reached by a shorter shuffle also
  // counts as a repeat for a longer one.
  const bool repeated = std::find(maptoolCheck.begin(), maptoolCheck.end(), key) != maptoolCheck.end();
  const bool keep = !repeated || rig->cubeMaxSize == kSmallestCube;
  if (keep) {
    if (!repeated) maptoolCheck.push_back(key);
    const std::filesystem::path caseList = ToolFile(engine(), size) / "test.csv";
    const std::string entry =
        CaseListEntry(saveNumber, rig->cubeMaxSize, record->shuffleTimes, makeCaseCount, record->shuffleData);
    // The whole list is read, extended by one entry and written back; a list that can't be read
    // counts as empty. saveNumber moves on only after a successful write, so the numbers in the
    // list have no gaps.
    if (!platform::WriteFileOrWarn(caseList, platform::ReadTextFile(caseList).value_or("") + entry, engine().log(),
                                   "map tool")) {
      co_return;
    }
    ++saveNumber;
  }

  // Home first even for a repeat, so the next shuffle starts from the solved cube.
  PlaceChildren(*rig->CubeBlock, *home);
  // The layer numbers must go home together with the placements, or later turns would pick cubies
  // by where they used to be.
  const std::size_t count = std::min(rig->cubes.size(), rig->basicCubes.size());
  for (std::size_t i = 0; i < count; ++i) {
    rig->cubes[i].lineX = static_cast<int>(rig->basicCubes[i].x);
    rig->cubes[i].lineY = static_cast<int>(rig->basicCubes[i].y);
    rig->cubes[i].lineZ = static_cast<int>(rig->basicCubes[i].z);
  }
  if (!keep) {
    StartRoutine(MakeFunc());  // the same case again, with a new shuffle
    co_return;
  }

  // The step is worked out on a copy and written back below, unless the run is complete.
  MapToolStep step{rig->cubeMaxSize, record->shuffleTimes, makeCaseCount};
  const MapToolAdvance advance = AdvanceMapTool(step);
  if (advance == MapToolAdvance::kComplete) co_return;
  record->shuffleTimes = step.shuffleTimes;
  makeCaseCount = step.makeCaseCount;
  // Only a change of size needs a new cube; a new case or length reuses the one just put home.
  if (advance == MapToolAdvance::kNextSize) {
    rig->cubeMaxSize = step.cubeMaxSize;
    RebuildCube(rig->cubeMaxSize);
  }
  StartRoutine(MakeFunc());
}

platform::Routine MapTool::TestShuffle(int listIdx, int speed) {
  // The pause shrinks as speed grows. At speed 30 it is 90 / 30 * 0.04 = 0.12, which at 60 frames
  // a second is a wait of 0.12 seconds. The speed must not be zero.
  const float stepFrames = static_cast<float>(kQuarterTurnDegrees) / static_cast<float>(speed) * 0.04f;
  co_await platform::WaitRealSeconds{static_cast<double>(engine().time().deltaTime() * stepFrames * 60.0f)};
  // One call starts at most one turn, the one at listIdx. An index past the end means the list is
  // played out, and the layout is saved.
  if (listIdx < static_cast<int>(rig->shuffleList.size())) {
    rig->isShuffling = true;
    if (const std::optional<LayerTurn> turn = DecodeMoveCode(rig->shuffleList[static_cast<std::size_t>(listIdx)])) {
      rig->StartRoutine(rig->RotateCube(*turn, kQuarterTurnDegrees, speed, listIdx, false));
    }
    co_return;
  }
  rig->isShuffling = false;
  StartRoutine(SaveCubeData());
}

void MapTool::RebuildCube(int size) {
  rig->DestroyCube();
  rig->CreateCube(size, hDataManager::getInstance(engine()).skinInUse());
}

}  // namespace game
