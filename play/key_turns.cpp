/*
 * Turns key presses into cube moves through a small ring buffer. Each frame Update reads the new
 * keys into the queue and then starts at most one waiting move, provided no layer turn or
 * whole-cube rotation is running. A move is stored as notation and matched to the cube's axes only
 * when it starts, so a letter typed after a rotation refers to the view that rotation leaves.
 */
#include "play/key_turns.h"

#include <utility>

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/camera_view.h"
#include "play/play_input.h"
#include "play/play_tutorial.h"
#include "play/player_turn.h"

namespace game {
namespace {

using platform::Key;

constexpr int kRotationSteps = 3;
constexpr float kRotationStep = 30.0f;  // three of them make the quarter turn
constexpr double kRotationStepSeconds = 0.02;

constexpr std::array<std::pair<Key, NotationLetter>, 12> kLetterKeys{{
    {Key::R, NotationLetter::R},
    {Key::L, NotationLetter::L},
    {Key::U, NotationLetter::U},
    {Key::D, NotationLetter::D},
    {Key::F, NotationLetter::F},
    {Key::B, NotationLetter::B},
    {Key::M, NotationLetter::M},
    {Key::E, NotationLetter::E},
    // S opens the 3x3x3 help, so the S slice sits beside it.
    {Key::W, NotationLetter::S},
    {Key::X, NotationLetter::X},
    {Key::Y, NotationLetter::Y},
    {Key::Z, NotationLetter::Z},
}};

constexpr std::array<std::pair<Key, int>, 7> kDigitKeys{{
    {Key::Digit2, 2},
    {Key::Digit3, 3},
    {Key::Digit4, 4},
    {Key::Digit5, 5},
    {Key::Digit6, 6},
    {Key::Digit7, 7},
    {Key::Digit8, 8},
}};

}  // namespace

const platform::GameObject* KeyTurns::CubeFrame() const {
  return rig->TouchCheckParent != nullptr ? rig->TouchCheckParent : rig->CubeBlock;
}

ViewAxes KeyTurns::CurrentView() const {
  const platform::Camera* camera = view->ViewCamera();
  const platform::GameObject* frame = CubeFrame();
  if (camera == nullptr || frame == nullptr) return {};
  // The camera's forward points into the screen, so its negative is the direction toward the
  // player.
  return ViewAxesOf(frame->rotation(), -camera->gameObject()->forward(), camera->gameObject()->up());
}

void KeyTurns::Update() {
  const platform::Input& keys = engine().input();
  // Handled before the early return, so the key map also toggles while cube input is blocked.
  if (keys.GetKeyDown(kKeyMapKey)) SetShown(keyMap, !Showing(keyMap));
  if (input->CubeInputHeld() || tutorial->Running() || rig->isShuffling) {
    // What was typed before a popup, the solve or a shuffle is not played after it.
    Clear();
    return;
  }
  ReadKeys(keys);
  PlayNext();
}

void KeyTurns::ReadKeys(const platform::Input& keys) {
  // Digits are read before letters, so a digit pressed in the same frame as a letter already
  // applies to it.
  for (const auto& [key, depth] : kDigitKeys) {
    if (keys.GetKeyDown(key)) depth_ = depth;
  }
  for (const auto& [key, letter] : kLetterKeys) {
    if (!keys.GetKeyDown(key)) continue;
    const bool rotation = IsWholeCubeRotation(letter);
    const platform::KeyModifiers held = keys.KeyDownModifiers(key);
    // Typing 2 and then Shift+R queues R with shift set and depth 2, and resets depth_ to 0. A
    // rotation ignores Ctrl and leaves the digit for the next layer letter.
    Wait(NotationMove{letter, held.shift, !rotation && held.ctrl, rotation ? 0 : std::exchange(depth_, 0)});
  }
}

void KeyTurns::Wait(const NotationMove& move) {
  lastMove_ = NotationName(move);
  if (waiting_ == kWaitingMoves) {
    engine().log().Info("keys", "too many moves typed ahead; " + lastMove_ + " is dropped");
    return;
  }
  // The free slot wraps round: with first_ at 14 and three moves waiting, the next goes to 17 % 16
  // = slot 1.
  queue_[(first_ + waiting_) % kWaitingMoves] = move;
  ++waiting_;
}

void KeyTurns::PlayNext() {
  if (rig->isTurning || rotating_ || waiting_ == 0) return;
  const NotationMove move = queue_[first_];
  first_ = (first_ + 1) % kWaitingMoves;
  --waiting_;
  const ViewAxes axes = CurrentView();
  if (IsWholeCubeRotation(move.letter)) {
    if (const platform::GameObject* frame = CubeFrame()) {
      StartRoutine(RotateWholeCube(frame->rotation() * RotationAxisOf(move, axes)));
    }
    return;
  }
  const NotationTurns turns = TurnsOf(move, axes, rig->cubeMaxSize);
  if (turns.count == 0) {
    engine().log().Info("keys",
                        NotationName(move) + " does not fit a cube of size " + std::to_string(rig->cubeMaxSize));
    return;
  }
  // Reached only by a move that fits, and once per move, so a turn of several layers counts as
  // one.
  CountPlayerMove(engine());
  StartPlayerTurn(engine(), *rig, timer, turns);
}

platform::Routine KeyTurns::RotateWholeCube(platform::Vec3 worldAxis) {
  rotating_ = true;
  for (int step = 0; step < kRotationSteps; ++step) {
    view->RotateWholeCube(worldAxis, kRotationStep);
    co_await platform::WaitRealSeconds{kRotationStepSeconds};
  }
  rotating_ = false;
}

void KeyTurns::Clear() {
  // first_ may stay where it is, since slots are counted from it. A rotation already under way
  // still finishes.
  waiting_ = 0;
  depth_ = 0;
}

}  // namespace game
