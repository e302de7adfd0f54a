// Starts the game in a web page. The page (web/index.html) has put the data
// folder on the browser's storage before this runs; the browser's frames then
// drive the window's loop, one frame per display frame.

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "data/shipped_data.h"
#include "native/web/web_native_layer.h"
#include "platform/asset_folder.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/program_log.h"
#include "platform/sdl/sdl_game.h"
#include "platform/web/page_address.h"
#include "scenes/play_launcher.h"
#include "text/text_catalogues.h"

namespace {

// Where the page's files are: its data (packed with the page) and the folders on the browser's storage.
platform::Paths PagePaths() {
  platform::Paths paths;
  paths.dataDir = "/brindleton/data";
  paths.cacheDir = "/brindleton/cache";
  paths.assetDir = "/assets";
  return paths;
}

// Everything the game needs, for as long as the page lives.
struct Page {
  explicit Page(const platform::Paths& paths) : log(paths.dataDir), native(log) {}
  platform::ProgramLog log;
  game::WebNativeLayer native;
  platform::NoHttpClient http;  // the page fetches no catalogue: the cross-promotion stays away
  std::unique_ptr<platform::sdl::SdlGame> game;
};

Page* gPage = nullptr;

// The page's "?play=" names a game as the desktop's --play does (for tools and tests);
// without it, or when it names none, the menu.
std::optional<game::PlayChoice> PlayFromAddress(platform::Log& log) {
  const std::string play = platform::web::AddressParameter("play");
  if (play.empty()) return std::nullopt;
  std::string error;
  std::optional<game::PlayChoice> choice = game::ParsePlayChoice(play, error);
  if (!choice) log.Warning("page", "play=" + play + " names no game (" + error + "): the menu opens");
  return choice;
}

void RunFrame() {
  if (gPage->game->RunFrame()) return;
  gPage->game->EndRun();
  gPage->game->engine().ApplicationQuit();
  emscripten_cancel_main_loop();
  EM_ASM(Module.brindletonStopped && Module.brindletonStopped());
}

}  // namespace

int main() {
  const platform::Paths paths = PagePaths();
  // The page packs its data, texts included, in one folder: the one the data search takes first.
  setenv("BRINDLETON_ASSET_DIR", paths.assetDir.c_str(), 1);
  gPage = new Page(paths);  // lives with the page; the browser's loop has no end to free it at
  const std::filesystem::path candidates[] = {paths.assetDir};
  const platform::AssetFolderSearch assets =
      platform::FindAssetFolder(candidates, game::ShippedDataProblem, gPage->log);
  if (assets.folder.empty()) {
    gPage->log.Error("assets", assets.problem);
    return 1;
  }
  if (const std::string problem = game::ReadShippedTexts(gPage->log); !problem.empty()) return 1;
  platform::sdl::WindowOptions window;
  window.width = EM_ASM_INT(return Module.canvas.clientWidth);
  window.height = EM_ASM_INT(return Module.canvas.clientHeight);
  std::string error;
  const auto seed = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  gPage->game = platform::sdl::SdlGame::Create(paths, seed, window, error, &gPage->native, &gPage->log);
  if (gPage->game == nullptr) {
    gPage->log.Error("window", error);
    return 1;
  }
  gPage->game->engine().SetHttpClient(&gPage->http);
  if (const std::optional<game::PlayChoice> play = PlayFromAddress(gPage->log)) {
    game::LaunchGame(gPage->game->engine(), *play);
  } else {
    game::LaunchMenu(gPage->game->engine());
  }
  gPage->game->BeginRun({});
  emscripten_set_main_loop(RunFrame, 0, false);
  return 0;
}
