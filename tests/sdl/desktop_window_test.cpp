// The window as a desktop program's: F11 and Alt+Enter turn fullscreen on and
// off without the game seeing the keys, the change is kept in the game's
// settings when the window remembers (and not when its size is fixed), a kept
// fullscreen opens fullscreen, losing focus reaches the game for one step, and
// a key carries the modifiers of its own event.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/recording_log.h"
#include "platform/sdl/sdl_game.h"
#include "platform/system_services.h"
#include "platform/window_memory.h"
#include "tests/sdl/test_window.h"

namespace platform::sdl::testing {
namespace {

class DesktopWindowTest : public ::testing::Test {
 protected:
  void Open(const WindowOptions& options) {
    std::string error;
    game = OpenTestWindow(folder, 7, error, options);
    ASSERT_NE(game, nullptr) << error;
    Run(1);
  }
  void Run(int frames) {
    RunOptions run;
    run.frames = frames;
    game->Run(run);
  }
  void PushKey(SDL_Keycode key, Uint16 modifiers) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.key.type = type;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.key.keysym.sym = key;
      event.key.keysym.mod = modifiers;
      SDL_PushEvent(&event);
      Run(1);
    }
  }
  bool Fullscreen() {
    game->engine().debug().Collect();
    return game->engine().debug().Value("frame", "fullscreen") == "true";
  }
  WindowSize ScreenPoints() const {
    const Screen& screen = game->engine().screen();
    return WindowSize{screen.width, screen.height};
  }
  std::optional<WindowMemory> Kept() {
    RecordingLog quiet;
    return RecallWindow(game->engine().settings(), quiet);
  }
  void TearDown() override {
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brindleton-desktop-window-" + std::to_string(::getpid()));
  std::unique_ptr<SdlGame> game;
};

TEST_F(DesktopWindowTest, F11AndAltEnterTurnFullscreenOnAndOffAndTheStateIsKept) {
  WindowOptions options;
  options.remember = true;
  Open(options);
  ASSERT_FALSE(Fullscreen());
  PushKey(SDLK_F11, KMOD_NONE);
  EXPECT_TRUE(Fullscreen());
  EXPECT_EQ(Kept(), (WindowMemory{540, 960, true})) << "the size as a window, for leaving fullscreen";
  PushKey(SDLK_RETURN, KMOD_LALT);
  EXPECT_FALSE(Fullscreen());
  EXPECT_EQ(Kept(), (WindowMemory{540, 960, false}));
  EXPECT_EQ(ScreenPoints(), (WindowSize{540, 960})) << "back at its size as a window";
  EXPECT_FALSE(game->engine().input().GetKeyUp(platform::Key::Return));
  EXPECT_FALSE(game->engine().input().GetKey(platform::Key::Return)) << "Alt+Enter presses no button";
  PushKey(SDLK_KP_ENTER, KMOD_RALT);
  EXPECT_TRUE(Fullscreen());
}

// The options' switch asks the game's system services; the keys and the
// switch are one state, read back by the game and kept alike.
TEST_F(DesktopWindowTest, TheGamesFullscreenRequestIsTheKeysStateAndIsKept) {
  WindowOptions options;
  options.remember = true;
  Open(options);
  SystemServices& system = game->engine().system();
  ASSERT_FALSE(system.fullscreen());
  system.SetFullscreen(true);
  EXPECT_TRUE(system.fullscreen()) << "read back at once";
  Run(1);
  EXPECT_TRUE(Fullscreen());
  EXPECT_EQ(Kept(), (WindowMemory{540, 960, true}));
  PushKey(SDLK_F11, KMOD_NONE);
  EXPECT_FALSE(system.fullscreen()) << "the key's change reaches the game";
  system.SetFullscreen(false);
  Run(1);
  EXPECT_FALSE(Fullscreen()) << "asking for the state it has changes nothing";
  EXPECT_EQ(Kept(), (WindowMemory{540, 960, false}));
}

TEST_F(DesktopWindowTest, AFixedSizeTogglesButKeepsNothing) {
  Open(WindowOptions{});
  PushKey(SDLK_F11, KMOD_NONE);
  EXPECT_TRUE(Fullscreen());
  EXPECT_EQ(Kept(), std::nullopt);
}

TEST_F(DesktopWindowTest, AKeptFullscreenOpensFullscreenAndLeavesToTheKeptSize) {
  WindowOptions options;
  options.remember = true;
  options.fullscreen = true;
  options.width = 600;
  options.height = 700;
  Open(options);
  EXPECT_TRUE(Fullscreen());
  PushKey(SDLK_F11, KMOD_NONE);
  EXPECT_FALSE(Fullscreen());
  EXPECT_EQ(Kept(), (WindowMemory{600, 700, false}));
  EXPECT_EQ(ScreenPoints(), (WindowSize{600, 700}));
}

TEST_F(DesktopWindowTest, LosingFocusReachesTheGameForOneStep) {
  Open(WindowOptions{});
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&event);
  Run(1);
  EXPECT_TRUE(game->engine().input().focusLost());
  Run(1);
  EXPECT_FALSE(game->engine().input().focusLost());
}

TEST_F(DesktopWindowTest, AKeyCarriesTheModifiersOfItsOwnEvent) {
  Open(WindowOptions{});
  // One frame: r unshifted, then Shift down, then u with Shift, then Ctrl down.
  const auto push = [](Uint32 type, SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  };
  push(SDL_KEYDOWN, SDLK_r, KMOD_NONE);
  push(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT);
  push(SDL_KEYDOWN, SDLK_u, KMOD_LSHIFT);
  push(SDL_KEYDOWN, SDLK_RCTRL, KMOD_LSHIFT | KMOD_RCTRL);
  Run(1);
  const Input& input = game->engine().input();
  ASSERT_TRUE(input.GetKeyDown(Key::R));
  ASSERT_TRUE(input.GetKeyDown(Key::U));
  EXPECT_EQ(input.KeyDownModifiers(Key::R), (KeyModifiers{false, false}));
  EXPECT_EQ(input.KeyDownModifiers(Key::U), (KeyModifiers{true, false}));
  EXPECT_TRUE(input.GetKey(Key::Shift) && input.GetKey(Key::Ctrl));
}

}  // namespace
}  // namespace platform::sdl::testing
