/*
 * Checks the map tool's text formats and the small functions around them, with no cube scene. A
 * saved cube is one string made of a record line, the children's placements and the layer numbers;
 * reading it must give back those same parts or nothing. The other tests cover the home layout,
 * the case list line, the key that tells layouts apart, the walk over sizes and shuffle lengths,
 * and where files may lie.
 */
#include "play/map_tool_files.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/files.h"
#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"
#include "platform/settings.h"

namespace game {
namespace {

using platform::Quat;
using platform::Vec3;

Quat Turned(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

TEST(SavedCubeFileTest, WritesOneLinePerChildAndPerCubeEntry) {
  const std::vector<CubiePlacement> children{{{0.025f, -0.025f, 0.025f}, platform::IdentityQuat()},
                                             {{-0.5f, 0.0f, 1.25f}, Turned(90.0f, {0, 1, 0})}};
  const std::vector<LayerNumbers> layers{{1, 2, 1}, {2, 1, 2}};
  // Rotations are x, y, z, w in thousandths: a quarter turn about y has y = w = 0.7071, written as
  // 0,707,0,707.
  EXPECT_EQ(SavedCubeText("4,2,9,3,10,5,7,|1|20|38", children, layers),
            "4,2,9,3,10,5,7,|1|20|38\n"
            "0.025,-0.025,0.025,0,0,0,1000,\n"
            "-0.5,0,1.25,0,707,0,707,\n"
            "1,2,1,\n"
            "2,1,2,\n");
}

TEST(SavedCubeFileTest, ReadingBackRestoresEveryPlaceOrientationAndLayer) {
  std::vector<CubiePlacement> children;
  std::vector<LayerNumbers> layers;
  // Index i counts x fastest: i = 14 gives x = 14 % 3 = 2, y = 4 % 3 = 1 and z = 14 / 9 = 1, so
  // the place (0.05, 0, 0) and the layers 3, 2, 2.
  for (int i = 0; i < 27; ++i) {
    children.push_back({{0.05f * static_cast<float>(i % 3 - 1), 0.05f * static_cast<float>((i / 3) % 3 - 1),
                         0.05f * static_cast<float>(i / 9 - 1)},
                        Turned(static_cast<float>(i * 40), {1.0f, static_cast<float>(i % 4), -2.0f})});
    layers.push_back({i % 3 + 1, (i / 3) % 3 + 1, i / 9 + 1});
  }
  const std::string record = "12,3,15,2,10,6,8,|14|25";
  const std::optional<SavedCube> cube = ReadSavedCube(SavedCubeText(record, children, layers), 27);
  ASSERT_TRUE(cube.has_value());
  EXPECT_EQ(cube->record, record);
  EXPECT_EQ(cube->recordFields, (std::vector<int>{12, 3, 15, 2, 10, 6, 8}));
  ASSERT_EQ(cube->children.size(), 27u);
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Places are compared for exact equality, so the written text has to read back as the same
    // float. Rotations use the absolute dot, as q and -q are one orientation.
    EXPECT_EQ(cube->children[i].position, children[i].position) << i;
    // Thousandths keep the orientation to well within a degree.
    EXPECT_GT(std::abs(glm::dot(cube->children[i].rotation, children[i].rotation)), 0.99999f) << i;
  }
  EXPECT_EQ(cube->layers, layers);
}

TEST(SavedCubeFileTest, AFileThatDoesNotReadGivesNothing) {
  // Shown to be readable first, so that a refused row fails for what was changed in it and not for
  // the shared rest.
  const std::string good = "1,2,3,4,5,6,7,|1\n0,0,0,0,0,0,1000,\n1,1,1,\n";
  ASSERT_TRUE(ReadSavedCube(good, 1).has_value());
  for (const char* text : {"", "1,2,3,4,5,6,7,|1\n0,0,0,0,0,0,1000,\n",       // no layer line
                           "1,2,3\n0,0,0,0,0,0,1000,\n1,1,1,\n",              // short record
                           "1,2,3,4,5,6,7,|1\n0,0,x,0,0,0,1000,\n1,1,1,\n",   // a word
                           "1,2,3,4,5,6,7,|1\n0,0,0,0,0,0,0,\n1,1,1,\n",      // no rotation at all
                           "1,2,3,4,5,6,7,|1\n0,0,0,0,0,0,1000,\n1,1,\n"}) {  // two layer numbers
    EXPECT_FALSE(ReadSavedCube(text, 1).has_value()) << text;
  }
  EXPECT_FALSE(ReadSavedCube(good, 2).has_value());
}

TEST(HomeLayoutTest, ReadsSevenRealsPerChildAfterTheFirstLine) {
  // The first line is skipped and Windows line ends are accepted. Rotations are plain reals here,
  // not thousandths.
  const auto home = ReadHomeLayout("header\r\n0.1,0.2,-0.3,0,0.7071068,0,0.7071068,\r\n", 1);
  ASSERT_TRUE(home.has_value());
  EXPECT_EQ((*home)[0].position, (Vec3{0.1f, 0.2f, -0.3f}));
  EXPECT_NEAR(glm::dot((*home)[0].rotation, Turned(90.0f, {0, 1, 0})), 1.0f, 1e-5f);
  EXPECT_FALSE(ReadHomeLayout("header\n", 1).has_value());
}

TEST(MapToolCaseTest, ACaseLineAndTheLayoutKey) {
  // The entry brings its line break in front, so entries can simply be appended.
  EXPECT_EQ(CaseListEntry(12, 3, 2, 2, "|14|25"), "\n12,3,2,2,|14|25");
  const std::vector<CubiePlacement> a{{{0.05f, 0.0f, -0.05f}, Turned(90.0f, {1, 0, 0})}};
  // Rotations go into the key in hundredths, cut off: 0.7071 gives 70, not 71. At 90.2 degrees the
  // parts are 0.708 and 0.706, still 70.
  EXPECT_EQ(LayoutKey(a), "0.05,0,-0.05,70,0,0,70,");
  // Rounding noise of the turns below a hundredth does not make a new layout; another place does.
  const std::vector<CubiePlacement> noisy{{{0.05f, 0.0f, -0.05f}, Turned(90.2f, {1, 0, 0})}};
  EXPECT_EQ(LayoutKey(noisy), LayoutKey(a));
  const std::vector<CubiePlacement> moved{{{0.05f, 0.05f, -0.05f}, Turned(90.0f, {1, 0, 0})}};
  EXPECT_NE(LayoutKey(moved), LayoutKey(a));
  // A cubie turned four more quarter turns holds -q: the same layout.
  const std::vector<CubiePlacement> negated{{a[0].position, -a[0].rotation}};
  EXPECT_EQ(LayoutKey(negated), LayoutKey(a));
  // A half turn has w at about zero, so the sign of w cannot settle which of q and -q to write;
  // another part has to.
  const std::vector<CubiePlacement> halfTurn{{a[0].position, Turned(180.0f, {0, 1, 0})}};
  const std::vector<CubiePlacement> halfTurnNegated{{a[0].position, -halfTurn[0].rotation}};
  EXPECT_EQ(LayoutKey(halfTurnNegated), LayoutKey(halfTurn));
}

TEST(MapToolCaseTest, WalksTenCasesPerLengthAndEveryLengthPerSize) {
  MapToolStep step{3, 1, 1};
  std::vector<MapToolStep> visited{step};
  MapToolAdvance advance;
  while ((advance = AdvanceMapTool(step)) != MapToolAdvance::kComplete) visited.push_back(step);
  ASSERT_EQ(visited.size(), 6u * 55u * 10u);
  for (std::size_t i = 0; i < visited.size(); ++i) {
    // Index 1234 is size 3 + 2 = 5 and leaves 134 within the size: length 1 + 13 = 14, case 1 + 4
    // = 5.
    const std::size_t inSize = i % 550;
    EXPECT_EQ(visited[i].cubeMaxSize, 3 + static_cast<int>(i / 550)) << i;
    EXPECT_EQ(visited[i].shuffleTimes, 1 + static_cast<int>(inSize / 10)) << i;
    EXPECT_EQ(visited[i].makeCaseCount, 1 + static_cast<int>(inSize % 10)) << i;
  }
  EXPECT_EQ((std::array{step.cubeMaxSize, step.shuffleTimes, step.makeCaseCount}), (std::array{8, 55, 10}));
}

TEST(MapToolFolderTest, TheFolderIsASettingEndingInCubeSaveFile) {
  platform::RecordingLog log;
  platform::Settings settings{std::filesystem::path(), log};
  platform::Paths paths;
  paths.dataDir = "/data/brindleton";
  // The setting names the parent only: CubeSaveFile is appended either way, and the data directory
  // is the parent when nothing is set.
  EXPECT_EQ(MapToolFolder(settings, paths), std::filesystem::path("/data/brindleton/CubeSaveFile"));
  settings.SetString("MapToolFolder", "/home/dev/maps");
  EXPECT_EQ(MapToolFolder(settings, paths), std::filesystem::path("/home/dev/maps/CubeSaveFile"));

  for (const char* name : {"3_12", "cube"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../basicData", "a/b", "a\\b"}) EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
}  // namespace game
