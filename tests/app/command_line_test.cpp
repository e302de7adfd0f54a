/*
 * Checks how the program's arguments become options, and that its help text and man page agree
 * with what the parser takes. The parsing tests feed literal arguments through Parse or straight
 * to the play choice and window size parsers, then compare the fields or the start of the error.
 * The documentation test goes the other way: it walks the program's own tables of flags, choices,
 * keys and variables, tries the flags and choices on the parser, and looks for the names in both
 * texts. A new table entry is therefore tested without a change here, but fails until the man page
 * names it.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <vector>

#include "platform/files.h"

namespace {

using game::PlayChoice;

// The error goes to the caller's string when one is given, else to a local that is dropped, so
// tests of good input need not declare one.
std::optional<game::AppOptions> Parse(std::vector<std::string_view> arguments, std::string* error = nullptr) {
  std::string ignored;
  return game::ParseAppOptions(arguments, error != nullptr ? *error : ignored);
}

// The numbers after the kind are size, stage and mission. A part the text does not give keeps its
// default: "classic:5:8" leaves the stage at 1, and "versus" has 3, 1, 1. Stages 1 and 500 and
// sizes 2 and 8 are the ends of the accepted ranges.
TEST(AppOptionsTest, PlayChoicesOfEachKind) {
  const struct {
    const char* text;
    PlayChoice expected;
  } cases[] = {
      {"stage:2:1", {PlayChoice::Kind::Stage, 2, 1, 1}},     {"stage:8:500", {PlayChoice::Kind::Stage, 8, 500, 1}},
      {"classic:3:1", {PlayChoice::Kind::Classic, 3, 1, 1}}, {"classic:5:8", {PlayChoice::Kind::Classic, 5, 1, 8}},
      {"versus", {PlayChoice::Kind::Versus, 3, 1, 1}},       {"stageselect", {PlayChoice::Kind::StageSelect, 3, 1, 1}},
      {"turning:8", {PlayChoice::Kind::Turning, 8, 1, 1}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto choice = game::ParsePlayChoice(c.text, error);
    ASSERT_TRUE(choice) << c.text << ": " << error;
    EXPECT_EQ(*choice, c.expected) << c.text;
  }
}

// The numbers lie one step outside each range, such as sizes 1 and 9 or stages 0 and 501. The
// other texts have a part too few or too many, a space, a plus sign, a wrong case, or a number too
// large for any integer type here, which must be refused and not wrap.
TEST(AppOptionsTest, PlayChoicesOutOfRangeOrMalformedAreRefused) {
  for (const char* text : {"stage:1:1",   "stage:9:1",
                           "stage:3:0",   "stage:3:501",
                           "classic:3:0", "classic:3:9",
                           "classic:3",   "classic:3:1:1",
                           "stage:3:x",   "stage: 3:1",
                           "stage:3:1 ",  "versus:3",
                           "Versus",      "stageselect:3",
                           "StageSelect", "",
                           "stage:+3:1",  "classic:3:99999999999999999999",
                           "turning",     "turning:9",
                           "turning:3:1"}) {
    std::string error;
    EXPECT_FALSE(game::ParsePlayChoice(text, error)) << text;
    // The message has to name the flag, so that a user with several arguments knows which one to
    // correct.
    EXPECT_NE(error.find("--play"), std::string::npos) << text;
  }
}

// The seed is the largest 32-bit unsigned value, which a signed parse would lose. The headless
// flag is left out because it is refused together with a screenshot.
TEST(AppOptionsTest, EveryFlagTogether) {
  const auto options =
      Parse({"--data-dir", "/tmp/d", "--play", "stage:4:12", "--frames", "30", "--screenshot", "shot.png", "--script",
             "in.txt", "--seed", "4294967295", "--print-state", "--print-tree"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->play, (PlayChoice{PlayChoice::Kind::Stage, 4, 12, 1}));
  EXPECT_EQ(options->frames, 30);
  EXPECT_EQ(options->screenshot, "shot.png");
  EXPECT_EQ(options->script, "in.txt");
  EXPECT_EQ(options->seed, 4294967295u);
  EXPECT_TRUE(options->seeded);
  EXPECT_FALSE(options->headless);
  EXPECT_TRUE(options->printState);
  EXPECT_TRUE(options->printTree);
}

TEST(AppOptionsTest, NoFlagsOpenTheMainMenuUntilQuit) {
  const auto options = Parse({});
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->play);
  // Zero cannot be asked for, as "--frames 0" is refused, so it can stand for no limit.
  EXPECT_EQ(options->frames, 0);
  EXPECT_FALSE(options->seeded);
}

TEST(AppOptionsTest, HelpHasAShortFormAndVersionAFlagOfItsOwn) {
  for (const std::string_view flag : {"-h", "--help"}) {
    const auto options = Parse({flag});
    ASSERT_TRUE(options) << flag;
    EXPECT_TRUE(options->help) << flag;
    EXPECT_FALSE(options->version) << flag;
  }
  const auto version = Parse({"--version"});
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->version);
  EXPECT_FALSE(version->help);
  EXPECT_EQ(game::VersionLine(), std::string("brindleton ") + BRINDLETON_TEST_VERSION);
  EXPECT_NE(std::string(game::kUsage).find("[-h|--help] [--version]"), std::string::npos);
}

// Each reason is only the start of the expected message, which leaves the rest of the wording free
// to change. The seed 4294967296 is one past the largest accepted, and an empty folder name counts
// as a missing value.
TEST(AppOptionsTest, BadCommandLinesAreRefusedWithAReason) {
  const struct {
    std::vector<std::string_view> arguments;
    const char* reason;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames wants"},
      {{"--frames", "-5"}, "--frames wants"},
      {{"--frames", "ten"}, "--frames wants"},
      {{"--seed", "4294967296"}, "--seed wants"},
      {{"--seed", "-1"}, "--seed wants"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--fps"}, "unknown argument \"--fps\""},
      {{"-v"}, "unknown argument \"-v\""},
      {{"--version=1"}, "unknown argument \"--version=1\""},
      {{"--play", "classic:3:1", "extra"}, "unknown argument \"extra\""},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, &error)) << c.reason;
    EXPECT_TRUE(error.starts_with(c.reason)) << error;
  }
}

// The man page as roff spells a name: every "-" escaped.
std::string Roff(std::string_view name) {
  std::string text;
  // "--play" becomes "\-\-play", which is the form to search for in the page's source.
  for (const char c : name) text += c == '-' ? std::string("\\-") : std::string(1, c);
  return text;
}

// Splits a table's name at each comma and space: "-h, --help" gives "-h" and "--help". For the
// last name the comma is npos, so substr runs to the end and the start is set to the list's size,
// which ends the loop.
std::vector<std::string_view> Names(std::string_view list) {
  std::vector<std::string_view> names;
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t comma = list.find(", ", start);
    names.push_back(list.substr(start, comma - start));
    start = comma == std::string_view::npos ? list.size() : comma + 2;
  }
  return names;
}

TEST(AppOptionsTest, HelpAndTheManPageNameEveryFlagPlayChoiceKeyAndVariable) {
  const std::string help = game::ProgramHelp();
  const std::string page =
      platform::ReadTextFile(std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "packaging" / "brindleton.6")
          .value_or("");
  // A page that could not be read is an empty string here; stopping now gives one clear failure
  // instead of one for each name.
  ASSERT_FALSE(page.empty());
  for (const game::HelpEntry& entry : game::kFlags) {
    // For "-h, --help" this is "-h," with its comma. The check below needs that spelling, because
    // the space in such an entry separates two names and does not announce a value.
    const std::string_view flagWord = entry.name.substr(0, entry.name.find(' '));
    for (std::string_view flag : Names(entry.name)) {
      flag = flag.substr(0, flag.find(' '));
      SCOPED_TRACE(flag);
      // Listed means taken: with a value when the list names one.
      std::vector<std::string_view> arguments{flag};
      if (entry.name.find(' ') != std::string_view::npos && flagWord != "-h,") arguments.push_back("1");
      // The "1" just added is no play choice, so it is replaced by one that needs no numbers.
      if (flag == "--play") arguments.back() = "versus";
      EXPECT_TRUE(Parse(arguments));
      EXPECT_NE(page.find(Roff(flag)), std::string::npos) << "the man page lacks " << flag;
    }
    EXPECT_NE(help.find(entry.name), std::string::npos);
  }
  for (const game::HelpEntry& choice : game::kPlayChoices) {
    SCOPED_TRACE(choice.name);
    std::string example(choice.name);
    // The number 3 lies within the ranges of size, stage and mission alike, so "stage:SIZE:STAGE"
    // becomes the valid "stage:3:3".
    for (const char* word : {"SIZE", "STAGE", "MODE"}) {
      if (const std::size_t at = example.find(word); at != std::string::npos) example.replace(at, strlen(word), "3");
    }
    std::string error;
    EXPECT_TRUE(game::ParsePlayChoice(example, error)) << error;
    EXPECT_NE(help.find(choice.name), std::string::npos);
    EXPECT_NE(page.find(choice.name), std::string::npos) << "the man page lacks --play " << choice.name;
  }
  for (const std::span<const game::HelpEntry> list :
       {std::span<const game::HelpEntry>(game::kKeys), std::span<const game::HelpEntry>(game::kEnvironment)}) {
    for (const game::HelpEntry& entry : list) {
      for (const std::string_view name : Names(entry.name)) {
        // The help is plain text and is searched for the name as it is; only the man page needs
        // the escaped form.
        EXPECT_NE(help.find(name), std::string::npos) << name;
        EXPECT_NE(page.find(Roff(name)), std::string::npos) << "the man page lacks " << name;
      }
    }
  }
  for (const char* file : {"classicStats.txt", "nativeRecords.json", "brindleton.log", "brindleton.lock",
                           "basicData.xml", "settings.json", "native.json", "cache"}) {
    EXPECT_NE(page.find(file), std::string::npos) << "the man page's files lack " << file;
    EXPECT_NE(game::FilesHelp(platform::OneFolderPaths("/d"), "/a").find(file), std::string::npos) << file;
  }
}

// 64 and 8192 are accepted, while 63 and 9000 are refused. The separator must be a small "x", and
// both numbers must be there without a sign.
TEST(AppOptionsTest, WindowSizes) {
  EXPECT_EQ(game::ParseWindowSize("720x1280"), (std::pair<int, int>{720, 1280}));
  EXPECT_EQ(game::ParseWindowSize("64x8192"), (std::pair<int, int>{64, 8192}));
  for (const char* text : {"720", "720x", "x1280", "720x1280x1", "63x100", "100x9000", "720X1280", "-720x1280", ""}) {
    EXPECT_FALSE(game::ParseWindowSize(text)) << text;
  }
}

}  // namespace
