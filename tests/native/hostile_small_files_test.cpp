// The small JSON files read at start (settings.json of the game, native.json
// and nativeRecords.json of the desktop layer) when something hostile stands
// in their place: start-up never blocks or reads without end, the thing is
// moved aside under a dated name and says so, and the next write makes a good file.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "bridge/native_protocol.h"
#include "native/local_records.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"
#include "platform/settings.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Runs one parameterised test over each pair of a hostile object and a reader. The maker plants
// the object at the reader's path, the reader opens it, writes one value and reads it back through
// a new object, and the test then searches the log and the folder. The planting has to come first,
// because it is the opening of an existing path that is under test.
struct Hostile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

// Each maker returns void, which the ASSERT macros need. A failed one leaves only the lambda, so
// the test body still goes on to its own checks.
const Hostile kHostiles[] = {
    {"Fifo", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
    {"LinkToDevZero", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    {"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directories(path); }},
    {"DanglingLink", [](const std::filesystem::path& path) { std::filesystem::create_symlink("/no/such", path); }},
    {"Garbage", [](const std::filesystem::path& path) { ASSERT_TRUE(platform::WriteFileAtomic(path, "{\"a\":")); }},
    {"BeyondTheCap",
     [](const std::filesystem::path& path) {
       // Well-formed JSON, eight characters longer than kSmall, so only its size can condemn it.
       // It holds the key "k", which SettingsRoundTrip must not find: a reader that ignored the
       // cap would fail there.
       ASSERT_TRUE(
           platform::WriteFileAtomic(path, "{\"k\":\"" + std::string(platform::file_caps::kSmall, 'x') + "\"}"));
     }},
};

// Reads the file at its start, then writes one value and reads it back from a fresh reader.
struct Reader {
  const char* label;
  const char* file;
  std::function<bool(const std::filesystem::path& folder, platform::Log& log)> writeAndReread;
};

// The inner scope ends the first Settings before the second opens, so the 7 can only come from the
// file.
bool SettingsRoundTrip(const std::filesystem::path& file, platform::Log& log) {
  {
    platform::Settings settings(file, log);
    if (settings.HasKey("k")) return false;
    settings.SetInt("k", 7);
  }
  return platform::Settings(file, log).GetInt("k") == 7;
}

const Reader kReaders[] = {
    {"Settings", "settings.json",
     [](const std::filesystem::path& folder, platform::Log& log) {
       { platform::headless::HeadlessGame game(folder, 1, nullptr, &log); }
       // The game has already started and ended in this folder, so this opens the file it left.
       // The test allows one kept file, so nothing may be moved aside a second time.
       return SettingsRoundTrip(folder / "settings.json", log);
     }},
    {"NativeSettings", "native.json",
     [](const std::filesystem::path& folder, platform::Log& log) {
       return SettingsRoundTrip(folder / "native.json", log);
     }},
    {"NativeRecords", "nativeRecords.json",
     [](const std::filesystem::path& folder, platform::Log& log) {
       const std::filesystem::path file = folder / "nativeRecords.json";
       { LocalRecords(file, log).SubmitScore(MSG_LEADERBOARD_STAGE_RANK, 40); }
       // The first LocalRecords is gone by now, so the 40 has to be loaded from the file.
       return LocalRecords(file, log).best(MSG_LEADERBOARD_STAGE_RANK) == 40;
     }},
};

struct Case {
  Reader reader;
  Hostile hostile;
};

// This text becomes the test's name, such as Settings_Fifo, so labels must stay unique and free of
// spaces and dashes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.reader.label << "_" << c.hostile.name; }

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Reader& reader : kReaders) {
    for (const Hostile& hostile : kHostiles) cases.push_back({reader, hostile});
  }
  return cases;
}

class HostileSmallFileTest : public ::testing::TestWithParam<Case> {
 protected:
  platform::headless::HeadlessGame scratch;  // for its folder
};

TEST_P(HostileSmallFileTest, IsMovedAsideAndTheNextWriteMakesAGoodFile) {
  const std::filesystem::path folder = scratch.dataDir() / "data";
  // The makers of the fifo and the links need the parent folder to exist.
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / GetParam().reader.file;
  GetParam().hostile.make(file);
  platform::RecordingLog log;
  EXPECT_TRUE(GetParam().reader.writeAndReread(folder, log));
  EXPECT_THAT(log.Formatted(), Contains(HasSubstr(file.string())));
  EXPECT_THAT(log.Formatted(), Contains(HasSubstr("; kept as " + file.stem().string() + ".damaged-")));
  std::size_t kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    kept += entry.path().filename().string().starts_with(file.stem().string() + ".damaged-") ? 1 : 0;
  }
  // Zero would mean the object was not kept under the expected name, two that a later opening
  // moved another file aside.
  EXPECT_EQ(kept, 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSmallFileTest, ::testing::ValuesIn(AllCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
