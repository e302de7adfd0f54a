/*
 * Runs a game in an SDL window: it builds the window, renderers, audio and engine in the order
 * they depend on each other, then loops over frames until a count is reached, the game quits or
 * the window closes. SDL events, from the player or pushed by a script, become pending keys,
 * touches and mouse state, which Step hands to the engine before its logic runs. RunFrame takes
 * the steps that are due, then PictureChanged prepares and hashes the result, and DrawFrame runs
 * when it differs from what is shown. DrawFrame relies on that preparation and on changedArea_,
 * which lets it redraw just a part of the window over a kept copy.
 */
#include "platform/sdl/sdl_game.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

#include "platform/picture_folder.h"
#include "platform/sdl/beside_the_frame.h"
#include "platform/sdl/debug_overlay.h"
#include "platform/sdl/display_problem.h"
#include "platform/sdl/driver_allocations.h"
#include "platform/sdl/multisample_target.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_art.h"
#include "platform/sdl/ui_renderer.h"
#include "platform/window_memory.h"

namespace platform::sdl {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// Maps by keycode, the symbol the player's layout gives, not by the key's place on the keyboard.
// Left and right modifiers merge into one key, as do the two Enter keys; a key without an entry
// gives nullopt and HandleEvent drops it.
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_F1: return Key::F1;
    case SDLK_F2: return Key::F2;
    case SDLK_F3: return Key::F3;
    case SDLK_F4: return Key::F4;
    case SDLK_F5: return Key::F5;
    case SDLK_F12: return Key::F12;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_r: return Key::R;
    case SDLK_l: return Key::L;
    case SDLK_u: return Key::U;
    case SDLK_d: return Key::D;
    case SDLK_f: return Key::F;
    case SDLK_b: return Key::B;
    case SDLK_m: return Key::M;
    case SDLK_e: return Key::E;
    case SDLK_w: return Key::W;
    case SDLK_x: return Key::X;
    case SDLK_y: return Key::Y;
    case SDLK_z: return Key::Z;
    case SDLK_2: return Key::Digit2;
    case SDLK_3: return Key::Digit3;
    case SDLK_4: return Key::Digit4;
    case SDLK_5: return Key::Digit5;
    case SDLK_6: return Key::Digit6;
    case SDLK_7: return Key::Digit7;
    case SDLK_8: return Key::Digit8;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    default: return std::nullopt;
  }
}

// Window events without an entry give nullopt, at which HandleEvent stops: they touch neither the
// mouse, the pause state nor the focus.
std::optional<WindowChange> WindowChangeFromSdl(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowChange::Minimised;
    case SDL_WINDOWEVENT_HIDDEN: return WindowChange::Hidden;
    case SDL_WINDOWEVENT_RESTORED: return WindowChange::Restored;
    case SDL_WINDOWEVENT_SHOWN: return WindowChange::Shown;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowChange::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowChange::FocusLost;
    default: return std::nullopt;
  }
}

// KMOD_ALT covers both Alt keys. Enter without Alt is not matched, so it still reaches the game as
// Key::Return.
bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  return key.keysym.sym == SDLK_F11 ||
         ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

struct WindowPoint {
  Sint32 x;
  Sint32 y;
};

// The inverse of WindowToScreen, rounded to the window's whole points.
WindowPoint ScreenToWindow(Vec2 point, float pixelsPerPoint, int screenHeight) {
  // Undoes the scale and turns y over, since window points count down from the top and the screen
  // counts up from the bottom. With 2 pixels per point and a height of 1000, screen (300, 700)
  // becomes window (150, 150).
  return WindowPoint{static_cast<Sint32>(std::lround(point.x / pixelsPerPoint)),
                     static_cast<Sint32>(std::lround((static_cast<float>(screenHeight) - point.y) / pixelsPerPoint))};
}

// What the UI draws with that needs no window, made while the window opens.
struct StartUpArt {
  SpriteAtlas sprites;
  Picture atlasPicture;
  // May be null; Create then warns and the UI is built without text.
  std::unique_ptr<TextRasterizer> text;
};

// Finding the Latin font logs nothing: the log is the main thread's.
StartUpArt MakeStartUpArt(Log* log) {
  // May run on another thread while the window opens, so it makes no GL calls and works on a local
  // result that the future hands over.
  StartUpArt art;
  PaintSprites(art.sprites);
  art.atlasPicture = art.sprites.Pack();
  art.text = CreateTextRasterizer(log);
  return art;
}

}  // namespace

// The clock starts here, after Create has started SDL's video, so secondsToFirstFrame does not
// include that start.
SdlGame::SdlGame(std::uint32_t seed) : created_(Clock::now()), random_(seed) {}

// From the moment the SdlGame exists, an early return needs no clean-up of its own: the destructor
// drops whatever was made so far and quits SDL's subsystems. Before that, each failure path must
// leave SDL as it found it.
std::unique_ptr<SdlGame> SdlGame::Create(const Paths& paths, std::uint32_t seed, const WindowOptions& window,
                                         std::string& error, NativeLayer* native, Log* log) {
  const DriverAllocations loading;
  const DisplayEnvironment display = DisplayEnvironmentFromProcess();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    // SDL's message is read at once, before another SDL call can replace it. When the environment
    // explains the failure, that explanation leads and SDL's own text follows in brackets.
    const std::string sdlError = std::string("SDL: ") + SDL_GetError();
    const auto problem = NoDisplayProblem(display, "");
    error = problem ? *problem + " (" + sdlError + ")" : sdlError;
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL can start and still have picked a driver that shows nothing, so the environment is checked
  // again with the driver's name. No SdlGame exists yet, hence the explicit quit.
  if (const auto problem = NoDisplayProblem(display, driver != nullptr ? driver : "")) {
    error = *problem;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return nullptr;
  }
  std::unique_ptr<SdlGame> game(new SdlGame(seed));
  Log& gameLog = log != nullptr ? *log : game->log_;
  // Declared after `game` on purpose: on an early return the future is destroyed first, and the
  // future of an async launch waits for its thread, which may still hold a reference to the game's
  // own log. Deferred, the work runs inside get() instead.
  std::future<StartUpArt> art =
      std::async(kWorkBesideTheFrame ? std::launch::async : std::launch::deferred, MakeStartUpArt, &gameLog);
  game->window_ = SdlWindow::Open(window, error, gameLog);
  if (game->window_ == nullptr) return nullptr;
  game->rememberWindow_ = window.remember;
  // When the window reports no size as a window, the requested size stands in, so leaving
  // fullscreen has something to return to.
  game->windowed_ = game->window_->WindowedSize().value_or(WindowSize{window.width, window.height});
  // Made before the scene and UI renderers, which are both handed this one scissor; BeginFrame
  // limits it for the two of them together.
  game->scissor_ = std::make_unique<FrameScissor>(game->window_->gl());
  game->kept_ = std::make_unique<KeptFrame>(game->window_->gl());
  game->scene_ = std::make_unique<SceneRenderer>(game->window_->gl(), *game->scissor_);
  if (!game->scene_->valid()) {
    error = "3D shaders: " + game->scene_->error();
    return nullptr;
  }
  // Waits for the thread, or does the work here when it was deferred. get() empties the future, so
  // it can be called just once.
  StartUpArt made = art.get();
  // Moved into the game before the UiRenderer is made, because that is given the members and not
  // the locals, which end with this function.
  game->sprites_ = std::move(made.sprites);
  game->text_ = std::move(made.text);
  game->ui_ = std::make_unique<UiRenderer>(game->window_->gl(), *game->scissor_, game->sprites_, made.atlasPicture,
                                           game->text_.get(), PictureFolder(paths), gameLog);
  if (!game->ui_->valid()) {
    error = "UI shaders: " + game->ui_->error();
    return nullptr;
  }
  game->overlay_ = std::make_unique<DebugOverlay>(game->window_->gl(), game->text_.get());
  if (!game->overlay_->valid()) {
    error = "debug overlay shaders: " + game->overlay_->error();
    return nullptr;
  }
  // Needs no check like the renderers': without a sound card the device stays silent and its calls
  // still work.
  game->audio_ = std::make_unique<SdlAudioDevice>();
  game->engine_ =
      std::make_unique<Engine>(paths, EngineServices{*game->audio_, native != nullptr ? *native : game->native_,
                                                     game->system_, game->random_, gameLog});
  if (game->text_ != nullptr) {
    game->textMeasure_ = std::make_unique<FontTextMeasure>(*game->text_);
    game->engine_->SetTextMeasure(game->textMeasure_.get());
  } else {
    gameLog.Warning("text", "no Noto Sans font is installed: labels show as bars");
  }
  const auto* renderer = reinterpret_cast<const char*>(game->window_->gl().GetString(GL_RENDERER));
  // GetString may return null, which is passed on as an empty name rather than used to build a
  // string.
  const int samples = ChosenSamples(window.multisamples, renderer != nullptr ? renderer : "");
  if (samples > 1) {
    game->multisample_ = std::make_unique<MultisampleTarget>(game->window_->gl(), samples);
    // Zero samples means the driver gave no usable target. DropMultisampling logs through the
    // engine, so this has to come after engine_ is made.
    if (game->multisample_->samples() == 0) game->DropMultisampling();
  }
  int width = 0, height = 0;
  game->window_->DrawableSize(width, height);
  // Set before the first frame because WindowToScreen and ScreenToWindow need the height: a mouse
  // call made before Run would otherwise be turned over against the wrong one. RunFrame refreshes
  // both sizes.
  game->engine_->screen().width = width;
  game->engine_->screen().height = height;
  game->system_.ShowFullscreen(game->window_->fullscreen());
  // The raw pointer stays good because the game lives on the heap and cannot be copied; the
  // destructor clears this registration before anything ReportFrame reads.
  game->frameLines_ =
      game->engine_->debug().Register("frame", [raw = game.get()](DebugWriter& out) { raw->ReportFrame(out); });
  return game;
}

// Order matters: the debug lines go first as they read the renderers, GL objects go before the
// window that owns their context, and the window before SDL's video. It also runs on a half-built
// game, where resetting a null pointer does nothing.
SdlGame::~SdlGame() {
  // The engine's objects go before the GL objects that draw them.
  frameLines_ = {};
  engine_.reset();
  audio_.reset();
  overlay_.reset();
  multisample_.reset();
  ui_.reset();
  text_.reset();
  scene_.reset();
  kept_.reset();
  scissor_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

Vec2 SdlGame::WindowToScreen(float x, float y) const {
  const float scale = window_->PixelsPerPoint();
  // With 1.5 pixels per point and a height of 900, window point (100, 200) becomes screen (150,
  // 600).
  return Vec2{x * scale, static_cast<float>(engine_->screen().height) - y * scale};
}

void SdlGame::PushMouseButton(MouseButton button, Vec2 screenPoint, bool down) {
  const WindowPoint at = ScreenToWindow(screenPoint, window_->PixelsPerPoint(), engine_->screen().height);
  // Zeroed, so `which` is 0 and not SDL_TOUCH_MOUSEID; HandleEvent would otherwise discard the
  // event as an echo of a touch.
  SDL_Event event{};
  event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = window_->id();
  event.button.button = static_cast<Uint8>(button == MouseButton::Left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = at.x;
  event.button.y = at.y;
  // SDL copies the event into its queue, so the local may end here. It takes effect when
  // HandleEvents next polls.
  SDL_PushEvent(&event);
}

void SdlGame::MouseDown(MouseButton button, Vec2 screenPoint) { PushMouseButton(button, screenPoint, true); }
void SdlGame::MouseUp(MouseButton button, Vec2 screenPoint) { PushMouseButton(button, screenPoint, false); }

void SdlGame::MouseMove(Vec2 screenPoint) {
  const WindowPoint at = ScreenToWindow(screenPoint, window_->PixelsPerPoint(), engine_->screen().height);
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.windowID = window_->id();
  event.motion.x = at.x;
  event.motion.y = at.y;
  SDL_PushEvent(&event);
}

void SdlGame::MouseWheel(int steps) {
  SDL_Event event{};
  event.wheel.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = window_->id();
  event.wheel.y = steps;
  // With the normal direction HandleEvent passes the steps on with their sign unchanged.
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

void SdlGame::ResizeScreen(int width, int height) {
  const float scale = window_->PixelsPerPoint();
  // SDL sizes windows in points, not pixels: at a scale of 2, a width of 1600 pixels asks for 800
  // points.
  SDL_SetWindowSize(window_->handle(), static_cast<int>(std::lround(static_cast<float>(width) / scale)),
                    static_cast<int>(std::lround(static_cast<float>(height) / scale)));
}

// Gives SDL's finger ids, which can be any number, small ids for the engine: the lowest one free.
// With 0 and 1 down, lifting 0 makes the next new finger 0 again. Returns -1 for an unknown finger
// unless `create` is set.
int SdlGame::FingerFor(long long sdlId, bool create) {
  for (const TouchFinger& finger : touchFingers_) {
    if (finger.sdlId == sdlId) return finger.fingerId;
  }
  if (!create) return -1;
  int id = 0;
  while (std::any_of(touchFingers_.begin(), touchFingers_.end(),
                     [id](const TouchFinger& f) { return f.fingerId == id; })) {
    ++id;
  }
  touchFingers_.push_back({sdlId, id});
  return id;
}

// Takes the event as a void pointer so that the class declaration need not name SDL's type.
// `closed` is only ever set to true here, so a later event cannot undo a quit.
void SdlGame::HandleEvent(const void* raw, bool& closed) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  const Screen& screen = engine_->screen();
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT: {
      // The window system may have lost what the window showed.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Makes PictureChanged report a change even if the hashes match, as an unchanged picture
        // would otherwise never be drawn again.
        pictureLost_ = true;
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) KeepWindow();
      const std::optional<WindowChange> change = WindowChangeFromSdl(event.window.event);
      if (!change) break;
      // Kept for the next Step, since input changes are applied there and not while events are
      // read; a frame may pass without a step.
      if (change == WindowChange::FocusLost) focusLost_ = true;
      if (change == WindowChange::FocusLost || change == WindowChange::Minimised || change == WindowChange::Hidden) {
        // The release of a held button may go to another window, so a press in progress is given
        // up here instead of staying down.
        mouse_.Cancel();
      }
      // No value means there is nothing to announce, so the game and the sound are told of a pause
      // or resume together and not at each focus or visibility event.
      if (const std::optional<bool> paused = foreground_.Apply(*change)) {
        engine_->native().OnApplicationPause(*paused);
        audio_->SetPaused(*paused);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // real touches arrive as finger events
      const Vec2 point = WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
      const MouseButton button = event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
      event.type == SDL_MOUSEBUTTONDOWN ? mouse_.Press(button, point) : mouse_.Release(button, point);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        mouse_.Move(WindowToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEWHEEL:
      // A flipped wheel (natural scrolling) reports the opposite sign; negating it gives one
      // meaning for both: -1 flipped counts as 1.
      mouse_.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives fingers as fractions of the window from its top left. On an 800 by 600 screen,
      // (0.25, 0.25) becomes (200, 450).
      const Vec2 point{event.tfinger.x * static_cast<float>(screen.width),
                       (1.0f - event.tfinger.y) * static_cast<float>(screen.height)};
      // Only a press may add a finger. A move or lift of one never seen going down gets -1 and is
      // ignored.
      const int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) break;
      if (event.type == SDL_FINGERDOWN) {
        touches_.Press(finger, point);
      } else if (event.type == SDL_FINGERMOTION) {
        touches_.Move(finger, point);
      } else {
        touches_.Release(finger, point);
        // Forgotten after the release has used its id, which frees that id for the next finger.
        std::erase_if(touchFingers_, [&](const TouchFinger& f) { return f.sdlId == event.tfinger.fingerId; });
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat of a held key is not a new press.
      if (event.key.repeat != 0) break;
      // The window's own keys: the game does not see them (Alt+Enter presses no button).
      if (IsFullscreenKey(event.key)) {
        if (event.type == SDL_KEYDOWN) ToggleFullscreen();
        break;
      }
      if (const auto key = KeyFromSdl(event.key.keysym.sym)) {
        // Read with the key: a modifier pressed a moment later must not change it.
        const KeyModifiers modifiers{(event.key.keysym.mod & KMOD_SHIFT) != 0, (event.key.keysym.mod & KMOD_CTRL) != 0};
        // Queued rather than applied, so a key pressed in a frame with no logic step is not lost:
        // it waits for the next Step.
        pendingKeys_.push_back({*key, event.type == SDL_KEYDOWN, modifiers});
      }
      break;
    default: break;
  }
}

void SdlGame::ToggleFullscreen() {
  const bool on = !window_->fullscreen();
  // Read before the switch: while the window system changes it, the size is neither one.
  if (const std::optional<WindowSize> size = window_->WindowedSize()) windowed_ = *size;
  std::string error;
  // On failure nothing below runs, so the shown state and the remembered settings still match the
  // real window.
  if (!window_->SetFullscreen(on, windowed_, error)) {
    engine_->log().Warning("window", std::string(on ? "cannot go fullscreen (" : "cannot leave fullscreen (") + error +
                                         "): the window stays as it is");
    return;
  }
  pictureLost_ = true;
  system_.ShowFullscreen(on);
  // The size stored is the windowed one even when going fullscreen, so a later return to a window
  // has its size.
  if (rememberWindow_) RememberWindow(engine_->settings(), WindowMemory{windowed_.width, windowed_.height, on});
}

void SdlGame::SetFullscreen(bool on) {
  // Asking for the state the window is already in must do nothing, as a toggle would leave it.
  if (on != window_->fullscreen()) ToggleFullscreen();
}

void SdlGame::KeepWindow() {
  const std::optional<WindowSize> size = window_->WindowedSize();
  // No size as a window, or the same one as before, means nothing to store; this also spares the
  // settings a write when a size event changes nothing.
  if (!size || *size == windowed_) return;
  windowed_ = *size;
  if (rememberWindow_) RememberWindow(engine_->settings(), WindowMemory{windowed_.width, windowed_.height, false});
}

// First drains the queue, then, in the background, blocks on one event at a time until the window
// returns or is closed. A failed wait also ends the loop. The call can therefore last as long as
// the window is minimised, which RunFrame measures.
void SdlGame::HandleEvents(bool& closed) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(&event, closed);
  // A minimised window draws nothing: sleep until something happens to it.
  while (foreground_.inBackground() && !closed && SDL_WaitEvent(&event) != 0) HandleEvent(&event, closed);
}

bool SdlGame::BeginFrame() {
  const Screen& screen = engine_->screen();
  const bool multisampled = multisample_ != nullptr && multisample_->Bind(screen.width, screen.height);
  // A target that cannot be bound is dropped for good, and this same frame is drawn straight into
  // the window.
  if (multisample_ != nullptr && !multisampled) DropMultisampling();
  // Drawing a part needs all three: no multisampling, a known changed area and a kept copy that is
  // current. Otherwise the whole picture is drawn.
  const bool part = !multisampled && changedArea_ && kept_->current();
  // After a swap the back buffer's content is undefined, so the unchanged rest must be put back
  // before the part is drawn over it.
  if (part) kept_->CopyToWindow();
  scissor_->Limit(part ? changedArea_ : std::nullopt);
  return multisampled;
}

// Over a still scene the next frame may change only a part: keep this one,
// the part it drew when the rest is kept already.
void SdlGame::KeepFrame(bool multisampled) {
  // Lifted first so that neither the copy nor the overlay drawn later is cut to the changed part.
  scissor_->Limit(std::nullopt);
  // While the scene moves, no copy is made and the old one is marked stale. The first UI change
  // over a still scene is thus drawn whole and kept whole; from the second on, just the changed
  // part is drawn and kept.
  if (multisampled || !changedArea_) {
    kept_->MarkStale();
    return;
  }
  const Screen& screen = engine_->screen();
  if (!kept_->Keep(screen.width, screen.height, kept_->current() ? changedArea_ : std::nullopt) &&
      !keptFallbackLogged_) {
    keptFallbackLogged_ = true;
    engine_->log().Warning("window", "the driver cannot keep a copy of the frame: every frame is drawn whole");
  }
}

// Draws the scene that PictureChanged last prepared, in layers from back to front: backdrop,
// scene, UI, UI again, scene again, overlay. The two flagged passes of the UI and of the scene are
// not interchangeable, as later ones cover earlier ones.
void SdlGame::DrawFrame() {
  const DriverAllocations drawing;
  const GlApi& gl = window_->gl();
  const Screen& screen = engine_->screen();
  const bool multisampled = BeginFrame();
  gl.Viewport(0, 0, screen.width, screen.height);
  // No picture copies into multisampled pixels: there the backdrop is shaded.
  const bool filled = !multisampled && scene_->CopyBackdrop(screen.width, screen.height);
  if (scene_->backdropCopyFailed() && !backdropFallbackLogged_) {
    backdropFallbackLogged_ = true;
    engine_->log().Warning("window", "the driver cannot copy the backdrop picture: it is shaded every frame instead");
  }
  gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  // When the backdrop was copied in, the colour must stay and just the depth is cleared. The
  // scissor set by BeginFrame also bounds a clear, so the kept rest of the window survives.
  gl.Clear(filled ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_->Draw(screen.width, screen.height, false);
  ui_->Draw(*engine_, screen.width, screen.height, true);
  // The UI is smooth as drawn: only the scene under it is multisampled.
  if (multisampled) multisample_->Resolve();
  ui_->Draw(*engine_, screen.width, screen.height, false);
  scene_->Draw(screen.width, screen.height, true);
  // Before the overlay is drawn, so the kept copy does not contain debug lines.
  KeepFrame(multisampled);
  DebugInfo& debug = engine_->debug();
  // For the next frame's lines: a long page ends where the window does.
  debug.SetLineRoom(overlay_->LineRoom(screen.width, screen.height, debug.pageHeadings()));
  if (debug.shown()) overlay_->Draw(debug, engine_->time().realtimeSinceStartup(), screen.width, screen.height);
}

void SdlGame::DropMultisampling() {
  engine_->log().Warning(
      "window", "no multisampling (" + multisample_->problem() + "): the 3D scene's edges are drawn unsmoothed");
  // The warning above reads problem() from the target, so the reset comes last. From here a null
  // multisample_ makes BeginFrame take the plain path.
  multisample_.reset();
}

// Call it once a frame, and draw when it returns true: it records the new picture as the shown
// one, so a second call would find no change.
bool SdlGame::PictureChanged() {
  FrameHash sceneHash;
  const Screen& screen = engine_->screen();
  scene_->Prepare(*engine_);
  scene_->Hash(screen.width, screen.height, sceneHash);
  // The copy goes on to take in the UI while sceneHash stays the scene alone, which tells a change
  // in the UI from one in the scene.
  FrameHash hash = sceneHash;
  ui_->Hash(*engine_, screen.width, screen.height, hash);
  // Over a still scene only the UI's changed pieces need drawing again; the overlay is drawn whole.
  changedArea_.reset();
  // shownScene_ and shownStamps_ still describe the previous picture here; they are replaced just
  // after the comparison.
  if (sceneHash.value() == shownScene_ && !engine_->debug().shown()) {
    changedArea_ = ChangedArea(shownStamps_, ui_->stamps());
  }
  shownScene_ = sceneHash.value();
  shownStamps_ = ui_->stamps();
  // A visible debug page counts as a change in itself, since its lines are not part of the hash.
  const bool changed = pictureLost_ || hash.value() != shownPicture_ || engine_->debug().shown();
  shownPicture_ = hash.value();
  pictureLost_ = false;
  return changed;
}

void SdlGame::ReportFrame(DebugWriter& out) const {
  out.Line("frames drawn/s", frameMeter_.framesPerSecond(), 1);
  out.Line("logic steps/s", engine_->screen().targetFrameRate);
  out.Line("fullscreen", window_->fullscreen());
  // At 50 frames a second this gives 20 ms; with no rate measured yet it gives 0 instead of
  // dividing by zero.
  out.Line("frame ms", frameMeter_.framesPerSecond() > 0.0 ? 1000.0 / frameMeter_.framesPerSecond() : 0.0, 1);
  out.Line("busy ms", frameMeter_.busyMilliseconds(), 1);
  out.Line("draw calls 3D", scene_->countsLastFrame().calls);
  out.Line("draw calls UI", ui_->countsLastFrame().calls);
  out.Line("triangles", scene_->countsLastFrame().triangles + ui_->countsLastFrame().triangles);
}

void SdlGame::ChooseSync(bool counted) {
  // A counted run steps and presents as fast as it can, to repeat exactly and to measure.
  sync_ = window_->SetSync(!counted);
  if (!counted && sync_ == SwapSync::Off && !syncFallbackLogged_) {
    syncFallbackLogged_ = true;
    engine_->log().Warning("window", "no vertical sync from the driver: frames are paced by the clock at " +
                                         std::to_string(window_->RefreshHertz()) + " Hz and may tear");
  }
}

// The order is fixed: the input frame opens, queued keys, focus and mouse go in, the touches are
// emitted, and then the engine runs and sees it all. When several steps fall in one frame, the
// first takes the whole key queue.
void SdlGame::Step(double stepSeconds) {
  Input& input = engine_->input();
  input.BeginFrame();
  for (const KeyChange& change : pendingKeys_) {
    // Keys from the window carry the modifiers read with the event; those from PressKey and
    // ReleaseKey have none, so the input is told just the key.
    change.modifiers ? input.SetKey(change.key, change.pressed, *change.modifiers)
                     : input.SetKey(change.key, change.pressed);
  }
  pendingKeys_.clear();
  // After the queued keys, so that a press queued before the focus went is covered by the loss
  // too.
  if (focusLost_) input.LoseFocus();
  focusLost_ = false;
  mouse_.SetWheelPinches(input.wheelPinches);
  // Before touches_.Emit, because mouse_ is built on touches_ and its fingers travel to the engine
  // through it.
  mouse_.BeginFrame();
  input.SetWheelSteps(mouse_.TakeWheelSteps());
  touches_.Emit(input);
  audio_->StartMadeClips();
  engine_->RunFrame(stepSeconds);
  // Taken after the engine ran, so a switch the game asked for in this step happens now and not a
  // step later.
  if (const std::optional<bool> fullscreen = system_.TakeFullscreenRequest()) SetFullscreen(*fullscreen);
}

RunReport SdlGame::Run(const RunOptions& options) {
  BeginRun(options);
  while (RunFrame()) {
    // A counted run is not paced, and the frame that ends the loop is not waited for.
    if (!loop_.counted()) Pace(loop_.frameStart, loop_.presented, loop_.stepClock.secondsToNextStep());
  }
  return EndRun();
}

void SdlGame::BeginRun(const RunOptions& options) {
  // Starts from a fresh Loop, so counts, step clock and first-frame time do not carry over from an
  // earlier run. The script in the options is a plain pointer and must outlive the run.
  loop_ = Loop{};
  loop_.options = options;
  ChooseSync(loop_.counted());
  before_.Clear();
  loop_.last = Clock::now();
  loop_.previousStart = loop_.last;
}

// Free runs step the logic at the game's rate and present at the display's,
// drawing moving objects between their last two steps.
bool SdlGame::RunFrame() {
  Loop& loop = loop_;
  RunReport& report = loop.report;
  const bool counted = loop.counted();
  // Checked at the start, so a quit requested during a step still lets that frame finish and be
  // shown.
  if (engine_->quitRequested() || system_.quitRequested()) return false;
  // Scripted mouse events join the window's queue: due before this frame's events are read.
  if (loop.options.script != nullptr) {
    for (const ScriptEvent& event : loop.options.script->TakeDue(engine_->time().realtimeSinceStartup())) {
      ApplyScriptEvent(event, *this);
    }
  }
  const Clock::time_point wasMinimisedBefore = Clock::now();
  bool closed = false;
  HandleEvents(closed);
  if (closed) return false;
  // Without this, ten seconds minimised would be handed to the step clock as ten seconds of play
  // to catch up on.
  if (SecondsBetween(wasMinimisedBefore, Clock::now()) > 0.25) {  // time asleep is not game time
    loop.last = Clock::now();
    loop.stepClock.Reset();
  }

  int width = 0, height = 0;
  window_->DrawableSize(width, height);
  Screen& screen = engine_->screen();
  // A window can report a size of 0; at least 1 keeps the screen from being empty for the code
  // that works with its size.
  screen.width = std::max(width, 1);
  screen.height = std::max(height, 1);
  mouse_.SetScreenSize(Vec2{static_cast<float>(screen.width), static_cast<float>(screen.height)});
  // A rate of 50 gives steps of 0.02 s; a rate of 0 or below counts as 1, which avoids a division
  // by zero.
  const double stepSeconds = 1.0 / std::max(screen.targetFrameRate, 1);

  const Clock::time_point now = Clock::now();
  loop.frameStart = now;
  // In a free run this may be 0, when the display is faster than the logic: the frame then just
  // blends further towards the last step.
  int due = counted ? 1 : loop.stepClock.Advance(SecondsBetween(loop.last, now), stepSeconds);
  loop.last = now;
  if (report.frames == 0) due = std::max(due, 1);  // the first picture is the scene as built
  for (int step = 0; step < due; ++step) {
    // After a still picture nothing is remembered (that costs the idle game a walk over every
    // object a step): the first step of a new movement is drawn as it is.
    if (!counted && loop.moving) {
      // Called before each step, so after the loop before_ holds the state ahead of the last step,
      // the one to blend from.
      before_.Remember(*engine_);
    } else {
      before_.Clear();
    }
    Step(stepSeconds);
    ++report.frames;
  }
  // Set before PictureChanged, which prepares and hashes the picture with it. A counted run gets
  // null and shows objects exactly where the step left them.
  scene_->SetBlend(counted ? nullptr : &before_, loop.stepClock.blend());
  ui_->SetBlend(counted ? nullptr : &before_, loop.stepClock.blend());
  const bool lastFrame = counted && report.frames >= loop.options.frames;
  const bool screenshot = lastFrame && !loop.options.screenshot.empty();
  const bool firstPicture = report.framesDrawn == 0;
  // A picture like the one shown is neither drawn nor presented; the logic still steps.
  loop.moving = PictureChanged();
  // Kept apart from `moving`: a screenshot or the first picture is drawn even if nothing changed,
  // and that alone must not start the remembering of steps.
  loop.presented = loop.moving || screenshot || firstPicture;
  if (loop.presented) {
    DrawFrame();
    // Measured before the swap, so a wait for vertical sync inside it does not count as busy time.
    frameMeter_.Add(SecondsBetween(loop.previousStart, now), SecondsBetween(now, Clock::now()));
    loop.previousStart = now;
    ++report.framesDrawn;
    // Read before the swap, after which the back buffer's content is undefined.
    if (screenshot) report.screenshotSaved = SavePng(window_->ReadPixels(), loop.options.screenshot);
    window_->Swap();
  }
  if (firstPicture) {
    // Waits until the GL work is done, so the time to the first frame includes the drawing and not
    // just the issuing of commands.
    window_->gl().Finish();
    loop.firstFrame = Clock::now();
    report.secondsToFirstFrame = SecondsBetween(created_, loop.firstFrame);
  }
  return !lastFrame;
}

RunReport SdlGame::EndRun() {
  RunReport& report = loop_.report;
  // Lets queued GL work end first, so drawingSeconds measures finished frames.
  window_->gl().Finish();
  scene_->SetBlend(nullptr, 1.0f);
  ui_->SetBlend(nullptr, 1.0f);
  // A run until the game ends keeps its last picture: drawn again, as it was when the window closed.
  if (!loop_.counted() && !loop_.options.screenshot.empty()) {
    DrawFrame();
    // Read from the back buffer without a swap: the window itself does not show this extra
    // drawing.
    report.screenshotSaved = SavePng(window_->ReadPixels(), loop_.options.screenshot);
  }
  report.scene = scene_->countsLastFrame();
  report.ui = ui_->countsLastFrame();
  // With a single step there is nothing after the first frame to time, and the value stays 0.
  if (report.frames > 1) report.drawingSeconds = SecondsBetween(loop_.firstFrame, Clock::now());
  return report;
}

// A still picture waits for the next logic step. A presented one waits for the
// next refresh: in the swap under vertical sync (the short wait only keeps a
// driver that ignores it from spinning), else here.
void SdlGame::Pace(Clock::time_point frameStart, bool presented, double secondsToNextStep) const {
  const double refresh = 1.0 / static_cast<double>(window_->RefreshHertz());
  // At 60 Hz a presented frame waits 16.7 ms without vertical sync and 8.3 ms with it, where the
  // swap does the rest. A still one waits for the next step, however long that is.
  const double wait = !presented ? secondsToNextStep : sync_ == SwapSync::Off ? refresh : 0.5 * refresh;
  // Counted from the frame's start, so work already done is part of the wait: after 5 ms of
  // drawing, a 16.7 ms wait sleeps 11.7 ms. A moment already past returns at once.
  std::this_thread::sleep_until(frameStart +
                                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(wait)));
}

}  // namespace platform::sdl
