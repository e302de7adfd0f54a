#pragma once
// A whole engine on the headless backend: a stepped clock, scripted touches
// and keys, recorded audio, system calls and native messages. Tests and tools
// build scenes on it and run frames; nothing sleeps and every time is exact.

#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/headless/headless_services.h"
#include "platform/mouse_fingers.h"
#include "platform/recording_log.h"
#include "platform/recording_native_layer.h"

namespace platform::headless {

class HeadlessGame {
 public:
  static constexpr double kFrameSeconds = 1.0 / 40.0;

  // An empty data folder makes a fresh temporary one, removed afterwards.
  // Without a native layer the game's outbound messages are only recorded
  // (native()), and without a log its lines (log()); a given one must outlive the game.
  explicit HeadlessGame(std::filesystem::path dataDir = {}, std::uint32_t seed = 1, NativeLayer* nativeLayer = nullptr,
                        Log* log = nullptr);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  Engine& engine() { return *engine_; }
  RecordingAudio& audio() { return audio_; }
  RecordingSystem& system() { return system_; }
  RecordingNativeLayer& native() { return native_; }
  RecordingLog& log() { return log_; }
  SeededRandom& random() { return random_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void RunFrames(int frames, double frameSeconds = kFrameSeconds);
  // Runs whole frames until at least `seconds` of real time have passed.
  void RunSeconds(double seconds, double frameSeconds = kFrameSeconds);

  // Scripted input, seen by the game from the next frame on.
  void TouchDown(int fingerId, Vec2 screenPoint) { touches_.Press(fingerId, screenPoint); }
  void TouchMove(int fingerId, Vec2 screenPoint) { touches_.Move(fingerId, screenPoint); }
  void TouchUp(int fingerId, Vec2 screenPoint) { touches_.Release(fingerId, screenPoint); }
  void PressKey(Key key) { pendingKeys_.push_back({key, true}); }
  void ReleaseKey(Key key) { pendingKeys_.push_back({key, false}); }
  // The mouse, turned into fingers as the window backend does.
  void MouseDown(MouseButton button, Vec2 screenPoint) { mouse_.Press(button, screenPoint); }
  void MouseMove(Vec2 screenPoint) { mouse_.Move(screenPoint); }
  void MouseUp(MouseButton button, Vec2 screenPoint) { mouse_.Release(button, screenPoint); }
  void MouseWheel(int steps) { mouse_.Wheel(steps); }
  // The window loses focus: the game sees it in the next frame.
  void LoseFocus() { focusLost_ = true; }
  // As a resized window: the screen's new size in pixels, seen from the next frame.
  void ResizeScreen(int width, int height);
  // Down, one frame, up, one frame.
  void TapKey(Key key);
  // A tap at a screen point: press, one frame, release, one frame.
  void Tap(Vec2 screenPoint, int fingerId = 0);

 private:
  struct KeyChange {
    Key key;
    bool pressed;
  };
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  RecordingAudio audio_;
  RecordingSystem system_;
  RecordingNativeLayer native_;
  RecordingLog log_;
  SeededRandom random_;
  TouchTracker touches_;
  MouseFingers mouse_{touches_};
  std::vector<KeyChange> pendingKeys_;
  bool focusLost_ = false;
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform::headless
