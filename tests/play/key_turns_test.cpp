// Keyboard turning: every key move must start the very turn that a swipe of
// the same layer, the same way, starts, wherever the whole cube was rotated;
// and it must go on as a swipe's turn does (count, undo, the opponent).

#include "play/key_turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "platform/shown.h"
#include "play/play_input.h"
#include "play/timer_text.h"
#include "sound/sound_manager.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

using platform::Key;
using platform::Vec3;

// The camera sits off the front, above and to the right: on screen +X is toward
// the player, +Y up and +Z right, and the front, top and right faces show.
const Vec3 kCameraFrom{1.0f, 0.7f, 0.45f};

Vec3 ScreenAxis(char face) {
  switch (face) {
    case 'R': return {0.0f, 0.0f, 1.0f};
    case 'L': return {0.0f, 0.0f, -1.0f};
    case 'U': return {0.0f, 1.0f, 0.0f};
    case 'D': return {0.0f, -1.0f, 0.0f};
    case 'F': return {1.0f, 0.0f, 0.0f};
    default: return {-1.0f, 0.0f, 0.0f};
  }
}

Key LetterKey(char letter) {
  switch (letter) {
    case 'R': return Key::R;
    case 'L': return Key::L;
    case 'U': return Key::U;
    case 'D': return Key::D;
    case 'F': return Key::F;
    case 'B': return Key::B;
    case 'M': return Key::M;
    case 'E': return Key::E;
    case 'S': return Key::W;
    case 'X': return Key::X;
    case 'Y': return Key::Y;
    default: return Key::Z;
  }
}

struct KeyCase {
  const char* name;
  int size;
  const char* rotations;  // typed first, e.g. "x y'"
  const char* move;       // typed as notation: "2R'", "r", "S"
  // What the move must turn, as the player sees it: the layers `first` to `last`
  // counted in from face `face` of the screen, clockwise unless `prime`.
  // No layers (first 0) when the move does not fit the cube.
  char face;
  int first;
  int last;
  bool prime;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
constexpr KeyCase kCases[] = {
    {"Size2R", 2, "", "R", 'R', 1, 1, false},
    {"Size2UPrime", 2, "", "U'", 'U', 1, 1, true},
    {"Size2F", 2, "", "F", 'F', 1, 1, false},
    {"Size2AfterXR", 2, "x", "R", 'R', 1, 1, false},
    {"Size2AfterYPrimeZF", 2, "y' z", "F'", 'F', 1, 1, true},
    {"Size2WideDoesNotFit", 2, "", "r", 'R', 0, 0, false},
    {"Size3R", 3, "", "R", 'R', 1, 1, false},
    {"Size3LPrime", 3, "", "L'", 'L', 1, 1, true},
    {"Size3D", 3, "", "D", 'D', 1, 1, false},
    {"Size3BPrime", 3, "", "B'", 'B', 1, 1, true},
    {"Size3M", 3, "", "M", 'L', 2, 2, false},
    {"Size3EPrime", 3, "", "E'", 'D', 2, 2, true},
    {"Size3S", 3, "", "S", 'F', 2, 2, false},
    {"Size3Wide", 3, "", "r", 'R', 1, 2, false},
    {"Size3AfterXYU", 3, "x y", "U", 'U', 1, 1, false},
    {"Size3AfterZM", 3, "z", "M", 'L', 2, 2, false},
    {"Size3AfterXPrimeF", 3, "x'", "F", 'F', 1, 1, false},
    {"Size4InnerR", 4, "", "2R", 'R', 2, 2, false},
    {"Size4InnerLPrime", 4, "", "3L'", 'L', 3, 3, true},
    {"Size4WideU", 4, "", "u", 'U', 1, 2, false},
    {"Size4WideFPrime", 4, "", "f'", 'F', 1, 2, true},
    {"Size4AfterYPrimeInnerF", 4, "y'", "2F", 'F', 2, 2, false},
    {"Size4SliceDoesNotFit", 4, "", "M", 'L', 0, 0, false},
    {"Size4PastTheMiddleDoesNotFit", 4, "", "4R", 'R', 0, 0, false},
    {"Size7InnerR", 7, "", "4R", 'R', 4, 4, false},
    {"Size7WideThree", 7, "", "3r", 'R', 1, 3, false},
    {"Size7M", 7, "", "M", 'L', 4, 4, false},
    {"Size7SPrime", 7, "", "S'", 'F', 4, 4, true},
    {"Size7AfterXZPrimeInnerU", 7, "x z'", "3U", 'U', 3, 3, false},
    {"Size7AfterYYWideB", 7, "y y", "b", 'B', 1, 2, false},
};
// clang-format on

class KeyTurnTest : public PlayTest {
 protected:
  KeyTurns& Keys() { return *screen.keys; }

  void StartStill(int size) {
    StartStillStage(size, 2, 200);
    LookFrom(kCameraFrom);
    RunFrames(1);
  }

  // Types notation as a player would: a digit, then the letter with Shift for
  // a prime and Ctrl for a lower-case (wide) letter.
  void Type(const std::string& move) {
    std::size_t at = 0;
    if (std::isdigit(static_cast<unsigned char>(move[at])) != 0) {
      game.TapKey(static_cast<Key>(static_cast<int>(Key::Digit2) + (move[at] - '2')));
      ++at;
    }
    const char letter = move[at];
    const bool rotation = letter == 'x' || letter == 'y' || letter == 'z';
    const bool wide = !rotation && std::islower(static_cast<unsigned char>(letter)) != 0;
    const bool prime = move.find('\'') != std::string::npos;
    if (prime) game.PressKey(Key::Shift);
    if (wide) game.PressKey(Key::Ctrl);
    game.TapKey(LetterKey(static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))));
    if (prime) game.ReleaseKey(Key::Shift);
    if (wide) game.ReleaseKey(Key::Ctrl);
    RunFrames(1);
  }

  void TypeAll(const std::string& moves) {
    std::size_t from = 0;
    while (from < moves.size()) {
      const std::size_t end = std::min(moves.find(' ', from), moves.size());
      if (end > from) Type(moves.substr(from, end - from));
      from = end + 1;
    }
  }

  void RunUntilKeysRest() {
    for (int frame = 0; frame < 2000 && (rig->isTurning || !Keys().Idle()); ++frame) RunFrames(1);
    ASSERT_FALSE(rig->isTurning || !Keys().Idle()) << "the key moves never finished";
  }

  Vec3 TilePoint(const CubeData& tile) const { return tile.cubeObject->GetChild(0)->position(); }

  // The move code of the swipe, on the face of the screen that shows best, that
  // turns the layer `depth` in from the screen's `face` the way the move turns it.
  int SwipedCode(char face, int depth, bool prime) {
    const Vec3 axis = ScreenAxis(face);
    // The swiped face: the screen axis across the layer nearest the camera.
    Vec3 normal{0.0f};
    for (const char other : {'F', 'U', 'R', 'B', 'D', 'L'}) {
      const Vec3 candidate = ScreenAxis(other);
      if (std::fabs(glm::dot(candidate, axis)) > 0.5f) continue;
      if (glm::dot(candidate, kCameraFrom) > glm::dot(normal, kCameraFrom)) normal = candidate;
    }
    std::vector<const CubeData*> tiles;
    float outermost = -1.0f;
    for (const CubeData& tile : rig->touchObj) outermost = std::max(outermost, glm::dot(TilePoint(tile), normal));
    for (const CubeData& tile : rig->touchObj) {
      if (glm::dot(TilePoint(tile), normal) > outermost - 0.01f) tiles.push_back(&tile);
    }
    // The layers of that face, counted in from the turning face.
    std::vector<float> layers;
    for (const CubeData* tile : tiles) {
      const float along = glm::dot(TilePoint(*tile), axis);
      if (std::none_of(layers.begin(), layers.end(), [&](float l) { return std::fabs(l - along) < 0.01f; })) {
        layers.push_back(along);
      }
    }
    std::sort(layers.rbegin(), layers.rend());
    const float pitch = layers[0] - layers[1];
    const float layer = layers[static_cast<std::size_t>(depth - 1)];
    // A tile of that layer, nearest the face's middle, and the tile its sticker moves onto.
    const auto tileAt = [&](const Vec3& point) -> const CubeData* {
      for (const CubeData* tile : tiles) {
        if (glm::length(TilePoint(*tile) - point) < pitch * 0.25f) return tile;
      }
      return nullptr;
    };
    const CubeData* start = nullptr;
    const CubeData* current = nullptr;
    for (const CubeData* tile : tiles) {
      if (std::fabs(glm::dot(TilePoint(*tile), axis) - layer) > 0.01f) continue;
      // Clockwise as seen from the face is +90 degrees about it (the view is mirrored).
      Vec3 motion = glm::cross(axis, TilePoint(*tile)) * (prime ? -1.0f : 1.0f);
      motion -= normal * glm::dot(motion, normal);
      const CubeData* onto = tileAt(TilePoint(*tile) + glm::normalize(motion) * pitch);
      if (onto == nullptr) continue;
      if (start == nullptr ||
          glm::length(TilePoint(*tile) - normal * outermost) < glm::length(TilePoint(*start) - normal * outermost)) {
        start = tile;
        current = onto;
      }
    }
    if (start == nullptr) {
      ADD_FAILURE() << "no swipe on the face for layer " << depth << " of " << face;
      return 0;
    }
    rig->moveList.clear();
    Swipe(*start, *current);
    RunUntilIdle();
    EXPECT_EQ(rig->moveList.size(), 1u) << "the swipe for layer " << depth << " of " << face << " turned nothing";
    return rig->moveList.empty() ? 0 : rig->moveList.back();
  }
};

class NotationTest : public KeyTurnTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NotationTest, KeyMoveStartsTheTurnsOfTheSwipesOfItsLayers) {
  const KeyCase& c = GetParam();
  StartStill(c.size);
  TypeAll(c.rotations);
  RunUntilKeysRest();
  ASSERT_TRUE(rig->moveList.empty()) << "a whole-cube rotation is no move";

  std::vector<int> swiped;
  for (int depth = c.first; depth >= 1 && depth <= c.last; ++depth)
    swiped.push_back(SwipedCode(c.face, depth, c.prime));
  rig->moveList.clear();
  Type(c.move);
  RunUntilKeysRest();
  EXPECT_EQ(rig->moveList, swiped);
}

INSTANTIATE_TEST_SUITE_P(SizesAndRotations, NotationTest, ::testing::ValuesIn(kCases),
                         ::testing::PrintToStringParamName());

TEST_F(KeyTurnTest, RotationsTurnTheWholeCubeAsTheirFaceTurnsAndCountNothing) {
  StartStill(3);
  const auto facing = [&](const Vec3& direction) {
    const CubeData* best = &rig->touchObj.front();
    for (const CubeData& tile : rig->touchObj) {
      if (glm::dot(TilePoint(tile), direction) > glm::dot(TilePoint(*best), direction)) best = &tile;
    }
    return best->cubeObject->name();
  };
  Type("x");
  RunUntilKeysRest();  // as R: the front goes up, the bottom comes to the front
  EXPECT_EQ(facing(ScreenAxis('F')), "BottomTouch(Clone)");
  EXPECT_EQ(facing(ScreenAxis('U')), "FrontTouch(Clone)");
  Type("x'");
  RunUntilKeysRest();
  Type("y");
  RunUntilKeysRest();  // as U: the front goes left, the right comes to the front
  EXPECT_EQ(facing(ScreenAxis('F')), "RightTouch(Clone)");
  Type("y'");
  RunUntilKeysRest();
  Type("z");
  RunUntilKeysRest();  // as F: the top goes right, the left comes to the top
  EXPECT_EQ(facing(ScreenAxis('U')), "LeftTouch(Clone)");
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_EQ(Game().moveCount, 200);
  EXPECT_FALSE(Showing(popups->ResultObject));
}

TEST_F(KeyTurnTest, KeyTurnsCountAndRecordAsSwipesInClassicPlay) {
  Game().style = eGameStyle_Simul_1;
  Game().cubeSize = 3;
  Progress().bIsTutorial = true;  // no first-game tutorial
  StartScene();
  RunFrames(2);
  manager->SkipBt();
  RunFrames(1);
  LookFrom(kCameraFrom);
  const std::string history = Game().shuffle;
  const int moves = Game().moveCount;
  RunFrames(30);
  game.audio().ClearEvents();

  Type("r");
  RunUntilKeysRest();
  EXPECT_EQ(Game().moveCount, moves + 1) << "a wide turn is one move";
  ASSERT_EQ(rig->moveList.size(), 2u);
  EXPECT_EQ(Game().shuffle, history + "|" + std::to_string(rig->moveList[0]) + "|" + std::to_string(rig->moveList[1]));
  const auto& events = game.audio().events();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const auto& event) { return event.clip == sounds::Path(sounds::kTurn); }),
            1);
  EXPECT_TRUE(manager->timer->isStart);
}

// A move of several layers, as the notation counts it: one move.
struct WideCase {
  const char* name;
  int size;
  const char* move;
  std::size_t layers;
};

void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

constexpr WideCase kWideCases[] = {
    {"Size3WideR", 3, "r", 2},       {"Size3WideL", 3, "l", 2},       {"Size4WideU", 4, "u", 2},
    {"Size4WideFPrime", 4, "f'", 2}, {"Size7ThreeWideR", 7, "3r", 3}, {"Size7WideBPrime", 7, "b'", 2},
    {"Size7FourWideD", 7, "4d", 4},
};

class WideMoveTest : public KeyTurnTest, public ::testing::WithParamInterface<WideCase> {
 protected:
  // Frames from the key to the cube at rest.
  int FramesToRest(const std::string& move) {
    Type(move);
    int frames = 1;
    for (; frames < 2000 && (rig->isTurning || !Keys().Idle()); ++frames) RunFrames(1);
    return frames;
  }
};

TEST_P(WideMoveTest, IsOneTurnOfAllItsLayersCostingOneMove) {
  const WideCase& c = GetParam();
  StartStill(c.size);
  const int single = FramesToRest("R");
  const int allowance = Game().moveCount;
  rig->ClearMoves();
  const int wide = FramesToRest(c.move);
  EXPECT_EQ(rig->moveList.size(), c.layers);
  EXPECT_EQ(Game().moveCount, allowance - 1) << "one move of the allowance";
  EXPECT_EQ(wide, single) << "all its layers turn in one animation";
  manager->UndoBt();
  RunUntilIdle();
  EXPECT_TRUE(rig->moveList.empty()) << "one undo takes the whole move back";
}

INSTANTIATE_TEST_SUITE_P(Moves, WideMoveTest, ::testing::ValuesIn(kWideCases), ::testing::PrintToStringParamName());

TEST_F(KeyTurnTest, AWideTurnIsCheckedForTheSolveOnlyOnceAllItsLayersHaveTurned) {
  StartStill(3);
  // R scrambles; r' starts with R' (which alone would solve) and turns the middle layer too.
  rig->ApplyMoveCodesInstantly(
      {EncodeMoveCode(TurnsOf(NotationMove{NotationLetter::R}, Keys().CurrentView(), 3).turns[0])});
  Type("r'");
  RunUntilKeysRest();
  RunFrames(5);
  EXPECT_FALSE(rig->Mission_One_SuccessCheck());
  EXPECT_FALSE(Showing(popups->ResultObject)) << "no stage clear between the layers of one move";
}

TEST_F(KeyTurnTest, ShiftAndCtrlCountAsTheyWereWhenTheLetterWentDown) {
  StartStill(4);
  // In one frame: the letter, then the modifier a moment later.
  game.PressKey(Key::R);
  game.PressKey(Key::Shift);
  game.PressKey(Key::U);
  game.PressKey(Key::Ctrl);
  game.PressKey(Key::F);
  RunFrames(1);
  for (const Key key : {Key::R, Key::Shift, Key::U, Key::Ctrl, Key::F}) game.ReleaseKey(key);
  RunUntilKeysRest();
  const ViewAxes home = Keys().CurrentView();
  std::vector<int> expected;
  for (const NotationMove& move : {NotationMove{NotationLetter::R}, NotationMove{NotationLetter::U, true},
                                   NotationMove{NotationLetter::F, true, true}}) {
    const NotationTurns turns = TurnsOf(move, home, 4);
    for (std::size_t i = 0; i < turns.count; ++i) expected.push_back(EncodeMoveCode(turns.turns[i]));
  }
  EXPECT_EQ(rig->moveList, expected) << "R, then U', then f'";
}

TEST_F(KeyTurnTest, UndoTakesBackAKeyTurn) {
  StartStill(3);
  Type("R");
  RunUntilKeysRest();
  ASSERT_EQ(rig->moveList.size(), 1u);
  EXPECT_FALSE(rig->Mission_One_SuccessCheck());
  manager->UndoBt();
  RunUntilIdle();
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_TRUE(rig->Mission_One_SuccessCheck());
}

TEST_F(KeyTurnTest, KeyTurnInARaceReachesTheOpponent) {
  Game().style = eGameStyle_Multi;
  StoreTestAccess::VersusRows(Store())[4] = "4,x,3,y,|3";
  Game().versusRow = 4;
  StartScene();
  game.RunSeconds(0.5, kFrame);
  RunUntilIdle();
  // Both sides ready, as the native layer tells it; then the countdown.
  engine.SendMessage(native_objects::kBridge, native_methods::kMultiRaceStart, "");
  game.RunSeconds(3.1, kFrame);
  LookFrom(kCameraFrom);
  game.native().messages.clear();
  Type("U'");
  RunUntilKeysRest();
  ASSERT_EQ(rig->moveList.size(), 1u);
  EXPECT_EQ(game.native().messages,
            std::vector<std::string>{std::to_string(MSG_MOVECUBE) + "|" + std::to_string(rig->moveList[0]) + "|0"});
}

TEST_F(KeyTurnTest, MovesTypedDuringATurnFollowInOrder) {
  StartStill(3);
  game.PressKey(Key::R);
  game.PressKey(Key::U);
  RunFrames(1);
  game.ReleaseKey(Key::R);
  game.ReleaseKey(Key::U);
  Type("F");
  RunUntilKeysRest();
  ASSERT_EQ(rig->moveList.size(), 3u);
  EXPECT_EQ(Keys().lastMove(), "F");
  const ViewAxes home = Keys().CurrentView();
  std::vector<int> expected;
  for (const NotationLetter letter : {NotationLetter::R, NotationLetter::U, NotationLetter::F}) {
    expected.push_back(EncodeMoveCode(TurnsOf(NotationMove{letter}, home, 3).turns[0]));
  }
  EXPECT_EQ(rig->moveList, expected);
}

TEST_F(KeyTurnTest, KeysDoNothingBehindAPopupAndNeverTakeTheBackOrDebugKeys) {
  StartStill(3);
  bool paused = false;
  popups->screens.PauseBtClick = [&] { paused = true; };
  game.TapKey(Key::Escape);
  EXPECT_TRUE(paused) << "Escape stays the back key";
  game.TapKey(Key::F3);
  EXPECT_TRUE(rig->moveList.empty());

  popups->PauseObject->SetActive(true);
  Type("R");
  RunFrames(5);
  popups->PauseObject->SetActive(false);
  RunFrames(5);
  EXPECT_TRUE(rig->moveList.empty()) << "a move typed behind the pause is not played after it";

  EXPECT_FALSE(Showing(screen.keys->keyMap));
  game.TapKey(KeyTurns::kKeyMapKey);
  EXPECT_TRUE(Showing(screen.keys->keyMap));
  game.TapKey(KeyTurns::kKeyMapKey);
  EXPECT_FALSE(Showing(screen.keys->keyMap));
}

TEST_F(KeyTurnTest, AMoveThatDoesNotFitTheCubeIsLogged) {
  StartStill(2);
  Type("M");
  RunUntilKeysRest();
  EXPECT_TRUE(rig->moveList.empty());
  const std::vector<std::string> lines = game.log().Formatted();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "info keys: M does not fit a cube of size 2"), lines.end());
}

}  // namespace
}  // namespace game::testing
