// The real program's folders: progress, settings, the log and the cache each
// in its XDG base folder, files an older version kept in the data folder moved
// there once at start with nothing lost, and everything in the one folder
// --data-dir or $BRINDLETON_DATA_DIR names.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <string>

#include "native/desktop_native_layer.h"
#include "native/device_uuid.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "tests/app/timed_program_run.h"
#include "tests/data/store_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the program as a process of its own in a scratch home and judges it by its exit status, its
// error output and the files it leaves. The first two tests prepare an old data folder, start the
// program and compare each file's place and content; one starts it twice to see that the second
// start changes nothing. The last test runs once for each way of naming a single folder and checks
// that the XDG folders are not even created. Home supplies the environment that keeps the player's
// real files out of the runs.
constexpr double kDeadlineSeconds = 60.0;
// Planted in native.json before a run and looked for afterwards in the identifier's own file,
// which shows that it was carried over and not made anew.
constexpr const char* kOldUuid = "0badc0de-0000-4000-8000-000000000001";
const std::vector<std::string> kHeadlessRun{"--headless", "--frames", "40", "--seed", "3"};

// A home of its own: the XDG base folders under `root`, nothing from the machine's.
std::vector<std::string> Home(const fs::path& root) {
  // The last two entries are bare names without a value. A test that wants to set one of them
  // appends its assignment after these.
  return {"HOME=" + (root / "home").string(),
          "XDG_DATA_HOME=" + (root / "data").string(),
          "XDG_CONFIG_HOME=" + (root / "config").string(),
          "XDG_STATE_HOME=" + (root / "state").string(),
          "XDG_CACHE_HOME=" + (root / "cache").string(),
          "BRINDLETON_DATA_DIR",
          "BRINDLETON_CACHE_DIR"};
}

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // The mask drops the file type and keeps the permission and special bits, so a regular file of
  // mode 0100600 gives 0600. If stat fails, the zeroed struct makes the result 0.
  return info.st_mode & 07777;
}

TEST(FoldersProgramTest, AnOldDataFolderMovesToTheNewPlacesOnceAndKeepsEverything) {
  platform::headless::HeadlessGame scratch;
  const fs::path& root = scratch.dataDir();
  // The old folder is also the new place for progress, so basicData.xml stays here while the
  // settings and logs have to leave.
  const fs::path old = root / "data" / "brindleton";
  const fs::path config = root / "config" / "brindleton";
  const fs::path state = root / "state" / "brindleton";
  const std::string settings = "{\n  \"isBGM\": 0\n}\n";
  const std::string native =
      std::string(R"({"broker.password": "secret", "deviceUuid": ")") + kOldUuid + R"(", "playerName": "Ann"})" + "\n";
  ASSERT_TRUE(platform::WriteFileAtomic(old / "basicData.xml", ReadFixture("returning_player_basicData.xml")));
  ASSERT_TRUE(platform::WriteFileAtomic(old / "settings.json", settings));
  ASSERT_TRUE(platform::WriteFileAtomic(old / "native.json", native));
  // A file holding a password must stay private after the move; the mode set here is the one
  // checked at the new place.
  ASSERT_EQ(::chmod((old / "native.json").c_str(), 0600), 0);
  ASSERT_TRUE(platform::WriteFileAtomic(old / "brindleton.log", "an old line\n"));
  ASSERT_TRUE(platform::WriteFileAtomic(old / "brindleton.log.1", "an older line\n"));

  const TimedRun first = RunProgramWithDeadline(kHeadlessRun, kDeadlineSeconds, root, std::nullopt, Home(root));
  ASSERT_FALSE(first.hung);
  EXPECT_EQ(first.status, 0) << first.errors;
  for (const auto& [name, folder] : {std::pair{"settings.json", config}, std::pair{"native.json", config},
                                     std::pair{"brindleton.log", state}, std::pair{"brindleton.log.1", state}}) {
    EXPECT_THAT(first.errors,
                HasSubstr("info files: moved " + (old / name).string() + " to " + (folder / name).string() + "\n"));
    EXPECT_FALSE(fs::exists(old / name)) << name;
  }
  // The settings must arrive byte for byte. The native file is checked by parts instead, because
  // the move takes the identifier out of it.
  EXPECT_EQ(platform::ReadTextFile(config / "settings.json"), settings);
  const std::string movedNative = platform::ReadTextFile(config / "native.json").value_or("");
  EXPECT_THAT(movedNative, HasSubstr(R"("broker.password": "secret")"));
  EXPECT_THAT(movedNative, HasSubstr(R"("playerName": "Ann")"));
  EXPECT_THAT(movedNative, Not(HasSubstr("deviceUuid"))) << "the identifier goes with the progress";
  EXPECT_EQ(ModeOf(config / "native.json"), 0600u);
  // The identifier ends up beside the progress, alone on a line, and no longer in the config
  // folder.
  EXPECT_EQ(platform::ReadTextFile(old / DeviceIdentifier::kFileName), std::string(kOldUuid) + "\n");
  const std::string progress = platform::ReadTextFile(old / "basicData.xml").value_or("");
  EXPECT_THAT(progress, HasSubstr("<Gold>1234</Gold>"));
  EXPECT_THAT(progress, HasSubstr("<NextStage3>5</NextStage3>"));
  // Only the start is compared, since the run adds its own lines to the moved log. The older log
  // must be unchanged as a whole.
  EXPECT_THAT(platform::ReadTextFile(state / "brindleton.log").value_or(""), StartsWith("an old line\n"));
  EXPECT_EQ(platform::ReadTextFile(state / "brindleton.log.1"), "an older line\n");

  // Once: a second start moves nothing and leaves the player's settings as they are.
  struct stat before {};
  // The inode number tells more than the text: a rewrite by way of a new file and a rename gives
  // another inode even when the content is the same.
  ASSERT_EQ(::stat((config / "native.json").c_str(), &before), 0);
  const TimedRun second = RunProgramWithDeadline(kHeadlessRun, kDeadlineSeconds, root, std::nullopt, Home(root));
  EXPECT_EQ(second.status, 0) << second.errors;
  EXPECT_THAT(second.errors, Not(HasSubstr("moved")));
  struct stat after {};
  ASSERT_EQ(::stat((config / "native.json").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "native.json was rewritten";
  EXPECT_EQ(platform::ReadTextFile(config / "native.json"), movedNative);
}

// The two files differ in one value, 0 in the old and 1 in the current, so a copy in either
// direction would show. The old one is neither moved nor deleted, and the log says why.
TEST(FoldersProgramTest, AFileAlreadyInItsNewPlaceIsNotOverwritten) {
  platform::headless::HeadlessGame scratch;
  const fs::path& root = scratch.dataDir();
  const fs::path old = root / "data" / "brindleton" / "settings.json";
  const fs::path current = root / "config" / "brindleton" / "settings.json";
  ASSERT_TRUE(platform::WriteFileAtomic(old, "{\"isBGM\": 0}\n"));
  ASSERT_TRUE(platform::WriteFileAtomic(current, "{\"isBGM\": 1}\n"));
  const TimedRun run = RunProgramWithDeadline(kHeadlessRun, kDeadlineSeconds, root, std::nullopt, Home(root));
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(run.errors, HasSubstr("info files: left " + old.string() + " where it is: " + current.string() +
                                    " is already there"));
  EXPECT_EQ(platform::ReadTextFile(old), "{\"isBGM\": 0}\n");
  EXPECT_EQ(platform::ReadTextFile(current), "{\"isBGM\": 1}\n");
}

// One way of telling the program which folder to use. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores.
struct OneFolder {
  const char* name;
  bool byFlag;  // else by $BRINDLETON_DATA_DIR
};

// GoogleTest finds this by its name and uses it for PrintToStringParamName below; without it the
// suffix would be made from the struct's bytes.
void PrintTo(const OneFolder& folder, std::ostream* out) { *out << folder.name; }

class OneFolderProgramTest : public ::testing::TestWithParam<OneFolder> {};

// Tools, tests and players who carry their folder with them rely on it.
TEST_P(OneFolderProgramTest, KeepsEverythingThere) {
  platform::headless::HeadlessGame scratch;
  const fs::path& root = scratch.dataDir();
  const fs::path one = root / "portable";
  // The folder starts with an identifier inside native.json, so the split into two files is tested
  // here too, this time with both in the same folder.
  ASSERT_TRUE(platform::WriteFileAtomic(one / "native.json", std::string(R"({"deviceUuid": ")") + kOldUuid + "\"}\n"));
  std::vector<std::string> arguments = kHeadlessRun;
  std::vector<std::string> environment = Home(root);
  if (GetParam().byFlag) {
    arguments.insert(arguments.end(), {"--data-dir", one.string()});
  } else {
    // This comes after the bare name from Home, and the test relies on the later entry taking
    // effect.
    environment.push_back("BRINDLETON_DATA_DIR=" + one.string());
  }
  const TimedRun run = RunProgramWithDeadline(arguments, kDeadlineSeconds, root, std::nullopt, environment);
  EXPECT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"basicData.xml", "brindleton.log", "native.json", DeviceIdentifier::kFileName}) {
    EXPECT_TRUE(fs::is_regular_file(one / name)) << name;
  }
  EXPECT_EQ(platform::ReadTextFile(one / DeviceIdentifier::kFileName), std::string(kOldUuid) + "\n");
  // The XDG variables still point below the root, so a file written to the wrong place would have
  // created one of these folders.
  for (const char* base : {"data", "config", "state", "cache"}) EXPECT_FALSE(fs::exists(root / base)) << base;
}

INSTANTIATE_TEST_SUITE_P(Ways, OneFolderProgramTest,
                         ::testing::Values(OneFolder{"DataDirFlag", true}, OneFolder{"DataDirVariable", false}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
