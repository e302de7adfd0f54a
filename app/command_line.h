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
    "                  [--print-tree]";

// One entry of --help's lists: a flag (with its value's name), a --play choice,
// a key, or an environment variable, and what it does.
struct HelpEntry {
  std::string_view name;
  std::string_view meaning;
};

// The flags the parser takes, each once; a flag with a value names it after a space.
inline constexpr HelpEntry kFlags[] = {
    {"-h, --help", "list the flags, keys, environment and files, then exit"},
    {"--version", "print the version, then exit"},
    {"--data-dir DIR", "keep everything in DIR (the caches in DIR/cache), as BRINDLETON_DATA_DIR does"},
    {"--play CHOICE", "start that game at once instead of the main menu (choices below)"},
    {"--frames N", "run N frames, each one step of time, then quit with status 0"},
    {"--screenshot FILE", "write a PNG of the last frame (without --frames: as the game ends)"},
    {"--script FILE", "play timed touches, mouse events, keys and resizes from FILE"},
    {"--seed N", "fix the random source (0..4294967295)"},
    {"--headless", "run the same game without a window, for tools and tests"},
    {"--print-state", "after the run, print the debug overlay's lines"},
    {"--print-tree", "after the run, print the scene's object tree"},
};

inline constexpr HelpEntry kPlayChoices[] = {
    {"stage:SIZE:STAGE", "stage STAGE (1..500) on the SIZE cube (2..8)"},
    {"classic:SIZE:MODE", "classic timed play, mission MODE (1..8)"},
    {"versus", "a versus race"},
    {"stageselect", "the stage list"},
    {"turning:SIZE", "the SIZE cube turning on its own without pause, to measure drawing"},
};

inline constexpr HelpEntry kKeys[] = {
    {"left button", "the first finger: tap, drag to turn a layer or the cube"},
    {"right button", "drag: twist and pinch with two fingers about the window's centre"},
    {"wheel", "zoom"},
    {"Escape", "back: closes the top popup, or asks whether to quit on the main menu"},
    {"F1", "show the key map"},
    {"F3", "show or hide the debug overlay"},
    {"F4", "turn the overlay's pages (the state, the object tree)"},
    {"PageUp, PageDown", "scroll a long overlay page"},
    {"F11, Alt+Enter", "fullscreen on and off"},
    {"A, S", "in play: the 2x2x2 and 3x3x3 help pages"},
    {"R L U D F B", "in play: turn that face clockwise (cube notation)"},
    {"Shift+face", "counter-clockwise"},
    {"Ctrl+face", "a wide turn"},
    {"digit, face", "an inner layer (2R: the second layer from the right)"},
    {"M E W", "the middle slices"},
    {"X Y Z", "rotate the whole cube"},
};

inline constexpr HelpEntry kEnvironment[] = {
    {"BRINDLETON_DATA_DIR", "one folder for the data, the settings, the log and (in cache/) the caches"},
    {"BRINDLETON_CACHE_DIR", "the cache folder, instead of $XDG_CACHE_HOME/brindleton"},
    {"BRINDLETON_ASSET_DIR", "the one folder of shipped data to use"},
    {"BRINDLETON_WINDOW", "a fixed window size WIDTHxHEIGHT, neither fitted to the screen nor kept"},
    {"XDG_DATA_HOME", "where the progress folder is (default ~/.local/share)"},
    {"XDG_CONFIG_HOME", "where the settings folder is (default ~/.config)"},
    {"XDG_STATE_HOME", "where the log's folder is (default ~/.local/state)"},
    {"XDG_CACHE_HOME", "where the cache folder is (default ~/.cache)"},
    {"HOME", "the base of the XDG defaults"},
    {"LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
     "the language on a first start, LANGUAGE's list (\"fr:de\") first unless the locale is C (then the one chosen in "
     "the game)"},
    {"DISPLAY, WAYLAND_DISPLAY", "the display the window opens on; with neither the game stops with status 1"},
    {"SDL_VIDEODRIVER", "SDL's video driver; only when it names offscreen or dummy does a window run unseen"},
};

// Options, play choices, keys and environment, as --help lists them before the files.
std::string ProgramHelp();

// The files part of --help: where the shipped data was found (or what went
// wrong), the folders, and every file and folder the game keeps in them.
std::string FilesHelp(const platform::Paths& paths, std::string_view assets);

// What --version prints: "brindleton " and the version the game reports as its version code.
std::string VersionLine();

// A window size "WIDTHxHEIGHT" (each 64 .. 8192), as BRINDLETON_WINDOW gives it
// for measurements at a fixed size.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);

std::optional<PlayChoice> ParsePlayChoice(std::string_view text, std::string& error);
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> arguments, std::string& error);

}  // namespace game
