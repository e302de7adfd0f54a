// The real program and its shipped data: without it, or with it damaged, a
// run fails at once with one line naming the folder tried; --help says which
// folder it found and lists the flags; a stage started from the command line
// has its shuffle; --print-tree prints the objects the run left.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_game.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct ProgramRun {
  // Stays apart from a real exit status, which WEXITSTATUS gives as 0 to 255.
  int status = -1;
  std::string output;
  std::string errors;
};

// Runs the program through the shell and waits for it. `environment` goes in front of the command,
// so NAME='value' holds for this one run, and an empty string leaves what the test itself
// inherited. The data folder is `data` under `scratch` and is not made here, so a test can check
// whether the program made it. A further run in the same scratch overwrites both output files.
// Paths stand in single quotes: they may hold spaces, but no single quote.
ProgramRun Program(const std::string& environment, const std::string& arguments, const std::filesystem::path& scratch) {
  const std::filesystem::path output = scratch / "stdout.txt";
  const std::filesystem::path errors = scratch / "stderr.txt";
  const std::string command = environment + " '" + BRINDLETON_PROGRAM + "' " + arguments + " --data-dir '" +
                              (scratch / "data").string() + "' >'" + output.string() + "' 2>'" + errors.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::ReadTextFile(output).value_or(""),
          platform::ReadTextFile(errors).value_or("")};
}

// GoogleTest builds a new fixture for each test, and its headless game provides the folder that
// takes the program's output files, its data folder and any asset folder a test makes.
class ShippedDataProgramTest : public testing::Test {
 protected:
  std::filesystem::path Scratch() const { return scratch_.dataDir(); }
  platform::headless::HeadlessGame scratch_;
};

TEST_F(ShippedDataProgramTest, WithoutItsDataARunFailsAtOnceNamingTheFolderTried) {
  // The folder exists but is empty, so the run fails on the first file it misses, not on the
  // folder. That file is the table of size 2 although the command line asks for size 3.
  const std::filesystem::path empty = Scratch() / "no-data";
  std::filesystem::create_directories(empty);
  const ProgramRun run =
      Program("BRINDLETON_ASSET_DIR='" + empty.string() + "'", "--headless --play stage:3:5", Scratch());
  EXPECT_EQ(run.status, 1);
  // The whole of stderr is compared, so a second line would fail the test too.
  EXPECT_EQ(run.errors, "brindleton: error assets: the game's data is missing or damaged; tried " + empty.string() +
                            " (" + (empty / "text" / "cube2stage.txt").string() +
                            " is missing). Reinstall the game, or set BRINDLETON_ASSET_DIR to its data folder\n");
  EXPECT_THAT(platform::ReadTextFile(Scratch() / "data" / "brindleton.log").value_or(""),
              HasSubstr("error assets: the game's data is missing"));
  // The log was written but no save: the run ended before saving start values.
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "data" / "basicData.xml"));
}

TEST_F(ShippedDataProgramTest, WithADamagedTableARunFailsNamingTheFile) {
  const std::filesystem::path copy = Scratch() / "assets";
  // The bare name is a macro holding the path of the source's data; inside the string below it is
  // the environment variable set for the program. The copy keeps the damage away from the data
  // other tests use.
  std::filesystem::copy(BRINDLETON_ASSET_DIR, copy, std::filesystem::copy_options::recursive);
  const std::filesystem::path table = platform::TextResourcePath(copy, "cube6stage");
  // Keeps the first 2000 bytes, which damages the table only while it is longer than that.
  ASSERT_TRUE(platform::WriteFileAtomic(table, platform::ReadTextFile(table).value_or("").substr(0, 2000)));
  const ProgramRun run = Program("BRINDLETON_ASSET_DIR='" + copy.string() + "'", "--headless", Scratch());
  EXPECT_EQ(run.status, 1);
  // Stops before the stage number, so the test does not depend on where the cut falls.
  EXPECT_THAT(run.errors, HasSubstr(table.string() + " is damaged (stage "));
}

TEST_F(ShippedDataProgramTest, HelpNamesTheDataItFoundTheDataFolderTheLogTheLockAndTheSettings) {
  // With no assignment in front, the program searches for its data itself, provided the test's own
  // environment does not set BRINDLETON_ASSET_DIR.
  const ProgramRun run = Program("", "--help", Scratch());
  EXPECT_EQ(run.status, 0);
  const std::string data = (Scratch() / "data").string();
  // A build folder in the source tree finds the source's data beside it.
  EXPECT_THAT(run.output, HasSubstr("shipped data   " +
                                    std::filesystem::path(BRINDLETON_ASSET_DIR).lexically_normal().string() + "\n"));
  EXPECT_THAT(run.output, HasSubstr("data folder    " + data + "\n"));
  EXPECT_THAT(run.output, HasSubstr(data + "/brindleton.log"));
  EXPECT_THAT(run.output, HasSubstr(data + "/brindleton.lock"));
  EXPECT_THAT(run.output, HasSubstr(data + "/settings.json"));
  EXPECT_THAT(run.output, HasSubstr(data + "/native.json"));
  EXPECT_THAT(run.output, HasSubstr("[--print-tree]"));
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "data")) << "--help writes nothing";
}

TEST_F(ShippedDataProgramTest, AStageFromTheCommandLineStartsWithItsShuffle) {
  // The frames must outlast the shuffle, or isShuffling would still be true; the seed keeps runs
  // alike.
  const ProgramRun run = Program("", "--headless --play stage:3:20 --frames 100 --seed 1 --print-state", Scratch());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  // Stage 20 of the 3-cube table shuffles with two turns; both have played.
  EXPECT_THAT(run.output, HasSubstr("[play]\nsize: 3\nstage: 20\n"));
  EXPECT_THAT(run.output, HasSubstr("isShuffling: false\nshuffle turns: 2\nsolved: false\n"));
}

TEST_F(ShippedDataProgramTest, PrintTreeListsTheIntrosObjectsWithTheirFlagsAndComponents) {
  const ProgramRun run = Program("", "--headless --frames 5 --seed 1 --print-tree", Scratch());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  // The heading and the first object are matched as one piece, so nothing may be printed between
  // them.
  EXPECT_THAT(run.output,
              HasSubstr("[objects: active self/in hierarchy, components]\nhDataManager  on/on  hDataManager\n"));
  // A child under its parent, indented.
  EXPECT_THAT(run.output, HasSubstr("\nCanvas  on/on  RectTransform, CanvasScaler, Canvas, UISafearea, IntroScene\n"
                                    "  Title  on/on  RectTransform, Label, LocalizedText\n"));
  EXPECT_THAT(run.output, Not(HasSubstr("[engine]"))) << "the state is --print-state's";
}

}  // namespace
