/*
 * Checks that settings reach the disk and come back, that damaged settings files fall back to
 * defaults with a warning, and that file and text resource access behaves at its edges. The
 * settings cases start several headless games on one folder, a later game reading what an earlier
 * one or WriteFileAtomic left there. The outer game supplies the parent folder.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace {

TEST(Settings, ValuesSurviveARestart) {
  platform::headless::HeadlessGame first;
  const auto folder = first.dataDir() / "run";
  {
    platform::headless::HeadlessGame run(folder);
    // The value stored is 0 and the default asked for below is 1, so a lost value cannot pass for
    // a saved one.
    run.engine().settings().SetInt("isBGM", 0);
    run.engine().settings().SetString("GDPR_COUNTRY", "de");
    // No shutdown step: the value is on disk already.
  }
  platform::headless::HeadlessGame again(folder);
  EXPECT_EQ(again.engine().settings().GetInt("isBGM", 1), 0);
  EXPECT_EQ(again.engine().settings().GetString("GDPR_COUNTRY"), "de");
  EXPECT_FALSE(again.engine().settings().HasKey("isEffect"));
}

TEST(Settings, ADamagedFileGivesDefaults) {
  platform::headless::HeadlessGame first;
  const auto folder = first.dataDir() / "damaged";
  // The texts are empty, cut short, an array instead of an object, an object with a string and a
  // number too large for a 32-bit int, and bytes that are not UTF-8.
  const char* contents[] = {"", "{", "[1,2]", "{\"isBGM\": \"loud\", \"n\": 99999999999}", "\xff\xfe"};
  for (const char* text : contents) {
    ASSERT_TRUE(platform::WriteFileAtomic(folder / "settings.json", text));
    platform::headless::HeadlessGame run(folder);
    EXPECT_EQ(run.engine().settings().GetInt("isBGM", 1), 1) << text;
    EXPECT_EQ(run.engine().settings().GetInt("n", 7), 7) << text;
    // Whatever this leaves in the folder is replaced by the next text before another game starts.
    run.engine().settings().SetInt("isEffect", 0);  // still writable
  }
}

TEST(Settings, ADamagedFileIsReportedAndAnAbsentOneIsNot) {
  platform::headless::HeadlessGame first;
  const auto folder = first.dataDir() / "reported";
  {
    platform::headless::HeadlessGame fresh(folder);
    EXPECT_TRUE(fresh.log().lines().empty());
  }
  // The first game is gone by now, so the warning must come from the new game reading the file at
  // its start.
  ASSERT_TRUE(platform::WriteFileAtomic(folder / "settings.json", "{"));
  platform::headless::HeadlessGame run(folder);
  // ElementsAre with one matcher demands exactly one line. Matching the start leaves the rest of
  // the kept file's name open.
  EXPECT_THAT(run.log().Formatted(),
              ::testing::ElementsAre(::testing::StartsWith("warning settings: " + (folder / "settings.json").string() +
                                                           " is damaged; its settings are back to their defaults; "
                                                           "kept as settings.damaged-")));
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  platform::headless::HeadlessGame game;
  const auto file = game.dataDir() / "sub" / "basicData.xml";
  // Nothing here creates the sub folder first, so the write has to do it.
  ASSERT_TRUE(platform::WriteFileAtomic(file, "first"));
  ASSERT_TRUE(platform::WriteFileAtomic(file, "second"));
  EXPECT_EQ(platform::ReadTextFile(file).value_or(""), "second");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  EXPECT_FALSE(platform::ReadTextFile(game.dataDir() / "absent.xml"));
}

TEST(Files, TextResourcesRefusePathsOutOfTheirFolder) {
  platform::headless::HeadlessGame game;
  EXPECT_FALSE(game.engine().LoadTextResource("../CMakeLists"));
  EXPECT_FALSE(game.engine().LoadTextResource("/etc/passwd"));
  EXPECT_FALSE(game.engine().LoadTextResource(""));
  // This name is acceptable and fails at reading instead, hence the different fourth warning. The
  // list below must match the calls in order.
  EXPECT_FALSE(game.engine().LoadTextResource("cube9stage"));
  EXPECT_EQ(game.log().Formatted(),
            (std::vector<std::string>{"warning resources: refused the text resource name \"../CMakeLists\"",
                                      "warning resources: refused the text resource name \"/etc/passwd\"",
                                      "warning resources: refused the text resource name \"\"",
                                      "warning resources: cannot read the text resource " +
                                          (game.engine().paths().assetDir / "text" / "cube9stage.txt").string()}));
}

}  // namespace
