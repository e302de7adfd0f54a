/*
 * These tests run the desktop layer against real files in temporary folders and check what it
 * keeps between runs. They cover the device identifier, the achievement and leaderboard records,
 * and the copy of the save in a cloud folder. Most of them put settings or files in place, make a
 * layer, feed it text messages or saves and run it for a while, then compare the files, the log
 * and the messages delivered to the game. Making a layer a second time on the same folders stands
 * for a later run of the game. The cloud tests share one rule: a copy this layer has not yet
 * handed to the store is never written over.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "native/device_uuid.h"
#include "platform/files.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The version sits in the high half of byte 6 and the variant in the top two bits of byte 8,
// whatever the random bytes hold. So 0xFF becomes 0x4F and 0xBF, and 0x00 becomes 0x40 and 0x80,
// while the other bytes pass through.
TEST(DeviceUuidTest, VersionAndVariantBitsAreSet) {
  std::array<std::uint8_t, 16> ones{};
  ones.fill(0xFF);
  EXPECT_EQ(FormatUuidV4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  EXPECT_EQ(FormatUuidV4({}), "00000000-0000-4000-8000-000000000000");
  // Each string breaks one rule: empty, one digit short, an underscore where a hyphen belongs, a
  // letter that is no hex digit, and one character too many.
  for (const char* bad : {"", "00000000-0000-4000-8000-00000000000", "00000000_0000-4000-8000-000000000000",
                          "0000000g-0000-4000-8000-000000000000", "00000000-0000-4000-8000-000000000000-"}) {
    EXPECT_FALSE(IsUuid(bad)) << bad;
  }
}

using DesktopIdentifierTest = DesktopLayerTest;

// The first call makes the identifier and writes it to its own file with a closing newline. Later
// calls and later runs read it back from there, and the settings never get a copy.
TEST_F(DesktopIdentifierTest, MadeOnceAndKeptBesideTheProgress) {
  const fs::path file = data.path() / DeviceIdentifier::kFileName;
  const std::string first = Make().getDeviceUuid();
  EXPECT_TRUE(IsUuid(first)) << first;
  // Eight digits, a hyphen, four digits and another hyphen take up indexes 0 to 13, so index 14 is
  // the version digit.
  EXPECT_EQ(first[14], '4');
  EXPECT_EQ(layer->getDeviceUuid(), first);
  EXPECT_EQ(platform::ReadTextFile(file), first + "\n");
  EXPECT_FALSE(settings.HasKey(desktop_settings::kDeviceUuid));
  // With the generator reseeded, an identifier made anew would come out different, so an equal one
  // can only have come from the file.
  random = platform::SeededRandom(99);
  EXPECT_EQ(Make().getDeviceUuid(), first) << "a later run keeps it";

  // Text that is not a UUID counts as no identifier at all: it is replaced, not passed on.
  ASSERT_TRUE(platform::WriteFileAtomic(file, "a|b|c"));
  const std::string replaced = Make().getDeviceUuid();
  EXPECT_TRUE(IsUuid(replaced)) << "a damaged identifier is made anew";
  EXPECT_NE(replaced, first);
}

// Earlier versions kept the identifier in the settings the player edits.
TEST_F(DesktopIdentifierTest, OneTheSettingsHeldMovesBesideTheProgressOnce) {
  const fs::path file = data.path() / DeviceIdentifier::kFileName;
  const std::string old = "0badc0de-0000-4000-8000-000000000001";
  struct Case {
    const char* name;
    std::optional<std::string> inFile;
    std::string expected;
  };
  const std::string own = "0badc0de-0000-4000-8000-000000000002";
  // The value in the settings is used only when the file has none. In both cases the settings key
  // goes away, so the move cannot happen again at the next start.
  for (const Case& c : {Case{"no file yet", std::nullopt, old}, Case{"the file's own wins", own, own}}) {
    SCOPED_TRACE(c.name);
    // Clears what the round before left behind, or the first case would not start without a file.
    platform::RemoveFile(file);
    if (c.inFile) {
      ASSERT_TRUE(platform::WriteFileAtomic(file, *c.inFile + "\n"));
    }
    settings.SetString(desktop_settings::kDeviceUuid, old);
    EXPECT_EQ(Make().getDeviceUuid(), c.expected);
    EXPECT_EQ(platform::ReadTextFile(file), c.expected + "\n");
    EXPECT_FALSE(settings.HasKey(desktop_settings::kDeviceUuid));
    EXPECT_THAT(
        log.Formatted(),
        Contains("info native: the device identifier moved out of the settings (deviceUuid) to " + file.string()));
  }
}

// The settings key may be dropped only after the file is written. If the write fails, the old
// identifier is still the one in use and stays where it was, so the next run can find it.
TEST_F(DesktopIdentifierTest, StaysInTheSettingsWhileItsFileCannotBeWritten) {
  const std::string old = "0badc0de-0000-4000-8000-000000000001";
  const fs::path file = data.path() / DeviceIdentifier::kFileName;
  // A folder that is not empty takes the temporary name beside the file. No file can be opened
  // under that name and a plain remove cannot clear it, so the write has to fail.
  fs::create_directories(fs::path(file.string() + ".tmp") / "in the way");
  settings.SetString(desktop_settings::kDeviceUuid, old);
  EXPECT_EQ(Make().getDeviceUuid(), old);
  EXPECT_EQ(settings.GetString(desktop_settings::kDeviceUuid), old) << "nothing is lost";
}

using DesktopRecordsTest = DesktopLayerTest;

// A message holds 300, the kind and the progress. The rows build on each other: kind 2 is locked
// at 30, unlocks at 50, and a later report of 10 lowers neither the progress nor the unlocked
// state. Kind 0 unlocks even with a progress of 0.
TEST_F(DesktopRecordsTest, AchievementsCountUpAndUnlockAtTheirTarget) {
  Started();
  struct Step {
    const char* message;
    int kind;
    int progress;
    bool unlocked;
  };
  const Step steps[] = {
      {"300|0|0", 0, 0, true},      {"300|2|30", 2, 30, false},  {"300|2|50", 2, 50, true}, {"300|2|10", 2, 50, true},
      {"300|4|499", 4, 499, false}, {"300|6|100", 6, 100, true}, {"300|14|0", 14, 0, true},
  };
  for (const Step& step : steps) {
    layer->GetCSMessage(step.message);
    const auto achievement = layer->records().achievement(step.kind);
    ASSERT_TRUE(achievement.has_value()) << step.message;
    EXPECT_EQ(achievement->progress, step.progress) << step.message;
    EXPECT_EQ(achievement->unlocked, step.unlocked) << step.message;
  }
  // Kinds outside 0 to 14, a negative progress and a kind that is no number leave no record. Kind
  // 3 had no valid report before, so its record would exist only if the -5 had been taken.
  for (const char* ignored : {"300|15|0", "300|-1|0", "300|3|-5", "300|x|1"}) layer->GetCSMessage(ignored);
  EXPECT_FALSE(layer->records().achievement(15).has_value());
  EXPECT_FALSE(layer->records().achievement(3).has_value());
}

// The message number is also the board number, and the direction depends on the board: 301 keeps
// the larger value, 306 the smaller. On 306, 70000 does not replace 65000 but 61230 does.
TEST_F(DesktopRecordsTest, LeaderboardsKeepTheBestValue) {
  Started();
  struct Step {
    const char* message;
    int board;
    int best;
  };
  // The 0 sent to board 306 matters most: taken as a value it would beat every real one for good,
  // so it is ignored.
  const Step steps[] = {
      {"301|12|0", 301, 12},       {"301|9|0", 301, 12},        {"301|20|0", 301, 20},        // more is better
      {"304|5000|0", 304, 5000},   {"306|65000|0", 306, 65000}, {"306|70000|0", 306, 65000},  // less is better
      {"306|61230|0", 306, 61230}, {"306|0|0", 306, 61230},     {"318|1|0", 318, 1},
  };
  for (const Step& step : steps) {
    layer->GetCSMessage(step.message);
    EXPECT_EQ(layer->records().best(step.board), step.best) << step.message;
  }
  // A negative value, a number that belongs to achievements, a board past 318 and text instead of
  // a value are all dropped. Board 302 gets no valid value in this test, so it must stay without a
  // best.
  for (const char* ignored : {"302|-4|0", "300|1|0", "319|5|0", "302|x|0"}) layer->GetCSMessage(ignored);
  EXPECT_FALSE(layer->records().best(302).has_value());
  EXPECT_FALSE(layer->records().best(319).has_value());
}

// Both views get the same text and differ only in the method called. An "a" entry holds kind,
// progress and 1 or 0 for unlocked; a "b" entry holds board and best value. A progress of 60 is
// past the target of kind 2 but not that of kind 3, hence 1 and 0.
TEST_F(DesktopRecordsTest, EachViewIsAnsweredOnItsOwnMethodWithEveryRecord) {
  Started();
  layer->GetCSMessage("300|2|60");
  layer->GetCSMessage("300|3|60");
  layer->GetCSMessage("306|61230|0");
  const std::pair<const char*, const char*> views[] = {{"107|0|0", methods::kShowAchievements},
                                                       {"108|0|0", methods::kShowLeaderboards}};
  for (const auto& [view, method] : views) {
    layer->GetCSMessage(view);
    Run(kFrame);
    EXPECT_EQ(Received(),
              std::vector<std::string>{Delivered(objects::kRecordsView, method, "a,2,60,1;a,3,60,0;b,306,61230")})
        << view;
  }
}

// The second Make() starts without the first layer's memory, so these values can only come from
// disk.
TEST_F(DesktopRecordsTest, RecordsOutliveTheRun) {
  Make().GetCSMessage("300|3|120");
  layer->GetCSMessage("305|4200|0");
  Make();
  EXPECT_EQ(layer->records().achievement(3)->progress, 120);
  EXPECT_TRUE(layer->records().achievement(3)->unlocked);
  EXPECT_EQ(layer->records().best(305), 4200);
}

// The file may be no JSON, have the wrong type at the top or inside, or hold single bad entries: a
// key that is no number, an unknown kind or board, a negative or textual value, or 1e40, which no
// int can hold. Each is skipped without stopping the start.
TEST_F(DesktopRecordsTest, DamagedRecordsFileGivesEmptyRecords) {
  const fs::path file = data.path() / "nativeRecords.json";
  for (const char* text : {"{not json", "[]", R"({"achievements": 5})",
                           R"({"achievements": {"x": {"progress": 1}, "99": {"progress": 1}, "2": "y"},
                               "leaderboards": {"305": -4, "306": "fast", "1": 5, "307": 1e40}})"}) {
    ASSERT_TRUE(platform::WriteFileAtomic(file, text));
    Make();
    // Both loops run one past the last valid number, 14 and 318, so a stray entry just outside the
    // range would show up too.
    for (int kind = 0; kind < 16; ++kind) EXPECT_FALSE(layer->records().achievement(kind).has_value()) << text;
    for (int board = 300; board < 320; ++board) EXPECT_FALSE(layer->records().best(board).has_value()) << text;
  }
}

// Keeps the cloud folder and the local data folder apart, so a test can age, change or remove one
// copy without touching the other.
class DesktopCloudTest : public DesktopLayerTest {
 protected:
  fs::path CloudFile() const { return cloud.path() / "basicData.xml"; }
  fs::path LocalFile() const { return data.path() / "basicData.xml"; }
  // Puts both saves on disk, the cloud copy `cloudAge` seconds older than the local one.
  void PutSaves(const std::string& local, const std::string& copy, int cloudAge) {
    ASSERT_TRUE(platform::WriteFileAtomic(LocalFile(), local));
    ASSERT_TRUE(platform::WriteFileAtomic(CloudFile(), copy));
    // The age is counted from the time stamp the local file really got, not from the clock, so 0
    // means exactly equal. A negative age makes the copy newer: -60 puts it a minute ahead.
    const auto localTime = fs::last_write_time(LocalFile());
    fs::last_write_time(CloudFile(), localTime - std::chrono::seconds(cloudAge));
  }
  void UseCloud() { settings.SetString(desktop_settings::kCloudFolder, cloud.path().string()); }
  TemporaryFolder cloud;
};

// The second save may replace the first because the copy still holds what this layer itself wrote
// last.
TEST_F(DesktopCloudTest, SavesGoWholeIntoTheCloudFolder) {
  UseCloud();
  Make().mySavedGameSave("<DataInfo>one</DataInfo>");
  layer->mySavedGameSave("<DataInfo>two</DataInfo>");
  EXPECT_EQ(platform::ReadTextFile(CloudFile()), "<DataInfo>two</DataInfo>");
}

// Message 104 works as a switch. Without a usable folder it answers -1, and a relative path counts
// as unusable. With one, the layer is signed in from the start, so the first press signs out and
// the second signs in.
TEST_F(DesktopCloudTest, SignInSucceedsOnlyWithACloudFolderAndTheButtonThenSignsOutAndInAgain) {
  Started();
  layer->GetCSMessage("104|0|0");
  Run(DesktopNativeLayer::kAnswerSeconds);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kGoogleSignResult, "-1")}));
  layer->mySavedGameSave("text");
  EXPECT_FALSE(fs::exists(CloudFile()));

  settings.SetString(desktop_settings::kCloudFolder, "relative/folder");
  Started().GetCSMessage("104|0|0");
  Run(DesktopNativeLayer::kAnswerSeconds);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kGoogleSignResult, "-1")}));

  UseCloud();
  Make();
  Run(kFrame);
  // Other messages may arrive at the start too, such as the one about the cloud copy, so this
  // looks for the answer among them instead of comparing the whole list.
  EXPECT_THAT(Received(), Contains(Delivered(objects::kBridge, methods::kGoogleSignResult, "1")))
      << "signed in from the start";
  layer->mySavedGameSave("before");
  layer->GetCSMessage("104|0|0");
  Run(DesktopNativeLayer::kAnswerSeconds);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kGoogleSignResult, "-1")}))
      << "signed out";
  // While signed out a save must not reach the folder, so the copy keeps the text from before.
  layer->mySavedGameSave("while signed out");
  EXPECT_EQ(platform::ReadTextFile(CloudFile()), "before");
  layer->GetCSMessage("104|0|0");
  Run(DesktopNativeLayer::kAnswerSeconds);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kGoogleSignResult, "1"),
                                                  Delivered(objects::kDataStore, methods::kNativeLoadData, "before")}))
      << "signed in again, with the cloud's copy to merge";
}

struct CopyAge {
  const char* name;
  const char* local;  // nullptr: no local save
  int cloudAge;       // seconds the cloud copy is older than the local save
};

// The test names are built from this output. Without it the struct would be printed as raw bytes,
// which do not make a valid name.
void PrintTo(const CopyAge& c, std::ostream* out) { *out << c.name; }

class DesktopCloudCopyTest : public DesktopCloudTest, public ::testing::WithParamInterface<CopyAge> {};

// The date says nothing about progress: a first run's save of start values is
// newer than the copy that holds everything.
TEST_P(DesktopCloudCopyTest, TheCopyIsHandedToTheStoreOnceItExists) {
  const CopyAge& c = GetParam();
  UseCloud();
  if (c.local != nullptr) {
    PutSaves(c.local, "cloud", c.cloudAge);
  } else {
    ASSERT_TRUE(platform::WriteFileAtomic(CloudFile(), "cloud"));
  }
  // The store does not exist yet, as early in a start. The copy has to wait for it: handing it
  // over now would lose it.
  sink.absent = {objects::kDataStore};
  Make();
  Run(1.0);
  for (const std::string& message : Received()) EXPECT_EQ(message.find(methods::kNativeLoadData), std::string::npos);
  sink.absent.clear();
  Run(kFrame);
  // Exactly once, since the waiting copy must not be sent again after it was taken.
  EXPECT_THAT(Received(),
              ::testing::Contains(Delivered(objects::kDataStore, methods::kNativeLoadData, "cloud")).Times(1));
  EXPECT_THAT(log.Formatted(), IsEmpty());
}

// The ages run from a day older to a minute newer, and one case has equal contents. All expect the
// same outcome, because neither date nor contents decide whether the copy is handed over.
INSTANTIATE_TEST_SUITE_P(Dates, DesktopCloudCopyTest,
                         ::testing::Values(CopyAge{"OlderThanTheLocalSave", "local", 86400},
                                           CopyAge{"AsOldAsTheLocalSave", "local", 0},
                                           CopyAge{"NewerThanTheLocalSave", "local", -60},
                                           CopyAge{"SameAsTheLocalSave", "cloud", 60},
                                           CopyAge{"NoLocalSave", nullptr, 0}),
                         ::testing::PrintToStringParamName());

// A folder that can be read but has no copy gets an answer with no text. That differs from
// silence, which means the copy could not be read.
TEST_F(DesktopCloudTest, AnEmptyCloudFolderTellsTheStoreItHoldsNoCopy) {
  UseCloud();
  Make();
  Run(kFrame);
  EXPECT_THAT(Received(), Contains(Delivered(objects::kDataStore, methods::kNativeLoadData)));
}

// One way the copy can change behind this layer's back, and the text the store must then receive;
// a removed copy is handed back as empty text.
struct CloudChange {
  const char* name;
  std::function<void(const fs::path& copy)> change;  // what another machine did to the copy
  const char* handedBack;
};

void PrintTo(const CloudChange& c, std::ostream* out) { *out << c.name; }

class DesktopCloudChangeTest : public DesktopCloudTest, public ::testing::WithParamInterface<CloudChange> {};

// Before each write the layer checks that the copy is still what it last knew. If not, the save is
// held back and the changed copy goes to the store. The next save then counts as merged and is
// written.
TEST_P(DesktopCloudChangeTest, ACopyChangedSinceIsMergedBeforeAnythingIsWrittenOverIt) {
  UseCloud();
  Started();
  layer->mySavedGameSave("mine");
  ASSERT_EQ(platform::ReadTextFile(CloudFile()), "mine");
  GetParam().change(CloudFile());
  // For the removed copy this holds no value, so the comparison below also proves that the save
  // did not create the file again.
  const std::optional<std::string> changed = platform::ReadTextFile(CloudFile());
  layer->mySavedGameSave("mine again");
  EXPECT_EQ(platform::ReadTextFile(CloudFile()), changed) << "not written over";
  Run(kFrame);
  EXPECT_EQ(
      Received(),
      (std::vector<std::string>{Delivered(objects::kDataStore, methods::kNativeLoadData, GetParam().handedBack)}));
  layer->mySavedGameSave("merged");
  EXPECT_EQ(platform::ReadTextFile(CloudFile()), "merged") << "the save after the merge";
}

INSTANTIATE_TEST_SUITE_P(Changes, DesktopCloudChangeTest,
                         ::testing::Values(CloudChange{"SavedElsewhere",
                                                       [](const fs::path& f) {
                                                         ASSERT_TRUE(platform::WriteFileAtomic(f, "theirs"));
                                                       },
                                                       "theirs"},
                                           CloudChange{"Removed", [](const fs::path& f) { fs::remove(f); }, ""}),
                         ::testing::PrintToStringParamName());

// The layer starts without the folder and so has never seen the copy in it. The first save after
// the folder appears therefore hands that copy over instead of replacing it.
TEST_F(DesktopCloudTest, AFolderThatAppearsLaterIsMergedBeforeItIsWrittenTo) {
  const fs::path folder = cloud.path() / "share";
  settings.SetString(desktop_settings::kCloudFolder, folder.string());
  Started();  // not mounted yet: nothing to merge, nothing handed over
  ASSERT_TRUE(platform::WriteFileAtomic(folder / "basicData.xml", "theirs"));
  layer->mySavedGameSave("mine");
  EXPECT_EQ(platform::ReadTextFile(folder / "basicData.xml"), "theirs");
  Run(kFrame);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kDataStore, methods::kNativeLoadData, "theirs")}));
}

// One way the folder or the copy can be unreadable, with the wording and the path the log must
// give for it.
struct UnreadableCloud {
  const char* name;
  std::function<void(const fs::path& folder)> make;
  const char* problem;  // the log line's end, after the path
  bool copyNamed;       // the line names the copy, not the folder
};

void PrintTo(const UnreadableCloud& c, std::ostream* out) { *out << c.name; }

class DesktopUnreadableCloudTest : public DesktopCloudTest, public ::testing::WithParamInterface<UnreadableCloud> {};

// Nothing reaches the store, so it never sends a save up to replace what it could not read.
TEST_P(DesktopUnreadableCloudTest, TheCopyIsLeftAloneAndSaysSo) {
  const UnreadableCloud& c = GetParam();
  const fs::path folder = cloud.path() / "cloud";
  settings.SetString(desktop_settings::kCloudFolder, folder.string());
  c.make(folder);
  Make();
  Run(1.0);
  for (const std::string& message : Received()) EXPECT_EQ(message.find(methods::kNativeLoadData), std::string::npos);
  const fs::path named = c.copyNamed ? folder / "basicData.xml" : folder;
  // The whole log is compared, so a second of running must give this one warning and not one per
  // frame or per try.
  EXPECT_THAT(log.Formatted(), ElementsAre("warning cloud: " + named.string() + " " + c.problem +
                                           "; the cloud copy is left alone and saves stay on this device"));
}

void MakeFolder(const fs::path& folder) { fs::create_directories(folder); }

INSTANTIATE_TEST_SUITE_P(
    Copies, DesktopUnreadableCloudTest,
    ::testing::Values(
        // A share that is not mounted looks like this.
        UnreadableCloud{"FolderMissing", [](const fs::path&) {}, "is not a folder that can be read", false},
        UnreadableCloud{"FolderIsAFile", [](const fs::path& f) { ASSERT_TRUE(platform::WriteFileAtomic(f, "x")); },
                        "is not a folder that can be read", false},
        UnreadableCloud{"CopyIsAFolder", [](const fs::path& f) { fs::create_directories(f / "basicData.xml"); },
                        "is no file that can be read", true},
        UnreadableCloud{"CopyIsAFifo",
                        [](const fs::path& f) {
                          MakeFolder(f);
                          // Opening a FIFO to read normally blocks until someone writes to it. The
                          // layer has to see that this is no regular file before opening it, or
                          // the game would hang here.
                          ASSERT_EQ(::mkfifo((f / "basicData.xml").c_str(), 0600), 0);
                        },
                        "is no file that can be read", true},
        UnreadableCloud{"CopyIsEmpty",
                        [](const fs::path& f) {
                          MakeFolder(f);
                          // An empty file is not the same as no file: it is reported and left
                          // alone, while a missing copy in a good folder is answered with empty
                          // text.
                          ASSERT_TRUE(platform::WriteFileAtomic(f / "basicData.xml", ""));
                        },
                        "is empty", true},
        UnreadableCloud{"CopyIsTooLarge",
                        [](const fs::path& f) {
                          MakeFolder(f);
                          // 8 MiB plus one byte, 8388609 in all, is refused by its size.
                          ASSERT_TRUE(platform::WriteFileAtomic(f / "basicData.xml", std::string((8u << 20) + 1, 'x')));
                        },
                        "is too large to be a save", true}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
