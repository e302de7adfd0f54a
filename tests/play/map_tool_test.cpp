/*
 * Drives the map tool on a live cube through both of its jobs: saving and loading one cube, and
 * producing a numbered list of shuffles. MakeBt starts a routine that runs on as frames pass; it
 * needs the size's home layout file, and it appends a line per case to the test.csv of that size.
 * On a 3-cube it also keeps each layout's key in maptoolCheck to refuse repeats. saveNumber is the
 * number of the next case, so the tests wait until it passes the last one they want, then replay
 * the written shuffles on the same rig.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cube_geometry.h"
#include "core/shuffle_string.h"
#include "data/text_values.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "play/map_tool_files.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

// The line "12,3,2,2,|14|25" gives save number 12, size 3, two turns, case 2 and the shuffle {14,
// 25}.
struct CaseLine {
  int saveNumber, cubeSize, shuffleTimes, caseCount;
  std::vector<int> shuffle;
};

class MapToolTest : public CubeTest {
 protected:
  std::filesystem::path Folder() const { return MapToolFolder(engine.settings(), engine.paths()); }

  // The hand-made home layout "N_.csv": the centred grid, x fastest, no rotation,
  // each place in the shortest text that reads back as the same float.
  void WriteHomeLayout(int size) {
    std::string text = "home layout\n";
    const float edge = 1.0f / static_cast<float>(size);
    // ReadHomeLayout hands out placements by line order, so this nesting decides which child gets
    // which place.
    for (int z = 0; z < size; ++z) {
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          for (const int t : {x, y, z}) {
            char real[32];
            // to_chars without a precision gives that shortest text. It adds no terminating zero,
            // hence the string is cut at written.ptr.
            const auto written = std::to_chars(real, real + sizeof real, GridCoordinate(t, size, edge));
            text += std::string(real, written.ptr) + ",";
          }
          text += "0,0,0,1,\n";
        }
      }
    }
    ASSERT_TRUE(platform::WriteFileAtomic(Folder() / (std::to_string(size) + "_.csv"), text));
  }

  std::vector<CaseLine> CaseList(int size) const {
    std::vector<CaseLine> lines;
    const std::string text = platform::ReadTextFile(Folder() / std::to_string(size) / "test.csv").value_or("");
    for (std::string_view line : Split(text, '\n')) {
      // Each entry starts with its line break, which leaves an empty piece in front of the first.
      if (line.empty()) continue;
      const std::vector<std::string_view> fields = Split(line, ',');
      EXPECT_EQ(fields.size(), 5u) << line;
      if (fields.size() != 5u) continue;
      lines.push_back({ParseInt(fields[0]).value_or(-1), ParseInt(fields[1]).value_or(-1),
                       ParseInt(fields[2]).value_or(-1), ParseInt(fields[3]).value_or(-1),
                       ParseShuffleString(fields[4], ShufflePieces::FromSecond)});
    }
    return lines;
  }

  // Runs the tool until `done` holds (a generous bound, then fails).
  template <typename Done>
  void RunToolUntil(Done done) {
    for (int frame = 0; frame < 50000 && !done(); ++frame) RunFrames(1);
    ASSERT_TRUE(done()) << "the map tool never got there";
    // Without this the routine would go on turning the cube and adding cases while the test reads
    // them and replays shuffles.
    manager->StopAllRoutines();
  }

  std::string CurrentKey() const {
    std::vector<CubiePlacement> placements;
    for (const platform::GameObject* child : rig->CubeBlock->children()) {
      placements.push_back({child->position(), child->rotation()});
    }
    return LayoutKey(placements);
  }

  // The key of every single-move layout, by code.
  std::vector<std::pair<int, std::string>> SingleMoveKeys() {
    std::vector<std::pair<int, std::string>> keys;
    for (int kind = 1; kind <= 6; ++kind) {
      for (int layer = 1; layer <= rig->cubeMaxSize; ++layer) {
        const int code = ShuffleKindCode(kind, layer);
        // Each key must stand for one move from the solved cube; without the reset the moves would
        // pile up.
        rig->RestoreHomeState();
        rig->ApplyMoveCodesInstantly({code});
        keys.emplace_back(code, CurrentKey());
      }
    }
    rig->RestoreHomeState();
    return keys;
  }

  // Judges by geometry alone, so it can check the tool's keys independently. The bound 1 - 1e-4 on
  // the dot allows about 1.6 degrees. Both lists must come from cubes of one size, as the loop
  // runs over a's length.
  static bool SameLayout(const std::vector<CubieState>& a, const std::vector<CubieState>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (glm::length(a[i].position - b[i].position) > 1e-4f) return false;
      if (std::abs(glm::dot(a[i].rotation, b[i].rotation)) < 1.0f - 1e-4f) return false;
    }
    return true;
  }
};

TEST_F(MapToolTest, SaveThenLoadRestoresEveryCubieAndTheRecord) {
  engine.settings().SetString("MapToolFolder", (game.dataDir() / "tool").string());
  Build(3);
  const std::vector<int> shuffle{1, 20, 39, 46, 14, 33};
  rig->ApplyMoveCodesInstantly(shuffle);
  rig->CubeBlock->SetRotation(platform::AngleAxis(35.0f, platform::Vec3{0.3f, 1.0f, 0.0f}));
  manager->record.stageNum = 7;
  manager->record.shuffleTimes = 6;
  manager->record.roundMove = 40;
  manager->record.shuffleData = FormatShuffleString(shuffle);
  mapTool->SaveBt();
  // The file is named by size and shuffle length, here 3 and 6. The record line starts with stage,
  // size, roundMove and shuffle length in that order, hence 7,3,40,6.
  ASSERT_TRUE(std::filesystem::exists(game.dataDir() / "tool" / "CubeSaveFile" / "3_6.csv"));
  EXPECT_EQ(manager->record.stageData, "7,3,40,6,10,30,50,|1|20|39|46|14|33");
  const std::vector<CubieState> saved = Snapshot();  // SaveBt turned the whole cube back to the world axes
  rig->ApplyMoveCodesInstantly({5});
  const std::vector<CubieState> savedThenTurned = Snapshot();

  rig->RestoreHomeState();
  rig->CubeBlock->SetRotation(platform::AngleAxis(-80.0f, platform::Vec3{1.0f, 0.0f, 0.0f}));
  // The record is set to other values than the saved ones, so a field that the load leaves out
  // shows up.
  manager->record.stageNum = 1;
  manager->record.shuffleTimes = 0;
  manager->record.roundMove = 100;
  manager->record.stageData.clear();
  mapTool->saveFileName = "3_6";
  mapTool->LoadCubeData();
  ExpectSameCube(Snapshot(), saved);
  ExpectGeometryMatchesLayerNumbers();
  EXPECT_EQ(
      (std::array{manager->record.stageNum, rig->cubeMaxSize, manager->record.roundMove, manager->record.shuffleTimes}),
      (std::array{7, 3, 40, 6}));
  EXPECT_EQ(manager->record.stageData, "7,3,40,6,10,30,50,|1|20|39|46|14|33");
  // The loaded cube turns like the one that was saved.
  rig->ApplyMoveCodesInstantly({5});
  ExpectSameCube(Snapshot(), savedThenTurned);
}

TEST_F(MapToolTest, AFileThatDoesNotFitTheCubeChangesNothing) {
  Build(3);
  rig->ApplyMoveCodesInstantly({1, 20, 39});
  manager->record.shuffleTimes = 3;
  mapTool->SaveBt();
  const std::string good = platform::ReadTextFile(Folder() / "3_3.csv").value();
  std::vector<std::string> lines;
  for (std::string_view line : Split(good, '\n')) lines.emplace_back(line);
  // Index 0 is the record, 1 to 27 are the cubies' placements and 28 to 54 their layer numbers.
  auto withLine = [&](std::size_t index, const std::string& text) {
    std::vector<std::string> changed = lines;
    changed[index] = text;
    std::string joined;
    for (const std::string& line : changed) joined += line + "\n";
    return joined;
  };
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases{
      {"empty", ""},
      {"the record alone", lines[0] + "\n"},
      {"cut half way", good.substr(0, good.size() / 2)},
      {"a position that is no number", withLine(1, "abc,0,0,0,0,0,1000,")},
      {"a rotation of length zero", withLine(2, "0,0,0,0,0,0,0,")},
      {"a number too large for a real", withLine(3, "1e60,0,0,0,0,0,1000,")},
      {"not a number", withLine(3, "nan,0,0,0,0,0,1000,")},
      {"a short record", withLine(0, "7,3,100,")},
      {"a record of another size", withLine(0, "1,4,100,3,10,30,50,|1|20|39")},
      {"a layer number outside the cube", withLine(28, "0,1,1,")},
      {"a layer number far outside", withLine(30, "99999999999,1,1,")},
      {"two cubies on one cell", withLine(28, lines[29])},
      {"bytes that are no text", std::string("\x00\xff\xfe,\n\x01", 6)},
  };
  // The cube goes home while the good file holds three turns, so a row that is applied shows
  // against this snapshot.
  const std::vector<CubieState> home = [&] {
    rig->RestoreHomeState();
    return Snapshot();
  }();
  manager->record.stageNum = 1;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(platform::WriteFileAtomic(Folder() / "hostile.csv", row.text));
    mapTool->saveFileName = "hostile";
    mapTool->LoadCubeData();
    ExpectSameCube(Snapshot(), home);
    EXPECT_EQ(manager->record.stageNum, 1);
    EXPECT_EQ(rig->cubeMaxSize, 3);
  }

  // Names that leave the folder, or name nothing, read nothing.
  ASSERT_TRUE(platform::WriteFileAtomic(game.dataDir() / "outside.csv", good));
  // The file outside has good content, so its name is the reason to refuse it; "missing" is a
  // plain name without a file.
  for (const char* name : {"../outside", "", "..", "sub/3_3", "missing"}) {
    SCOPED_TRACE(name);
    mapTool->saveFileName = name;
    mapTool->LoadCubeData();
    ExpectSameCube(Snapshot(), home);
  }
}

TEST_F(MapToolTest, OnAThreeCubeCasesComeInOrderAndNoTwoShareALayout) {
  Build(3);
  WriteHomeLayout(3);
  manager->record.shuffleTimes = 1;
  mapTool->MakeBt();
  constexpr int kCases = 30;
  RunToolUntil([&] { return mapTool->saveNumber > kCases; });

  const std::vector<CaseLine> lines = CaseList(3);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCases));
  ASSERT_EQ(mapTool->maptoolCheck.size(), static_cast<std::size_t>(kCases));
  std::vector<std::vector<CubieState>> layouts;
  for (int n = 1; n <= kCases; ++n) {
    SCOPED_TRACE(n);
    const CaseLine& line = lines[static_cast<std::size_t>(n - 1)];
    // Ten cases to a length: n = 25 gives length 24 / 10 + 1 = 3 and case 24 % 10 + 1 = 5.
    const int length = (n - 1) / 10 + 1;
    EXPECT_EQ((std::array{line.saveNumber, line.cubeSize, line.shuffleTimes, line.caseCount}),
              (std::array{n, 3, length, (n - 1) % 10 + 1}));
    EXPECT_EQ(line.shuffle.size(), static_cast<std::size_t>(length));
    // The written shuffle, played from the solved cube, is the layout the tool kept.
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(line.shuffle);
    EXPECT_EQ(CurrentKey(), mapTool->maptoolCheck[static_cast<std::size_t>(n - 1)]);
    // Compared by geometry with every earlier case, shorter ones included, so two equal layouts
    // that got different keys would be found.
    for (std::size_t earlier = 0; earlier < layouts.size(); ++earlier) {
      EXPECT_FALSE(SameLayout(Snapshot(), layouts[earlier])) << "the layout of case " << earlier + 1;
    }
    layouts.push_back(Snapshot());
  }
}

TEST_F(MapToolTest, ARepeatedLayoutIsShuffledAgainUntilItIsNew) {
  Build(3);
  WriteHomeLayout(3);
  // Every single move but one is known already: the one case must come out as that move.
  const int unknown = ShuffleKindCode(3, 2);
  // 17 of the 18 single moves are marked as seen, so the routine has to reject shuffles until it
  // draws the last.
  for (const auto& [code, key] : SingleMoveKeys()) {
    if (code != unknown) mapTool->maptoolCheck.push_back(key);
  }
  manager->record.shuffleTimes = 1;
  mapTool->MakeBt();
  RunToolUntil([&] { return mapTool->saveNumber > 1; });
  const std::vector<CaseLine> lines = CaseList(3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].shuffle, std::vector<int>{unknown});
  // Rejected tries use up no number: the kept case is still number 1 and case 1.
  EXPECT_EQ((std::array{lines[0].saveNumber, lines[0].shuffleTimes, lines[0].caseCount}), (std::array{1, 1, 1}));
  EXPECT_EQ(mapTool->maptoolCheck.size(), 18u);
}

TEST_F(MapToolTest, TheTwoCubeKeepsRepeatedLayouts) {
  Build(2);
  WriteHomeLayout(2);
  // All 12 single moves, six kinds on two layers, are seeded, so with the repeat check in force no
  // one-turn case could be written.
  for (const auto& [code, key] : SingleMoveKeys()) mapTool->maptoolCheck.push_back(key);
  manager->record.shuffleTimes = 1;
  mapTool->MakeBt();
  RunToolUntil([&] { return mapTool->saveNumber > 10; });
  const std::vector<CaseLine> lines = CaseList(2);
  ASSERT_EQ(lines.size(), 10u);
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].caseCount, static_cast<int>(i) + 1);
  // Still the 12 seeded keys: on this size the tool does not add the layouts it writes.
  EXPECT_EQ(mapTool->maptoolCheck.size(), 12u);
}

TEST_F(MapToolTest, AfterTheLastCaseOfASizeTheNextSizeIsBuiltAndWalked) {
  Build(3);
  WriteHomeLayout(3);
  WriteHomeLayout(4);
  // Length 55 and case 10 are the last of a size, so one case is written before the tool goes on
  // to size 4, which needs its own home layout.
  manager->record.shuffleTimes = 55;
  mapTool->makeCaseCount = 10;
  mapTool->MakeBt();
  RunToolUntil([&] { return mapTool->saveNumber > 2; });
  ASSERT_EQ(CaseList(3).size(), 1u);
  EXPECT_EQ(CaseList(3)[0].shuffle.size(), 55u);
  const std::vector<CaseLine> next = CaseList(4);
  ASSERT_EQ(next.size(), 1u);
  // The save number runs on across sizes, while length and case start again at 1.
  EXPECT_EQ((std::array{next[0].saveNumber, next[0].cubeSize, next[0].shuffleTimes, next[0].caseCount}),
            (std::array{2, 4, 1, 1}));

  RunFrames(1);  // the old cubies go at the end of a frame
  EXPECT_EQ(rig->cubeMaxSize, 4);
  ASSERT_EQ(rig->cubes.size(), 64u);
  EXPECT_EQ(rig->CubeBlock->childCount(), 64);
  EXPECT_EQ(rig->basicCubes.size(), 64u);
  ASSERT_NE(rig->TouchCheckParent, nullptr);
  EXPECT_EQ(rig->TouchCheckParent->name(), "TouchChecks_4(Clone)");
  EXPECT_EQ(rig->TouchCheckPrefabParent->childCount(), 1);
  // The new cube is a whole 4-cube that turns on its own grid.
  rig->RestoreHomeState();
  rig->ApplyMoveCodesInstantly({3, 22, 41, 10});
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(MapToolTest, TheEightCubesLastCaseEndsTheRun) {
  Build(8);
  WriteHomeLayout(8);
  manager->record.shuffleTimes = 55;
  mapTool->makeCaseCount = 10;
  mapTool->MakeBt();
  // A fixed number of frames, because the point is that nothing follows the one case.
  RunFrames(200);
  EXPECT_EQ(CaseList(8).size(), 1u);
  EXPECT_EQ(mapTool->saveNumber, 2);
  EXPECT_EQ(rig->cubeMaxSize, 8);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "9"));
}

TEST_F(MapToolTest, WithoutAHomeLayoutTheToolStops) {
  Build(3);
  manager->record.shuffleTimes = 1;
  mapTool->MakeBt();
  RunFrames(200);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "3" / "test.csv"));
  EXPECT_EQ(mapTool->saveNumber, 1);
  EXPECT_TRUE(mapTool->maptoolCheck.empty());
}

TEST_F(MapToolTest, ATestShuffleAtTheEndOfItsListWritesItsCase) {
  Build(3);
  WriteHomeLayout(3);
  manager->record.shuffleTimes = 2;
  manager->record.shuffleData = "|14|25";
  rig->shuffleList = {14, 25};
  // The routine is started at the end of its two-turn list and has no turn left to play, so the
  // cube must hold the shuffled layout already.
  rig->ApplyMoveCodesInstantly(rig->shuffleList);
  mapTool->StartRoutine(mapTool->TestShuffle(2, 45));
  RunToolUntil([&] { return mapTool->saveNumber > 1; });
  const std::vector<CaseLine> lines = CaseList(3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].shuffle, (std::vector<int>{14, 25}));
  rig->RestoreHomeState();
  rig->ApplyMoveCodesInstantly({14, 25});
  EXPECT_EQ(mapTool->maptoolCheck, std::vector<std::string>{CurrentKey()});
}

}  // namespace
}  // namespace game::testing
