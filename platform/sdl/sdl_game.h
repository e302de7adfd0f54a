#pragma once
// A whole engine on the player's backend: an SDL2 window drawn with OpenGL,
// mouse, touch and keys as the engine's input, logic steps at the frame rate
// the game asks for and pictures at the display's. The input calls match HeadlessGame's, so scripted input
// drives both the same way.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input_script.h"
#include "platform/mouse_fingers.h"
#include "platform/recording_log.h"
#include "platform/recording_native_layer.h"
#include "platform/sdl/changed_area.h"
#include "platform/sdl/draw_counts.h"
#include "platform/sdl/foreground_tracker.h"
#include "platform/sdl/frame_meter.h"
#include "platform/sdl/frame_scissor.h"
#include "platform/sdl/kept_frame.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/step_clock.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_rasterizer.h"
#include "platform/sdl/transform_blend.h"

namespace platform::sdl {

class DebugOverlay;
class MultisampleTarget;
class SceneRenderer;
class UiRenderer;

struct RunOptions {
  // Run this many frames, then stop; 0 runs until the game quits or the window
  // closes. A counted run steps time by exactly one frame of the target rate
  // and does not wait between frames, so it is repeatable and measures speed.
  int frames = 0;
  std::filesystem::path screenshot;  // PNG of the last frame, when set (without `frames`: as the game ends)
  ScriptPlayer* script = nullptr;
};

struct RunReport {
  int frames = 0;                    // logic steps
  int framesDrawn = 0;               // of which drawn and presented
  double secondsToFirstFrame = 0.0;  // from the game's construction to the first swap
  double drawingSeconds = 0.0;       // from the first frame to the end, excluding the first
  bool screenshotSaved = false;
  DrawCounts scene;  // of the last frame: the 3D passes
  DrawCounts ui;     // and the UI, HUD included
};

class SdlGame {
 public:
  // Null, with `error` set, when there is no window or no OpenGL 3.3. Without
  // a native layer the game's outbound messages are only recorded, and
  // without a log its lines.
  static std::unique_ptr<SdlGame> Create(const Paths& paths, std::uint32_t seed, const WindowOptions& window,
                                         std::string& error, NativeLayer* native = nullptr, Log* log = nullptr);
  ~SdlGame();
  SdlGame(const SdlGame&) = delete;
  SdlGame& operator=(const SdlGame&) = delete;

  Engine& engine() { return *engine_; }
  const GlApi& gl() const { return window_->gl(); }
  // Runs frames until the options' count, the game's quit or the window's close.
  RunReport Run(const RunOptions& options);
  // The same loop a frame at a time, for a host that calls once per display frame
  // (a browser): RunFrame() is false once the loop is over, then EndRun() reports.
  void BeginRun(const RunOptions& options);
  bool RunFrame();
  RunReport EndRun();

  void TouchDown(int fingerId, Vec2 screenPoint) { touches_.Press(fingerId, screenPoint); }
  void TouchMove(int fingerId, Vec2 screenPoint) { touches_.Move(fingerId, screenPoint); }
  void TouchUp(int fingerId, Vec2 screenPoint) { touches_.Release(fingerId, screenPoint); }
  void PressKey(Key key) { pendingKeys_.push_back({key, true, std::nullopt}); }
  void ReleaseKey(Key key) { pendingKeys_.push_back({key, false, std::nullopt}); }
  // Queued as window-system events, so they take the player's mouse path:
  // window coordinates, button and wheel handling, the mouse's fingers.
  void MouseDown(MouseButton button, Vec2 screenPoint);
  void MouseMove(Vec2 screenPoint);
  void MouseUp(MouseButton button, Vec2 screenPoint);
  void MouseWheel(int steps);
  // F11 and Alt+Enter: the desktop's fullscreen and back, kept with the window's size when it remembers.
  void ToggleFullscreen();
  // The game's own switch (the options), the same way.
  void SetFullscreen(bool on);
  // Asks the window system for a window of this many drawable pixels; the
  // screen follows when the window has its new size.
  void ResizeScreen(int width, int height);

 private:
  struct KeyChange {
    Key key;
    bool pressed;
    std::optional<KeyModifiers> modifiers;  // the event's own; a test's presses have none
  };
  struct TouchFinger {
    long long sdlId;
    int fingerId;
  };
  // One run of the loop, kept between its frames.
  struct Loop {
    RunOptions options;
    RunReport report;
    StepClock stepClock;
    std::chrono::steady_clock::time_point last;
    std::chrono::steady_clock::time_point firstFrame;
    std::chrono::steady_clock::time_point previousStart;
    std::chrono::steady_clock::time_point frameStart;
    bool moving = true;
    bool presented = false;
    bool counted() const { return options.frames > 0; }
  };
  explicit SdlGame(std::uint32_t seed);
  void HandleEvents(bool& closed);
  void HandleEvent(const void* event, bool& closed);
  Vec2 WindowToScreen(float x, float y) const;
  void PushMouseButton(MouseButton button, Vec2 screenPoint, bool down);
  int FingerFor(long long sdlId, bool create);
  void ChooseSync(bool counted);
  // One logic step: this frame's input, then the engine's frame.
  void Step(double stepSeconds);
  void Pace(std::chrono::steady_clock::time_point frameStart, bool presented, double secondsToNextStep) const;
  void DrawFrame();
  // Logs why and draws straight into the window from now on.
  void DropMultisampling();
  // Whether the picture the frame would draw differs from the one shown; it
  // collects the 3D scene that DrawFrame then draws, and finds the part of the
  // window that changed when only the UI did.
  bool PictureChanged();
  // Binds the framebuffer the frame is drawn into; when only a part of the
  // picture changed, fills the window with the kept frame and limits the
  // scissor to that part. Whether the frame is multisampled.
  bool BeginFrame();
  // Keeps what the frame drew when the next may change only a part of it.
  void KeepFrame(bool multisampled);
  void ReportFrame(DebugWriter& out) const;
  // After a resize: the new size as a window, kept in the game's settings when it remembers.
  void KeepWindow();

  std::chrono::steady_clock::time_point created_;
  Loop loop_;
  std::unique_ptr<SdlWindow> window_;
  SpriteAtlas sprites_;
  std::unique_ptr<TextRasterizer> text_;  // null when no font is usable: labels show as bars
  std::unique_ptr<FontTextMeasure> textMeasure_;
  std::unique_ptr<FrameScissor> scissor_;
  std::unique_ptr<KeptFrame> kept_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<DebugOverlay> overlay_;
  std::unique_ptr<MultisampleTarget> multisample_;  // null: drawn straight into the window
  FrameMeter frameMeter_;
  TransformBlend before_;
  SwapSync sync_ = SwapSync::Off;
  bool syncFallbackLogged_ = false;
  bool backdropFallbackLogged_ = false;
  bool keptFallbackLogged_ = false;
  std::uint64_t shownPicture_ = 0;
  std::uint64_t shownScene_ = 0;
  std::vector<PieceStamp> shownStamps_;
  std::optional<PixelBox> changedArea_;  // none: the whole picture is drawn
  bool pictureLost_ = true;
  std::unique_ptr<SdlAudioDevice> audio_;  // made after SDL starts
  RecordingNativeLayer native_;
  RecordingLog log_;
  SdlSystemServices system_;
  SeededRandom random_;
  TouchTracker touches_;
  MouseFingers mouse_{touches_};
  std::vector<TouchFinger> touchFingers_;
  std::vector<KeyChange> pendingKeys_;
  bool focusLost_ = false;  // for the next step's input
  bool rememberWindow_ = false;
  WindowSize windowed_;  // the last size as a window, what leaving fullscreen returns to
  ForegroundTracker foreground_;
  std::unique_ptr<Engine> engine_;
  DebugRegistration frameLines_;
};

}  // namespace platform::sdl
