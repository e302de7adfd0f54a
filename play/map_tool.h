#pragma once
// The developer's map tool: whole cube layouts written to and read from text
// files, and the run that mass-produces distinct shuffles for the stage tables.
// The file formats live in play/map_tool_files.h.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace game {

class CubeRig;
struct GameRecord;

class MapTool : public platform::Component {
 public:
  // Writes the cube's layout to "N_shuffleTimes.csv".
  void SaveBt();
  // Reads saveFileName + ".csv" onto the cube already built; a file that does
  // not fit this cube changes nothing.
  void LoadCubeData();
  // One case: a fresh shuffle of shuffleTimes moves applied at once, then SaveCubeData.
  void MakeBt();
  platform::Routine MakeFunc();
  // Keeps a case whose layout is new, then walks on to the next case, length or size.
  platform::Routine SaveCubeData();
  // Plays the rig's shuffleList from `listIdx` as recorded turns, then SaveCubeData.
  platform::Routine TestShuffle(int listIdx, int speed);

  std::string saveFileName;
  std::int32_t saveNumber = 1;
  std::int32_t makeCaseCount = 1;
  std::vector<std::string> maptoolCheck;
  CubeRig* rig = nullptr;
  GameRecord* record = nullptr;

 private:
  // Every cubie and touch tile goes, and a cube of the next size is built.
  void RebuildCube(int size);
};

}  // namespace game
