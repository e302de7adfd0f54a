#pragma once
// The map tool's files (developer build): saved cube layouts, the home layout
// of each size and the case lists of produced shuffles, all comma-separated
// text where every record line ends with ",". Also the layout key that tells
// produced cases apart, and the order in which the tool walks sizes, lengths
// and cases. GameManager's map-tool operations read and write through these.

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {
class Settings;
struct Paths;
}  // namespace platform

namespace game {

// World placement of one child of CubeBlock.
struct CubiePlacement {
  platform::Vec3 position{0.0f};
  platform::Quat rotation = platform::IdentityQuat();
};

// Layer numbers of one entry of GameManager's cubes.
using LayerNumbers = std::array<int, 3>;

// The folder of every map-tool file: the setting "MapToolFolder" when set,
// else the data folder, followed by "CubeSaveFile".
std::filesystem::path MapToolFolder(const platform::Settings& settings, const platform::Paths& paths);
// A file name the scene gave (saveFileName) must stay inside the folder.
bool IsPlainFileName(std::string_view name);

// Saved cube file "N_shuffleTimes.csv": the record line, one line per child
// (position x, y, z, then rotation x, y, z, w times 1000, truncated), one line
// per cube entry (lineX, lineY, lineZ).
std::string SavedCubeText(const std::string& record, std::span<const CubiePlacement> children,
                          std::span<const LayerNumbers> layers);

struct SavedCube {
  std::string record;             // line 1 as it stands
  std::vector<int> recordFields;  // the first seven: stageNum, cubeMaxSize, roundMove, shuffleTimes, star1..3Move
  std::vector<CubiePlacement> children;
  std::vector<LayerNumbers> layers;
};
// Reads a saved cube of `cubieCount` children. Rotations come back as the
// direction of the stored numbers (times 0.01, then normalised), so the
// thousandths SaveBt writes read back as the rotation they were. Nothing when
// a line is missing or a number does not read.
std::optional<SavedCube> ReadSavedCube(std::string_view text, int cubieCount);

// Home layout "N_.csv": lines 2 .. cubieCount + 1, seven reals each (position, rotation x, y, z, w).
std::optional<std::vector<CubiePlacement>> ReadHomeLayout(std::string_view text, int cubieCount);

// A case-list entry: a newline, then saveNumber, N, shuffleTimes, makeCaseCount, each with "," and the shuffle.
std::string CaseListEntry(int saveNumber, int cubeSize, int shuffleTimes, int makeCaseCount,
                          const std::string& shuffle);

// Positions as real text and rotations times 100, truncated, every value followed by ",".
std::string LayoutKey(std::span<const CubiePlacement> children);

// Where the map tool goes after a case: sizes up to 8, lengths 1..55, ten cases each.
struct MapToolStep {
  int cubeMaxSize = 2;
  int shuffleTimes = 1;
  int makeCaseCount = 1;
};
enum class MapToolAdvance { kNextCase, kNextLength, kNextSize, kComplete };
MapToolAdvance AdvanceMapTool(MapToolStep& step);

}  // namespace game
