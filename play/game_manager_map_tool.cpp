// The developer's map tool: whole cube layouts written to and read from text
// files, and the run that mass-produces distinct shuffles for the stage tables.
// The file formats live in play/map_tool_files.h.

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "play/map_tool_files.h"

namespace game {
namespace {

using platform::GameObject;

constexpr double kStepSeconds = 0.1;
constexpr int kSmallestCube = 2;  // its few layouts may repeat in a run

// Layouts are read and written with the whole cube facing the world axes.
void FaceWorldAxes(GameObject* touchParent, GameObject* block) {
  if (touchParent != nullptr) touchParent->SetRotation(platform::IdentityQuat());
  if (block != nullptr) block->SetRotation(platform::IdentityQuat());
}

std::vector<CubiePlacement> WorldPlacements(const GameObject& block) {
  std::vector<CubiePlacement> placements;
  placements.reserve(block.children().size());
  for (const GameObject* child : block.children()) placements.push_back({child->position(), child->rotation()});
  return placements;
}

void PlaceChildren(const GameObject& block, std::span<const CubiePlacement> placements) {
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

void GameManager::SaveBt() {
  FaceWorldAxes(TouchCheckParent, CubeBlock);
  if (CubeBlock == nullptr) return;
  if (stageData.empty()) stageData = RecordHead(cubeMaxSize, shuffleTimes) + shuffleData;
  std::vector<LayerNumbers> layers;
  layers.reserve(cubes.size());
  for (const CubeData& cubie : cubes) layers.push_back({cubie.lineX, cubie.lineY, cubie.lineZ});
  const std::string name = std::to_string(cubeMaxSize) + "_" + std::to_string(shuffleTimes) + ".csv";
  platform::WriteFileOrWarn(ToolFile(engine(), name), SavedCubeText(stageData, WorldPlacements(*CubeBlock), layers),
                            engine().log(), "map tool");
}

void GameManager::LoadCubeData() {
  FaceWorldAxes(TouchCheckParent, CubeBlock);
  if (CubeBlock == nullptr || !IsPlainFileName(saveFileName)) return;
  const int cubieCount = static_cast<int>(cubes.size());
  if (CubeBlock->childCount() != cubieCount) return;
  const std::optional<std::string> text = platform::ReadTextFile(ToolFile(engine(), saveFileName + ".csv"));
  if (!text) return;
  const std::optional<SavedCube> saved = ReadSavedCube(*text, cubieCount);
  if (!saved || !FitsCube(*saved, cubeMaxSize)) return;

  const std::vector<int>& fields = saved->recordFields;
  stageNum = fields[0];
  cubeMaxSize = fields[1];
  roundMove = fields[2];
  shuffleTimes = fields[3];
  star1Move = fields[4];
  star2Move = fields[5];
  star3Move = fields[6];
  stageData = saved->record;
  PlaceChildren(*CubeBlock, saved->children);
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    cubes[i].lineX = saved->layers[i][0];
    cubes[i].lineY = saved->layers[i][1];
    cubes[i].lineZ = saved->layers[i][2];
  }
}

void GameManager::MakeBt() {
  MakeFreshShuffle();
  ApplyMoveCodesInstantly(shuffleList);
  StartRoutine(SaveCubeData());
}

platform::Routine GameManager::MakeFunc() {
  co_await platform::WaitRealSeconds{kStepSeconds};
  MakeBt();
}

platform::Routine GameManager::SaveCubeData() {
  co_await platform::WaitRealSeconds{kStepSeconds};
  FaceWorldAxes(TouchCheckParent, CubeBlock);
  if (CubeBlock == nullptr) co_return;
  const std::string size = std::to_string(cubeMaxSize);
  // The tool has no recovery: without the home layout of this size it stops.
  const std::optional<std::string> homeText = platform::ReadTextFile(ToolFile(engine(), size + "_.csv"));
  const std::optional<std::vector<CubiePlacement>> home =
      homeText ? ReadHomeLayout(*homeText, CubeBlock->childCount()) : std::nullopt;
  if (!home) co_return;

  const std::string key = LayoutKey(WorldPlacements(*CubeBlock));
  const bool repeated = std::find(maptoolCheck.begin(), maptoolCheck.end(), key) != maptoolCheck.end();
  const bool keep = !repeated || cubeMaxSize == kSmallestCube;
  if (keep) {
    if (!repeated) maptoolCheck.push_back(key);
    const std::filesystem::path caseList = ToolFile(engine(), size) / "test.csv";
    const std::string entry = CaseListEntry(saveNumber, cubeMaxSize, shuffleTimes, makeCaseCount, shuffleData);
    if (!platform::WriteFileOrWarn(caseList, platform::ReadTextFile(caseList).value_or("") + entry, engine().log(),
                                   "map tool")) {
      co_return;
    }
    ++saveNumber;
  }

  // Home first even for a repeat, so the next shuffle starts from the solved cube.
  PlaceChildren(*CubeBlock, *home);
  const std::size_t count = std::min(cubes.size(), basicCubes.size());
  for (std::size_t i = 0; i < count; ++i) {
    cubes[i].lineX = static_cast<int>(basicCubes[i].x);
    cubes[i].lineY = static_cast<int>(basicCubes[i].y);
    cubes[i].lineZ = static_cast<int>(basicCubes[i].z);
  }
  if (!keep) {
    StartRoutine(MakeFunc());  // the same case again, with a new shuffle
    co_return;
  }

  MapToolStep step{cubeMaxSize, shuffleTimes, makeCaseCount};
  const MapToolAdvance advance = AdvanceMapTool(step);
  if (advance == MapToolAdvance::kComplete) co_return;
  shuffleTimes = step.shuffleTimes;
  makeCaseCount = step.makeCaseCount;
  if (advance == MapToolAdvance::kNextSize) {
    cubeMaxSize = step.cubeMaxSize;
    RebuildCube(cubeMaxSize);
  }
  StartRoutine(MakeFunc());
}

void GameManager::RebuildCube(int size) {
  platform::Engine& host = engine();
  // Off their parents at once: the new cube's home state is read from CubeBlock's
  // children before the old ones are gone at the end of the frame.
  for (const CubeData& cubie : cubes) {
    cubie.cubeObject->SetParent(nullptr);
    host.Destroy(cubie.cubeObject);
  }
  if (TouchCheckParent != nullptr) {
    TouchCheckParent->SetParent(nullptr);
    host.Destroy(TouchCheckParent);
    TouchCheckParent = nullptr;
  }
  cubes.clear();
  basicCubes.clear();
  touchObj.clear();
  homeLocalPositions_.clear();
  CreateCube(size);
}

}  // namespace game
