// A save the cloud folder does not take is still saved on this device, and
// the player is told once a run, whatever broke the folder and however often.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "data/file_notices.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/files.h"
#include "tests/native/desktop_game_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// One way to make the cloud folder refuse saves. breakFolder receives the folder's path and runs
// only after a first save has gone through. name becomes the suffix of the generated test, so it
// has to be unique in the list and made of letters and digits.
struct Breakage {
  const char* name;
  std::function<void(const fs::path& folder)> breakFolder;
};
// GoogleTest finds this by the argument's type, and PrintToStringParamName builds the test names
// from what it prints.
void PrintTo(const Breakage& b, std::ostream* out) { *out << b.name; }

class CloudFailureNoticeTest : public DesktopGameTest, public ::testing::WithParamInterface<Breakage> {
 protected:
  // Saves and then runs three frames, so that answers passing through the engine's frames have
  // arrived before the caller looks at the notices.
  void SaveGold(int gold) {
    progress().iGold = gold;
    store().SaveData();
    RunFrames(3);
  }
  // Take removes what it returns, so each call counts only the notices that came since the last
  // one. A notice of another kind fails the test but is still counted.
  int CloudNoticesWaiting() {
    int count = 0;
    while (const std::optional<platform::PlayerNotice> notice = engine->notices().Take()) {
      EXPECT_EQ(notice->what, file_notices::CloudSaveFailed().what);
      ++count;
    }
    return count;
  }
};

TEST_P(CloudFailureNoticeTest, IsToldOnceAndTheProgressStaysSavedHere) {
  UseCloud();
  Start();
  // Start ends after one frame; the next one lets the start messages reach the session, which
  // signedIn depends on.
  RunSeconds(kFrame);
  ASSERT_TRUE(CurrentSession(*engine).signedIn);
  SaveGold(1111);
  // The folder must be shown to work before it is broken. A missing file reads as empty text here,
  // so it fails this check too.
  ASSERT_NE(platform::ReadTextFile(CloudSave()).value_or("").find("<Gold>1111</Gold>"), std::string::npos);
  EXPECT_EQ(CloudNoticesWaiting(), 0) << "a save the cloud took tells nothing";

  GetParam().breakFolder(cloud.path());
  SaveGold(2222);
  // Two failed saves in a row must leave a single notice waiting.
  SaveGold(3333);
  EXPECT_EQ(CloudNoticesWaiting(), 1);
  // The notice has been taken by now, so this third failure shows that emptying the queue does not
  // let the notice be told again.
  SaveGold(4444);
  EXPECT_EQ(CloudNoticesWaiting(), 0) << "once a run";
  EXPECT_NE(platform::ReadTextFile(LocalSave()).value_or("").find("<Gold>4444</Gold>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Folders, CloudFailureNoticeTest,
                         ::testing::Values(Breakage{"WriteFails",
                                                    [](const fs::path& folder) {
                                                      // A folder where the write's temporary file goes: the open fails,
                                                      // as on a full disk.
                                                      fs::create_directories(folder / "basicData.xml.tmp" /
                                                                             "in_the_way");
                                                    }},
                                           Breakage{"CopyIsAFolder",
                                                    [](const fs::path& folder) {
                                                      // The first save left a file here, and
                                                      // create_directories cannot make a folder where a
                                                      // file stands. The inner folder keeps the new one
                                                      // from being empty, so a plain remove could not
                                                      // clear it.
                                                      fs::remove(folder / "basicData.xml");
                                                      fs::create_directories(folder / "basicData.xml" / "in_the_way");
                                                    }},
                                           Breakage{"FolderIsAFile",
                                                    [](const fs::path& folder) {
                                                      // With a file in place of the folder itself, no path
                                                      // below it can be opened or created.
                                                      fs::remove_all(folder);
                                                      // The unnamed stream closes at the end of the
                                                      // statement, so the file is complete before the next
                                                      // save.
                                                      std::ofstream(folder) << "in the way";
                                                    }}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
