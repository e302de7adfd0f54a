// Starts the game: in a window (SDL2 + OpenGL), or with --headless on the
// headless backend. Both run the same scenes and game code.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "app/command_line.h"
#include "data/shipped_data.h"
#include "native/desktop_native_layer.h"
#include "platform/asset_folder.h"
#include "platform/curl/curl_http_client.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/headless/headless_game.h"
#include "platform/input_script.h"
#include "platform/object_tree.h"
#include "platform/program_log.h"
#include "platform/recording_log.h"
#include "platform/settings.h"
#include "platform/window_memory.h"
#include "scenes/play_launcher.h"
#include "text/text_catalogues.h"

#if BRINDLETON_HAS_SDL
#include "platform/sdl/sdl_game.h"
#include "platform/sdl/startup_error.h"
#include "tools/icon/app_icon.h"
#endif

namespace {

constexpr double kHeadlessDefaultSeconds = 2.0;
// Samples per pixel for smooth 3D edges: 0 off, 4 smooth; unset, the renderer's choice.
constexpr const char* kMultisamplesKey = "multisamples";
#if BRINDLETON_HAS_SDL
// The window's icon, in window-system pixels; the system scales it for its task bar and switcher.
constexpr int kWindowIconSide = 64;
#endif

// A terminated headless run ends its loop like a finished one, so the game is kept.
// (In the window, SDL turns SIGTERM and SIGINT into a window close.)
volatile std::sig_atomic_t gTerminated = 0;
extern "C" void OnTerminate(int /*signal*/) { gTerminated = 1; }

// For tools and CI that check what a run left: the debug overlay's state page, whole, once.
void PrintState(platform::Engine& engine) {
  engine.debug().SetPage(0);
  engine.debug().SetLineRoom(platform::DebugInfo::kNoLimit);
  engine.debug().Collect();
  for (const platform::DebugLine& line : engine.debug().lines()) {
    if (line.heading) {
      std::printf("[%s]\n", line.key.c_str());
    } else {
      std::printf("%s: %s\n", line.key.c_str(), line.value.c_str());
    }
  }
}

// The scene's objects as the overlay's objects page shows them, whole.
void PrintTree(platform::Engine& engine) {
  std::printf("[objects: %.*s]\n", static_cast<int>(platform::ObjectTree::kLegend.size()),
              platform::ObjectTree::kLegend.data());
  platform::ObjectTree tree;
  tree.Write(engine, [](std::string_view name, std::string_view state) {
    std::printf("%.*s  %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(state.size()),
                state.data());
  });
}

void PrintAfterRun(platform::Engine& engine, const game::AppOptions& options) {
  if (options.printState) PrintState(engine);
  if (options.printTree) PrintTree(engine);
}

platform::AssetFolderSearch FindShippedData(platform::Log& log) {
  const auto candidates = platform::AssetFolderCandidates(platform::ProgramAssetFolderPlaces());
  return platform::FindAssetFolder(candidates, game::ShippedDataProblem, log);
}

// Earlier versions kept everything in the data folder: the settings and the log
// move to their own folders once, and their old places are left empty.
std::vector<std::string> MoveFromTheDataFolder(const platform::Paths& paths) {
  std::vector<std::string> moves;
  if (paths.oneFolder()) return moves;
  const std::pair<std::string, const std::filesystem::path*> files[] = {
      {platform::kSettingsFileName, &paths.configDir},
      {game::desktop_settings::kFileName, &paths.configDir},
      {platform::ProgramLog::kFileName, &paths.stateDir},
      {std::string(platform::ProgramLog::kFileName) + ".1", &paths.stateDir},
  };
  for (const auto& [name, folder] : files) {
    if (auto move = platform::MoveFileOnce(paths.dataDir / name, *folder / name)) moves.push_back(std::move(*move));
  }
  return moves;
}

#if BRINDLETON_HAS_SDL
// The player's words: the box comes before any language is known, and names no folder.
constexpr const char* kAlreadyRunning =
    "Brindleton is already running. Switch to the game that is open, or close it and start Brindleton again.";

// Only a player's start shows a box: one would stall a counted or scripted run until someone closed it.
bool IsPlayersStart(const game::AppOptions& options) {
  return !options.headless && options.frames == 0 && options.script.empty();
}
#endif

void StartGame(platform::Engine& engine, platform::HttpClient& http, const game::AppOptions& options) {
  engine.SetHttpClient(&http);
  if (options.play) {
    game::LaunchGame(engine, *options.play);
  } else {
    game::LaunchMenu(engine);
  }
}

// The stand-in for a phone's native services, the same for the window and
// headless, with its own settings file; its identifier must not repeat with
// the game's seed.
struct DesktopNative {
  DesktopNative(const platform::Paths& paths, platform::Log& log)
      : settings(paths.configDir / game::desktop_settings::kFileName, log),
        random(std::random_device{}()),
        layer(settings, paths, random, log, game::LocaleEnvironment::FromProcess()) {}
  platform::Settings settings;
  platform::SeededRandom random;
  game::DesktopNativeLayer layer;
  // The game's HTTP GET (the cross-promotion catalogue); outlives the engine.
  platform::CurlHttpClient http;
};

int RunHeadless(const game::AppOptions& options, const platform::Paths& paths, platform::ScriptPlayer* script,
                platform::Log& log) {
  DesktopNative native(paths, log);
  platform::headless::HeadlessGame game(paths.dataDir, options.seed, &native.layer, &log);
  // A run that cannot save is a failed run for the tools that start one; the engine has said why.
  if (!game.engine().dataFolderWritable()) return 1;
  StartGame(game.engine(), native.http, options);
  const int frames = options.frames > 0
                         ? options.frames
                         : static_cast<int>(kHeadlessDefaultSeconds / platform::headless::HeadlessGame::kFrameSeconds);
  std::signal(SIGTERM, OnTerminate);
  std::signal(SIGINT, OnTerminate);
  for (int frame = 0; frame < frames && !game.engine().quitRequested() && gTerminated == 0; ++frame) {
    if (script != nullptr) {
      for (const platform::ScriptEvent& event : script->TakeDue(game.engine().time().realtimeSinceStartup())) {
        platform::ApplyScriptEvent(event, game);
      }
    }
    game.RunFrames(1);
  }
  game.engine().ApplicationQuit();
  std::printf("brindleton: ran %ld frames (%.2f s) headless\n", game.engine().time().frameCount(),
              game.engine().time().realtimeSinceStartup());
  PrintAfterRun(game.engine(), options);
  return game.engine().saveFailed() ? 1 : 0;
}

#if BRINDLETON_HAS_SDL
int RunWindow(const game::AppOptions& options, const platform::Paths& paths, platform::ScriptPlayer* script,
              platform::Log& log) {
  platform::sdl::WindowOptions window;
  window.icon = tools::PaintAppIcon(kWindowIconSide);
  const char* fixedSize = std::getenv("BRINDLETON_WINDOW");
  const auto parsed = fixedSize != nullptr ? game::ParseWindowSize(fixedSize) : std::nullopt;
  if (fixedSize != nullptr && !parsed) {
    log.Warning("window", std::string("BRINDLETON_WINDOW=") + fixedSize +
                              " is no WIDTHxHEIGHT; the window opens as the player left it");
  }
  if (parsed) {
    // A measurement at a fixed size: neither fitted to the display nor kept for the player.
    std::tie(window.width, window.height) = *parsed;
  } else {
    window.fitDisplay = true;
    window.remember = true;
    // Read before the engine keeps the file; only the engine writes it.
    const platform::Settings kept(paths.configDir / platform::kSettingsFileName, log);
    if (const auto memory = platform::RecallWindow(kept, log)) {
      window.width = memory->width;
      window.height = memory->height;
      window.fullscreen = memory->fullscreen;
    }
  }
  DesktopNative native(paths, log);
  window.multisamples = native.settings.GetInt(kMultisamplesKey, window.multisamples);
  std::string error;
  // Without a writable data folder the player still plays, and the in-game notice says progress is not saved.
  auto game = platform::sdl::SdlGame::Create(paths, options.seed, window, error, &native.layer, &log);
  if (game == nullptr) {
    std::fprintf(stderr, "brindleton: %s\n", error.c_str());
    return 1;
  }
  StartGame(game->engine(), native.http, options);
  platform::sdl::RunOptions run;
  run.frames = options.frames;
  run.screenshot = options.screenshot;
  run.script = script;
  const platform::sdl::RunReport report = game->Run(run);
  game->engine().ApplicationQuit();
  PrintAfterRun(game->engine(), options);
  if (options.frames > 0) {
    const double fps =
        report.frames > 1 && report.drawingSeconds > 0.0 ? (report.frames - 1) / report.drawingSeconds : 0.0;
    std::printf(
        "brindleton: %d frames (%d drawn) at %dx%d, first frame after %.0f ms, then %.1f frames per second; last "
        "frame: "
        "3D %d draw calls %ld triangles, UI %d draw calls %ld triangles\n",
        report.frames, report.framesDrawn, game->engine().screen().width, game->engine().screen().height,
        report.secondsToFirstFrame * 1000.0, fps, report.scene.calls, report.scene.triangles, report.ui.calls,
        report.ui.triangles);
  }
  if (!options.screenshot.empty() && !report.screenshotSaved) {
    std::fprintf(stderr, "brindleton: could not write %s\n", options.screenshot.string().c_str());
    return 1;
  }
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::string error;
  auto parsed = game::ParseAppOptions(arguments, error);
  if (!parsed) {
    std::fprintf(stderr, "brindleton: %s\n%s\n", error.c_str(), game::kUsage);
    return 2;
  }
  game::AppOptions options = *parsed;
  if (!options.seeded) {
    options.seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  platform::Paths paths =
      options.dataDir.empty() ? platform::DefaultPaths() : platform::OneFolderPaths(options.dataDir);
  if (options.version) {
    std::printf("%s\n", game::VersionLine().c_str());
    return 0;
  }
  if (options.help) {
    platform::RecordingLog quiet;
    const platform::AssetFolderSearch assets = FindShippedData(quiet);
    std::printf("%s\n%s\n", game::ProgramHelp().c_str(),
                game::FilesHelp(paths, assets.folder.empty() ? assets.problem : assets.folder.string()).c_str());
    return 0;
  }
  std::optional<platform::ScriptPlayer> script;
  if (!options.script.empty()) {
    const auto text = platform::ReadTextFile(options.script);
    auto events = text ? platform::ParseInputScript(*text, error) : std::nullopt;
    if (!events) {
      std::fprintf(stderr, "brindleton: script %s: %s\n", options.script.string().c_str(),
                   text ? error.c_str() : "cannot be read");
      return 2;
    }
    script.emplace(std::move(*events));
  }
  platform::ScriptPlayer* player = script ? &*script : nullptr;
  // Before the log opens: a second copy leaves the folder exactly as the first one keeps it.
  const platform::FolderLock lock(paths.dataDir);
  if (lock.state() == platform::FolderLock::State::kHeldElsewhere) {
    std::fprintf(stderr,
                 "brindleton: the game is already running on the data folder %s; this copy stops and changes nothing "
                 "there (--data-dir runs one on another folder)\n",
                 paths.dataDir.string().c_str());
#if BRINDLETON_HAS_SDL
    if (IsPlayersStart(options)) platform::sdl::ShowStartupError(kAlreadyRunning);
#endif
    return 1;
  }
  // After the lock: two copies never move the same files.
  const std::vector<std::string> moves = MoveFromTheDataFolder(paths);
  platform::ProgramLog log(paths.stateDir);
  for (const std::string& move : moves) log.Info("files", move);
  if (lock.state() == platform::FolderLock::State::kUnavailable) {
    log.Warning("files", lock.problem() + "; a second copy of the game on this folder would not be stopped");
  }
  // Without its tables no stage starts, without its texts no screen reads: say so at once
  // rather than open a game that cannot be played.
  const platform::AssetFolderSearch assets = FindShippedData(log);
  if (assets.folder.empty()) log.Error("assets", assets.problem);
  const std::string problem = assets.folder.empty() ? assets.problem : game::ReadShippedTexts(log);
  if (!problem.empty()) {
#if BRINDLETON_HAS_SDL
    if (IsPlayersStart(options)) platform::sdl::ShowStartupError(problem);
#endif
    return 1;
  }
  paths.assetDir = assets.folder;
#if BRINDLETON_HAS_SDL
  if (!options.headless) return RunWindow(options, paths, player, log);
#endif
  return RunHeadless(options, paths, player, log);
}
