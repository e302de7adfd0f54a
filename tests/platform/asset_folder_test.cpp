// Finding the shipped data: the override alone when set, else beside the
// program (installed, then the source tree above a build folder), and no
// absolute folder compiled in; absent folders are passed over quietly, a damaged
// one with a warning, and when none will do the error names every folder tried.

#include "platform/asset_folder.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"

namespace {

using platform::AssetFolderPlaces;
using testing::ElementsAre;
using testing::HasSubstr;
using Folders = std::vector<std::filesystem::path>;

// One set of places and the exact list of folders it must give, in the order they are to be tried.
struct CandidateCase {
  const char* name;
  AssetFolderPlaces places;
  Folders expected;
};

// Prints the name alone, which PrintToStringParamName then uses as the test's name.
void PrintTo(const CandidateCase& c, std::ostream* out) { *out << c.name; }

// The relative folders start from the folder the program is in. For /opt/game/games/brindleton
// that is /opt/game/games, so "../assets" becomes /opt/game/assets. Paths compare by their text,
// so the ".." must already be resolved in the result. None of these folders has to exist, since
// only the list is made here.
const CandidateCase kCandidateCases[] = {
    {"InstalledThenSourceTree",
     {{}, "/opt/game/games/brindleton", "../share/games/brindleton", "../assets"},
     {"/opt/game/share/games/brindleton", "/opt/game/assets"}},
    {"OverrideIsTheOnlyFolder",
     {"/my/data", "/opt/game/games/brindleton", "../share/games/brindleton", "../assets"},
     {"/my/data"}},
    {"UnknownProgramLeavesNothingToTry", {{}, {}, "../share/games/brindleton", "../assets"}, {}},
    {"ABuildFolderInTheSourceTreeNamesItsAssets",
     {{}, "/src/build/brindleton", "../share/games/brindleton", "../assets"},
     {"/src/share/games/brindleton", "/src/assets"}},
};

class AssetFolderCandidatesTest : public testing::TestWithParam<CandidateCase> {};

// Comparing the whole list checks the order and also that no further folder is added.
TEST_P(AssetFolderCandidatesTest, AreTriedInOrder) {
  EXPECT_EQ(platform::AssetFolderCandidates(GetParam().places), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Places, AssetFolderCandidatesTest, testing::ValuesIn(kCandidateCases),
                         testing::PrintToStringParamName());

// Folders under a scratch folder; a good one holds "good".
class FindAssetFolderTest : public testing::Test {
 protected:
  // Makes a real folder whose marker file decides what Check says of it. The write uses EXPECT
  // because ASSERT returns without a value and so does not compile in a function that returns one.
  std::filesystem::path Folder(const std::string& name, const char* marker) {
    const std::filesystem::path folder = scratch_.dataDir() / name;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::WriteFileAtomic(folder / "marker", marker));
    return folder;
  }
  // Only joins the path and creates nothing, so the same name can be asked for again and gives the
  // same path.
  std::filesystem::path Absent(const std::string& name) const { return scratch_.dataDir() / name; }
  // Runs the search with the fixture's check and log, so a test can look at the warnings in log_
  // afterwards.
  platform::AssetFolderSearch Find(const Folders& candidates) {
    return platform::FindAssetFolder(candidates, Check, log_);
  }
  // No value means the folder will do; a text is the reason it will not, and the search quotes it
  // in its warning or its error. Any marker other than "good" counts as damage.
  static std::optional<std::string> Check(const std::filesystem::path& folder) {
    const auto marker = platform::ReadTextFile(folder / "marker");
    if (marker == "good") return std::nullopt;
    return "text/cube3stage.txt is damaged";
  }

  // Used only for its data folder, where the test folders are made.
  platform::headless::HeadlessGame scratch_;
  platform::RecordingLog log_;
};

// The good folder comes last, so the search has to get past both absent ones, and the log must
// still be empty.
TEST_F(FindAssetFolderTest, AbsentFoldersArePassedOverWithoutAWord) {
  const std::filesystem::path good = Folder("built-in", "good");
  const auto search = Find({Absent("installed"), Absent("source"), good});
  EXPECT_EQ(search.folder, good);
  EXPECT_TRUE(log_.lines().empty());
}

// ElementsAre with a single matcher also requires that there is exactly one line: the good folder
// adds none.
TEST_F(FindAssetFolderTest, ADamagedFolderIsPassedOverWithAWarningNamingIt) {
  const std::filesystem::path damaged = Folder("installed", "bad");
  const std::filesystem::path good = Folder("built-in", "good");
  const auto search = Find({damaged, good});
  EXPECT_EQ(search.folder, good);
  EXPECT_THAT(log_.Formatted(), ElementsAre(AllOf(HasSubstr("warning assets:"), HasSubstr(damaged.string()),
                                                  HasSubstr("text/cube3stage.txt is damaged"))));
}

// Tools and tests read the data from the first folder there, without the program's check.
TEST_F(FindAssetFolderTest, ToolsTakeTheFirstFolderThatIsThereUnchecked) {
  const std::filesystem::path damaged = Folder("installed", "bad");
  // The damaged folder stands before a good one and is still the answer, since being there is all
  // that counts.
  EXPECT_EQ(platform::FirstPresentAssetFolder(Folders{Absent("override"), damaged, Folder("source", "good")}), damaged);
  // When no folder is there, the first candidate comes back although it is absent; an empty list
  // gives an empty path.
  EXPECT_EQ(platform::FirstPresentAssetFolder(Folders{Absent("installed-too"), Absent("source-too")}),
            Absent("installed-too"));
  EXPECT_EQ(platform::FirstPresentAssetFolder(Folders{}), std::filesystem::path());
}

// Both folders pass the check, so only their order can decide.
TEST_F(FindAssetFolderTest, TheFirstGoodFolderWins) {
  const std::filesystem::path first = Folder("installed", "good");
  const auto search = Find({first, Folder("built-in", "good")});
  EXPECT_EQ(search.folder, first);
}

// The three candidates fail in three ways: not there, there but not a folder, and a folder the
// check refuses. The first two reasons are the search's own words, the third is the text from
// Check.
TEST_F(FindAssetFolderTest, WhenNoneWillDoTheProblemNamesEveryFolderAndWhy) {
  const std::filesystem::path absent = Absent("installed");
  const std::filesystem::path file = scratch_.dataDir() / "a-file";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "x"));
  const std::filesystem::path damaged = Folder("built-in", "bad");
  const auto search = Find({absent, file, damaged});
  // An empty folder marks the failed search, and problem then holds the text for the player, with
  // the candidates in the order they were tried.
  EXPECT_TRUE(search.folder.empty());
  EXPECT_EQ(search.problem, "the game's data is missing or damaged; tried " + absent.string() + " (absent); " +
                                file.string() + " (not a folder); " + damaged.string() +
                                " (text/cube3stage.txt is damaged). Reinstall the game, or set "
                                "BRINDLETON_ASSET_DIR to its data folder");
  // Only what was passed over for another folder is a warning; the last one's problem is the error.
  EXPECT_THAT(log_.Formatted(), ElementsAre(HasSubstr(file.string() + " is no good (not a folder)")));
}

}  // namespace
