/*
 * Turns the program's arguments into an AppOptions and builds the texts of the help and version
 * output. The parser and the help share one table, kFlags: a flag is looked up there first, and
 * the shape of its entry tells whether a value follows. Values then go through small parsers that
 * check syntax and range together and answer nullopt instead of a clamped number. Failures in the
 * options or the play choice come back as nullopt with a sentence in `error`, and nothing here
 * prints or exits.
 */
#include "app/command_line.h"

#include <charconv>
#include <span>
#include <vector>

namespace game {
namespace {

// Takes the text only if all of it is one number within low..high, both ends included. Empty text,
// a leading space or plus sign, and numbers too big for long long all give nullopt.
std::optional<long long> ParseInteger(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use and still reports success, so "12x"
  // yields 12; comparing `end` with the end of the text rejects it.
  if (problem != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

// Gives one part more than there are separators, keeping empty ones: "stage::5" is "stage", "" and
// "5", and empty text is one empty part. The parts are views into `text`, so its characters must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

void AppendEntries(std::string& text, std::string_view heading, std::span<const HelpEntry> entries) {
  constexpr std::size_t kColumn = 26;
  text.append("\n").append(heading).append(":");
  for (const HelpEntry& entry : entries) {
    text.append("\n  ").append(entry.name);
    // Meanings line up 26 characters after the indent: "--seed N" has 8, so 18 spaces follow. A
    // name of 25 or more gets a single space and pushes its meaning to the right.
    text.append(entry.name.size() + 1 < kColumn ? kColumn - entry.name.size() : 1, ' ').append(entry.meaning);
  }
}

// A flag as the command line spells it: "--seed N" is "--seed", "-h, --help" is both.
bool Names(const HelpEntry& entry, std::string_view flag) {
  // Without a space, find gives npos and the whole name is kept. "-h, --help" is cut to "-h,",
  // which the next line treats as both spellings.
  const std::string_view name = entry.name.substr(0, entry.name.find(' '));
  if (name == "-h,") return flag == "-h" || flag == "--help";
  return name == flag;
}

const HelpEntry* FindFlag(std::string_view flag) {
  for (const HelpEntry& entry : kFlags) {
    if (Names(entry, flag)) return &entry;
  }
  return nullptr;
}

// A space in an entry's name announces a value, except in "-h, --help", where it only parts two
// spellings.
bool TakesValue(const HelpEntry& entry) {
  return !entry.name.starts_with("-h,") && entry.name.find(' ') != std::string_view::npos;
}

}  // namespace

std::string ProgramHelp() {
  std::string text = kUsage;
  AppendEntries(text, "options", kFlags);
  AppendEntries(text, "play choices (--play)", kPlayChoices);
  AppendEntries(text, "keys and mouse", kKeys);
  AppendEntries(text, "environment", kEnvironment);
  return text;
}

std::string FilesHelp(const platform::Paths& paths, std::string_view assets) {
  const std::string data = paths.dataDir.string() + "/";
  const std::string config = paths.configDir.string() + "/";
  std::string text = "files:";
  // An empty label makes a continuation line under the value above. Labels must not exceed 15
  // characters: the subtraction is unsigned and would wrap to a huge count.
  const auto entry = [&text](std::string_view label, std::string_view value) {
    text.append("\n  ").append(label).append(15 - label.size(), ' ').append(value);
  };
  entry("shipped data", assets);
  entry("", "(or the folder $BRINDLETON_ASSET_DIR names)");
  entry("folders", "everything in the one folder --data-dir or $BRINDLETON_DATA_DIR names (the cache in its");
  entry("", "cache/), else brindleton/ in $XDG_DATA_HOME (progress), $XDG_CONFIG_HOME (settings),");
  entry("", "$XDG_STATE_HOME (the log) and $XDG_CACHE_HOME (the cache); files an older version left in");
  entry("", "the data folder move to their folders at start");
  entry("data folder", paths.dataDir.string());
  entry("progress", data + "basicData.xml, stageSelect.xml, classic records *simuldata*.xml,");
  entry("", data + "deviceUuid.txt (the device's identifier)");
  entry("", data + "classicStats.txt (the classic missions' play counts and times)");
  entry("", data + "nativeRecords.json (the desktop's achievements and leaderboards)");
  entry("lock", data + "brindleton.lock (held while a copy of the game runs on the folder; a second one stops)");
  entry("settings", config + "settings.json (sound, consent, the window's size and fullscreen)");
  entry("", config + "native.json (desktop services: cloudFolder, the broker; the game writes it only");
  entry("", "for the language chosen in the game)");
  entry("log", (paths.stateDir / "brindleton.log").string() + " (the one before as brindleton.log.1)");
  entry("cache", paths.cacheDir.string() + " (what the game downloaded; safe to delete)");
  return text;
}

std::string VersionLine() { return std::string("brindleton ") + BRINDLETON_VERSION; }

// "1280x720" gives {1280, 720}. A second 'x' makes three parts and fails, and so does a missing
// side, whose empty part is no number.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, 'x');
  if (parts.size() != 2) return std::nullopt;
  const auto width = ParseInteger(parts[0], 64, 8192);
  const auto height = ParseInteger(parts[1], 64, 8192);
  if (!width || !height) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(*width), static_cast<int>(*height)};
}

// Each accepted form returns at once; whatever matches none, or has a number out of range, falls
// through to the one message at the end. `error` is untouched on success.
std::optional<PlayChoice> ParsePlayChoice(std::string_view text, std::string& error) {
  const std::vector<std::string_view> parts = Split(text, ':');
  PlayChoice choice;
  if (parts.size() == 1 && (parts[0] == "versus" || parts[0] == "stageselect")) {
    choice.kind = parts[0] == "versus" ? PlayChoice::Kind::Versus : PlayChoice::Kind::StageSelect;
    return choice;
  }
  if (parts.size() == 2 && parts[0] == "turning") {
    if (const auto size = ParseInteger(parts[1], 2, 8)) {
      choice.kind = PlayChoice::Kind::Turning;
      choice.cubeSize = static_cast<int>(*size);
      return choice;
    }
  }
  if (parts.size() == 3 && (parts[0] == "stage" || parts[0] == "classic")) {
    const auto size = ParseInteger(parts[1], 2, 8);
    const bool stage = parts[0] == "stage";
    // The range of the last number depends on the kind: "stage:3:12" gives cubeSize 3 and stage
    // 12, while "classic:3:12" fails because modes end at 8.
    const auto number = stage ? ParseInteger(parts[2], 1, 500) : ParseInteger(parts[2], 1, 8);
    if (size && number) {
      choice.kind = stage ? PlayChoice::Kind::Stage : PlayChoice::Kind::Classic;
      choice.cubeSize = static_cast<int>(*size);
      (stage ? choice.stage : choice.mode) = static_cast<int>(*number);
      return choice;
    }
  }
  error =
      "--play wants stage:SIZE:STAGE (size 2..8, stage 1..500), classic:SIZE:MODE (mode 1..8), versus, stageselect or "
      "turning:SIZE, "
      "not \"" +
      std::string(text) + "\"";
  return std::nullopt;
}

// Reads from left to right and stops at the first problem. A repeated flag that takes a value
// keeps the last one, and --help doesn't end the loop, so a bad argument after it still fails.
std::optional<AppOptions> ParseAppOptions(std::span<const std::string_view> arguments, std::string& error) {
  AppOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view flag = arguments[i];
    // Only what --help lists is taken: a new flag goes into kFlags first.
    const HelpEntry* known = FindFlag(flag);
    if (known == nullptr) {
      error = "unknown argument \"" + std::string(flag) + "\"";
      return std::nullopt;
    }
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (flag == "--version") {
      options.version = true;
      continue;
    }
    if (flag == "--headless") {
      options.headless = true;
      continue;
    }
    if (flag == "--print-state") {
      options.printState = true;
      continue;
    }
    if (flag == "--print-tree") {
      options.printTree = true;
      continue;
    }
    // Reached by a listed flag without a value that has no branch above, so an entry in kFlags
    // alone doesn't make such a flag work.
    if (!TakesValue(*known)) {
      error = "unknown argument \"" + std::string(flag) + "\"";
      return std::nullopt;
    }
    // An empty value counts as missing, since an empty path in AppOptions means the flag wasn't
    // given.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
      error = std::string(flag) + " needs a value";
      return std::nullopt;
    }
    // Moves past the value so that the loop doesn't read it as a flag; the next argument is taken
    // even if it begins with a dash.
    const std::string_view value = arguments[++i];
    if (flag == "--data-dir") {
      options.dataDir = std::filesystem::path(value);
    } else if (flag == "--screenshot") {
      options.screenshot = std::filesystem::path(value);
    } else if (flag == "--script") {
      options.script = std::filesystem::path(value);
    } else if (flag == "--play") {
      const auto play = ParsePlayChoice(value, error);
      // ParsePlayChoice has already filled `error`.
      if (!play) return std::nullopt;
      options.play = *play;
    } else if (flag == "--frames") {
      const auto frames = ParseInteger(value, 1, 100'000'000);
      if (!frames) {
        error = "--frames wants a whole number of at least 1, not \"" + std::string(value) + "\"";
        return std::nullopt;
      }
      options.frames = static_cast<int>(*frames);
    } else {
      // This last branch serves --seed, but any flag with a value that lacks its own branch would
      // land here too.
      const auto seed = ParseInteger(value, 0, UINT32_MAX);
      if (!seed) {
        error = "--seed wants a whole number 0.." + std::to_string(UINT32_MAX) + ", not \"" + std::string(value) + "\"";
        return std::nullopt;
      }
      options.seed = static_cast<std::uint32_t>(*seed);
      // Tells an explicit "--seed 0" from no seed at all, as both leave `seed` at 0.
      options.seeded = true;
    }
  }
  // Checked after the loop so that the two flags conflict in either order.
  if (options.headless && !options.screenshot.empty()) {
    error = "--screenshot needs the window; it cannot be used with --headless";
    return std::nullopt;
  }
  return options;
}

}  // namespace game
