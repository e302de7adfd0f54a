// The in-game notice that progress is not being saved: there exactly when the
// data folder cannot be written, readable, and no obstacle to the cube.

#include "ui/save_failure_notice.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"

namespace game::testing {
namespace {

platform::GameObject* StartStageOnFolder(platform::headless::HeadlessGame& game) {
  LaunchGame(game.engine(), PlayChoice{PlayChoice::Kind::Stage, 3, 1, 1});
  game.RunFrames(3);
  return game.engine().Find("SaveFailureNotice");
}

TEST(SaveFailureNoticeTest, ShowsInPlayWhenTheDataFolderCannotBeWritten) {
  platform::headless::HeadlessGame scratch;
  const std::filesystem::path file = scratch.dataDir() / "not-a-folder";
  ASSERT_TRUE(platform::WriteFileAtomic(file, "a file"));
  platform::headless::HeadlessGame game(file);
  platform::GameObject* notice = StartStageOnFolder(game);
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(game.engine().Find("GameManager"), nullptr) << "the game goes on";

  std::vector<std::string> texts;
  for (platform::GameObject* line : notice->children()) {
    const auto* label = line->GetComponent<platform::Label>();
    ASSERT_NE(label, nullptr);
    texts.push_back(label->text());
    EXPECT_GE(label->fontSize, platform::theme::kSmallSize);
  }
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Progress is not being saved", "This computer does not let the game save"}));
  // On screen, and not catching the touches meant for the cube.
  const platform::Rect rect = notice->GetComponent<platform::RectTransform>()->CanvasRect();
  EXPECT_GE(rect.min.x, 0.0f);
  EXPECT_LE(rect.max.x, 720.0f);
  EXPECT_GE(rect.min.y, 0.0f);
  EXPECT_LE(rect.max.y, 1280.0f);
  EXPECT_FALSE(notice->GetComponent<platform::Image>()->raycastTarget);
}

TEST(SaveFailureNoticeTest, IsAbsentWhileSavingWorks) {
  platform::headless::HeadlessGame game;
  EXPECT_EQ(StartStageOnFolder(game), nullptr);
  EXPECT_NE(game.engine().Find("GameManager"), nullptr);
}

}  // namespace
}  // namespace game::testing
