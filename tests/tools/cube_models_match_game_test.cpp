// The table maker's cube models against the game's own cube: after every move
// code of every size, and after long mixed shuffles, each sticker of the
// sticker model shows what the game's cube shows there; the piece model tells
// two positions apart exactly when their layouts differ from every side.

#include <gtest/gtest.h>

#include <string>

#include "tests/core/cube_fixture.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/cubies.h"
#include "tools/lib/draws.h"

namespace game::testing {
namespace {

// The tools' colour of the face a sticker kind of the game starts on (1 +Z,
// 2 -Z, 3 +X, 4 -X, 5 +Y, 6 -Y).
char ToolColourOfKind(int kind) {
  constexpr char kColours[] = {'F', 'E', 'B', 'A', 'D', 'C'};
  return kColours[kind - 1];
}

std::array<int, 3> Rounded(const platform::Vec3& v) {
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)), static_cast<int>(std::lround(v.z))};
}

class CubeModelsMatchGameTest : public CubeTest {
 protected:
  // Every shown sticker of the game's cube against the sticker model after the same codes.
  void ExpectSameStickers(int size, const std::vector<int>& codes, const std::string& where) {
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(codes);
    tools::CubeLayout layout(size);
    for (const int code : codes) layout.Turn(code);
    const platform::Quat toCube = glm::inverse(rig->CubeBlock->rotation());
    int shown = 0;
    for (const CubeData& cubie : rig->cubes) {
      for (int kind = 1; kind <= kStickerKinds; ++kind) {
        const platform::GameObject* sticker = cubie.cubeObject->GetChild(kind);
        if (sticker == nullptr || !sticker->activeSelf()) continue;
        ++shown;
        const char colour =
            layout.ColourAt({cubie.lineX, cubie.lineY, cubie.lineZ}, Rounded(toCube * sticker->forward()));
        ASSERT_EQ(colour, ToolColourOfKind(kind))
            << where << ", cubie at " << cubie.lineX << cubie.lineY << cubie.lineZ;
      }
    }
    EXPECT_EQ(shown, 6 * size * size) << where;
  }
};

TEST_F(CubeModelsMatchGameTest, EveryMoveCodeOfEverySizeTurnsTheStickersAsTheGameDoes) {
  for (int size = 2; size <= 8; ++size) {
    rig->DestroyCube();
    Build(size);
    for (int code = 0; code <= kHighestMoveCode; ++code)
      ExpectSameStickers(size, {code}, std::to_string(size) + "/" + std::to_string(code));
  }
}

TEST_F(CubeModelsMatchGameTest, LongShufflesOfEverySizeEndAsInTheGame) {
  tools::Draws draws(17);
  for (int size = 2; size <= 8; ++size) {
    rig->DestroyCube();
    Build(size);
    for (int trial = 0; trial < 4; ++trial) {
      std::vector<int> codes;
      for (int i = 0; i < 40; ++i) codes.push_back(draws.Int(0, 5) * 9 + draws.Int(1, size));
      ExpectSameStickers(size, codes, std::to_string(size) + " trial " + std::to_string(trial));
    }
  }
}

TEST(PieceModelTest, TwoPositionsAreOneExactlyWhenTheirLayoutsAreOneFromSomeSide) {
  tools::Draws draws(19);
  for (const int size : {2, 3}) {
    // Every one-turn position against every other, and short shuffles with
    // the whole cube turned after them, which must stay the same position.
    for (int first = 0; first <= kHighestMoveCode; ++first) {
      for (int second = 0; second <= kHighestMoveCode; ++second) {
        tools::CubeLayout a(size), b(size);
        a.Turn(first);
        b.Turn(second);
        const bool sameLayout = a.OrientationFreeKey() == b.OrientationFreeKey();
        EXPECT_EQ(tools::CubiesAfter(size, {first}) == tools::CubiesAfter(size, {second}), sameLayout)
            << size << ": " << first << " " << second;
      }
    }
    for (int trial = 0; trial < 50; ++trial) {
      std::vector<int> codes;
      for (int i = 0; i < 8; ++i) codes.push_back(draws.Int(0, 5) * 9 + draws.Int(1, size));
      std::vector<int> turned = codes;
      const int wholeTurn = draws.Int(0, 5) * 9;
      for (int layer = 1; layer <= size; ++layer) turned.push_back(wholeTurn + layer);
      EXPECT_EQ(tools::CubiesAfter(size, codes), tools::CubiesAfter(size, turned)) << size << " trial " << trial;
    }
  }
}

}  // namespace
}  // namespace game::testing
