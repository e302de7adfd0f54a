#pragma once
// The program's command line. Other tools rely on these exact flags:
//   --data-dir DIR        the data folder
//   --play stage:SIZE:STAGE | classic:SIZE:MODE | versus | stageselect | turning:SIZE
//   --frames N            run N frames, then quit with status 0
//   --screenshot FILE     write a PNG of the last frame
//   --script FILE         timed input events (platform/input_script.h)
//   --seed N              the random source
//   --headless            the same program on the headless backend
//   --print-state         after the run, print the debug overlay's lines
//   --print-tree          after the run, print the scene's object tree

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "mode_select/play_choice.h"
#include "platform/files.h"

namespace game {

struct AppOptions {
  std::filesystem::path dataDir;   // empty: the default folder
  std::optional<PlayChoice> play;  // none: the main menu, through the intro
  int frames = 0;                  // 0: run until quit
  std::filesystem::path screenshot;
  std::filesystem::path script;
  std::uint32_t seed = 0;
  bool seeded = false;  // false: seed from the clock
  bool headless = false;
  bool printState = false;
  bool printTree = false;
  bool help = false;     // -h or --help
  bool version = false;  // --version
};

inline constexpr const char* kUsage =
    "usage: brindleton [-h|--help] [--version] [--data-dir DIR]\n"
    "                  [--play stage:SIZE:STAGE|classic:SIZE:MODE|versus|stageselect|turning:SIZE]\n"
    "                  [--frames N] [--screenshot FILE] [--script FILE] [--seed N] [--headless] [--print-state]\n"
    "                  [--print-tree]\n"
    "keys: Escape goes back, F3 shows or hides the debug overlay, F4 turns its pages (the state, the object\n"
    "tree) and PageUp and PageDown scroll a long one, A and S open the 2x2x2 and 3x3x3 help in play;\n"
    "F11 or Alt+Enter turns fullscreen on and off, kept with the window's size for the next start (unless\n"
    "$BRINDLETON_WINDOW fixes the size)";

// The files part of --help: where the shipped data was found (or what went
// wrong), the folders, the progress, the lock, the settings files and the log.
std::string FilesHelp(const platform::Paths& paths, std::string_view assets);

// What --version prints: "brindleton " and the version the game reports as its version code.
std::string VersionLine();

// A window size "WIDTHxHEIGHT" (each 64 .. 8192), as BRINDLETON_WINDOW gives it
// for measurements at a fixed size.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

std::optional<PlayChoice> ParsePlayChoice(std::string_view text, std::string& error);
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> arguments, std::string& error);

}  // namespace game
