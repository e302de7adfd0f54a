// The headless game runs on a native layer it is given (the desktop one in
// the program), in place of its recording one.

#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

class CountingNativeLayer : public platform::RecordingNativeLayer {
 public:
  void AdvanceTime(double realSeconds) override { advanced += realSeconds; }
  double advanced = 0.0;
};

TEST(HeadlessNativeTest, AGivenNativeLayerHearsTheGameInsteadOfTheRecordingOne) {
  CountingNativeLayer given;
  platform::headless::HeadlessGame game({}, 1, &given);
  game.engine().native().GetCSMessage("1|2");
  game.RunFrames(4);
  EXPECT_EQ(given.messages, std::vector<std::string>{"1|2"});
  EXPECT_NEAR(given.advanced, 4 * platform::headless::HeadlessGame::kFrameSeconds, 1e-9);
  EXPECT_TRUE(game.native().messages.empty());
}

}  // namespace
