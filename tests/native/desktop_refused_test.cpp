// What the desktop layer turns down: requests that do not read or whose
// values do not fit, links without an address, a cloud folder it cannot use
// and a records file that does not read. Each leaves one line.

#include <gmock/gmock.h>

#include "bridge/native_protocol.h"
#include "platform/files.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RefusedRequest {
  const char* name;
  std::string text;
};

// GoogleTest finds this overload by the argument's type. Without it a failure would print the raw
// bytes of the struct.
void PrintTo(const RefusedRequest& request, std::ostream* out) { *out << request.name; }

// The rows fail at different points. Pack 5 is the last one, so 6 is the nearest number without a
// pack. In the achievement row the kind, 3, is good and only the progress does not read.
const RefusedRequest kRefusedRequests[] = {
    {"NoFields", "hello"},
    {"KindNotANumber", "buy|1|2"},
    {"PurchaseOfNoPack", std::to_string(MSG_PURCHASE) + "|6|0"},
    {"PurchaseNotANumber", std::to_string(MSG_PURCHASE) + "|gold|99"},
    {"AchievementWithoutProgress", std::to_string(MSG_ACHIEVEMENT_RECORD) + "|3|x"},
    {"ScoreNotANumber", std::to_string(MSG_LEADERBOARD_STAGE_RANK) + "|fast|99"},
    {"StorePageOfNoPackage", std::to_string(MSG_MOREGAME) + "|not a package|99"},
};

class RefusedRequestTest : public DesktopLayerTest, public ::testing::WithParamInterface<RefusedRequest> {};

// The sandbox store and the store page address are set, so that a refusal comes from the request's
// text and not from a service or address that is missing.
TEST_P(RefusedRequestTest, LeavesALineAndNoAnswer) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  settings.SetString(desktop_settings::kStorePageLink, "https://example.com/{package}");
  Started();
  log.Clear();
  layer->GetCSMessage(GetParam().text);
  // Long enough for an answer that comes with a delay, such as a purchase, to show up if one was
  // wrongly started.
  Run(5.0);
  EXPECT_THAT(log.Formatted(), ElementsAre("warning native: refused the request \"" + GetParam().text + "\""));
  EXPECT_THAT(Received(), IsEmpty());
  EXPECT_THAT(opened, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Requests, RefusedRequestTest, ::testing::ValuesIn(kRefusedRequests),
                         [](const auto& param) { return std::string(param.param.name); });

// The social link is unset and the video link is no web address, yet both are treated alike. The
// log line is there at once, while the game hears of it in the next frame. Two refusals give two
// messages; equal ones are not merged.
TEST_F(DesktopLayerTest, ALinkWithoutAWebAddressStaysClosedAndSaysWhyInTheLogAndToTheGame) {
  settings.SetString(desktop_settings::kVideoLink, "file:///etc/passwd");
  Started();
  layer->GetCSMessage(std::to_string(MSG_FACEBOOK_LINK) + "|0|0");
  layer->GetCSMessage(std::to_string(MSG_YOUTUBE_LINK) + "|0|0");
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_THAT(log.Formatted(),
              ElementsAre("warning native: the setting link.social holds no web address; the link stays closed",
                          "warning native: the setting link.video holds no web address; the link stays closed"));
  Run(kFrame);
  const std::string told =
      Delivered(native_objects::kBridge, native_methods::kNativeServiceUnavailable, native_methods::kNoLink);
  EXPECT_EQ(Received(), (std::vector<std::string>{told, told}));
}

// The folder is judged while the layer is being made: the line is there before a frame has run.
TEST_F(DesktopLayerTest, ARelativeCloudFolderIsNoCloudAndSaysSo) {
  settings.SetString(desktop_settings::kCloudFolder, "cloud/saves");
  Make();
  EXPECT_THAT(log.Formatted(),
              ElementsAre("warning cloud: the cloud folder cloud/saves is not an absolute path; no cloud saves"));
}

// The damaged file is moved aside under a new name, so its content is still there after records
// start afresh. Only the start of the line is compared, because the end of that name is not fixed.
TEST_F(DesktopLayerTest, ADamagedRecordsFileStartsEmptyAndSaysSo) {
  const std::filesystem::path file = data.path() / "nativeRecords.json";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "[not records"));
  Make();
  EXPECT_FALSE(layer->records().achievement(0));
  EXPECT_THAT(log.Formatted(), ElementsAre(::testing::StartsWith("warning records: " + file.string() +
                                                                 " is damaged; achievements and leaderboards start "
                                                                 "empty; kept as nativeRecords.damaged-")));
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The folder exists and holds no copy, so nothing is wrong at start and the only line comes from
// the save itself.
TEST_F(DesktopLayerTest, ACloudFolderThatCannotBeWrittenSaysSo) {
  const std::filesystem::path folder = data.path() / "cloud";
  // The temporary file cannot be made, as on a share that went read-only.
  std::filesystem::create_directories(folder / "basicData.xml.tmp");
  settings.SetString(desktop_settings::kCloudFolder, folder.string());
  Started();
  layer->mySavedGameSave("<DataInfo/>");
  EXPECT_THAT(log.Formatted(), ElementsAre("warning cloud: cannot write " + (folder / "basicData.xml").string()));
}

}  // namespace
}  // namespace game::testing
