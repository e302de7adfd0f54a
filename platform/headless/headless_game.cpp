/*
 * Steps an engine frame by frame with recording services in place of real devices. The constructor
 * picks the data folder and hands the engine its services, preferring a native layer or log from
 * the caller. Scripted input waits until RunFrames feeds it in at the start of the next frame, and
 * the other run and tap methods go through RunFrames.
 */
#include "platform/headless/headless_game.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <string>

namespace platform::headless {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  static std::atomic<unsigned> counter{0};
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  // Only a name already taken is worth another try; without a usable temporary folder the game keeps nothing.
  for (int tries = 0; tries < 100; ++tries) {
    auto candidate = base / ("brindleton-" + std::to_string(entropy()) + "-" + std::to_string(counter++));
    // mkdir tests and claims the name in one step, so two processes picking the same name cannot
    // both take it.
    if (::mkdir(candidate.c_str(), 0700) == 0) return candidate;
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

HeadlessGame::HeadlessGame(std::filesystem::path dataDir, std::uint32_t seed, NativeLayer* nativeLayer, Log* log)
    : random_(seed) {
  if (dataDir.empty()) {
    dataDir = MakeTemporaryFolder();
    ownsDataDir_ = true;
  }
  dataDir_ = dataDir;
  const Paths paths = OneFolderPaths(dataDir_);
  engine_ = std::make_unique<Engine>(paths, EngineServices{audio_, nativeLayer != nullptr ? *nativeLayer : native_,
                                                           system_, random_, log != nullptr ? *log : log_});
}

HeadlessGame::~HeadlessGame() {
  // The engine goes before its folder is deleted, so it cannot use the folder any more.
  engine_.reset();
  if (ownsDataDir_) {
    std::error_code error;
    // The error_code form reports a failed removal without throwing, which must not happen in a
    // destructor.
    std::filesystem::remove_all(dataDir_, error);
  }
}

void HeadlessGame::ResizeScreen(int width, int height) {
  engine_->screen().width = width;
  engine_->screen().height = height;
}

void HeadlessGame::RunFrames(int frames, double frameSeconds) {
  for (int i = 0; i < frames; ++i) {
    Input& input = engine_->input();
    input.BeginFrame();
    for (const KeyChange& change : pendingKeys_) input.SetKey(change.key, change.pressed);
    // Cleared at once, so with several frames the first alone gets the changes.
    pendingKeys_.clear();
    if (focusLost_) input.LoseFocus();
    focusLost_ = false;
    const Screen& screen = engine_->screen();
    mouse_.SetScreenSize(Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)});
    mouse_.SetWheelPinches(input.wheelPinches);
    mouse_.BeginFrame();
    input.SetWheelSteps(mouse_.TakeWheelSteps());
    touches_.Emit(input);
    engine_->RunFrame(frameSeconds);
  }
}

void HeadlessGame::RunSeconds(double seconds, double frameSeconds) {
  // Summed steps such as 0.025 can land just short of the end; the small tolerance avoids an extra
  // frame then.
  const double end = engine_->time().realtimeSinceStartup() + seconds - 1e-9;
  while (engine_->time().realtimeSinceStartup() < end) RunFrames(1, frameSeconds);
}

void HeadlessGame::TapKey(Key key) {
  PressKey(key);
  // Without a frame in between, press and release would reach the input in the same frame.
  RunFrames(1);
  ReleaseKey(key);
  RunFrames(1);
}

void HeadlessGame::Tap(Vec2 screenPoint, int fingerId) {
  TouchDown(fingerId, screenPoint);
  RunFrames(1);
  TouchUp(fingerId, screenPoint);
  RunFrames(1);
}

}  // namespace platform::headless
