/*
 * Runs the topic list loader against a loopback HTTP server and judges it by the cache file it
 * leaves, the server's request count and the log. A test serves an answer and sets the content
 * server's address before it builds the loader, because the first fetch starts with the loader
 * itself. Frames then run until the expected file or log line turns up.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "bridge/native_protocol.h"
#include "platform/files.h"
#include "promo/json_loader.h"
#include "tests/promo/promo_fixture.h"

namespace game::testing {
namespace {

class TopicListTest : public PromoTest {
 protected:
  JSONLoader& Loader() {
    return *run->engine().Build(
        [this] { return run->engine().CreateObject(native_objects::kTopicList)->AddComponent<JSONLoader>(); });
  }
  std::filesystem::path Written() { return run->engine().paths().cacheDir / JSONLoader::kCacheFile; }
};

TEST_F(TopicListTest, IsFetchedAtStartAndOnPushStartIntoTheCacheFolder) {
  server.Serve(JSONLoader::kTopicPath, R"({"topics":["news"]})");
  run->native().contentServer = server.Url("");
  Loader();
  ASSERT_TRUE(RunUntil([this] { return std::filesystem::exists(Written()); }));
  EXPECT_EQ(platform::ReadTextFile(Written()), R"({"topics":["news"]})");
  server.Serve(JSONLoader::kTopicPath, R"({"topics":[]})");
  // The file already exists here, so the wait below compares its contents; waiting for existence
  // would pass at once on the first answer.
  run->engine().SendMessage(native_objects::kTopicList, native_methods::kPush_Start, "");
  ASSERT_TRUE(RunUntil([this] { return platform::ReadTextFile(Written()) == R"({"topics":[]})"; }));
  EXPECT_EQ(server.Requests(JSONLoader::kTopicPath), 2);
}

TEST_F(TopicListTest, NothingIsWrittenWithoutAServerOrAnAnswer) {
  Loader();
  run->RunFrames(5);
  EXPECT_EQ(server.Requests(JSONLoader::kTopicPath), 0) << "no content server set";
  server.Serve(JSONLoader::kTopicPath, "");
  run->native().contentServer = server.Url("");
  Loader();
  ASSERT_TRUE(RunUntil([this] { return LogHas("the topic list did not load (empty)"); }));
  EXPECT_FALSE(std::filesystem::exists(Written()));
  run->native().contentServer = "file:///etc";
  Loader();
  run->RunFrames(1);
  EXPECT_TRUE(LogHas("no http or https address"));
}

}  // namespace
}  // namespace game::testing
