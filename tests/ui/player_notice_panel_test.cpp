// The notice about the player's data: a damaged save found at start shows on
// the play screen with what was kept, on screen and no obstacle to the cube,
// for a while, and only once.

#include "ui/player_notice_panel.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"

namespace game::testing {
namespace {

std::vector<std::string> Texts(const platform::GameObject* panel) {
  std::vector<std::string> texts;
  for (const platform::GameObject* line : panel->children()) {
    texts.push_back(line->GetComponent<platform::Label>()->text());
  }
  return texts;
}

void StartStage(platform::headless::HeadlessGame& game) {
  LaunchGame(game.engine(), PlayChoice{PlayChoice::Kind::Stage, 3, 1, 1});
  game.RunFrames(3);
}

TEST(PlayerNoticePanelTest, TellsOfADamagedSaveOnceWithWhatWasKept) {
  platform::headless::HeadlessGame game;
  ASSERT_TRUE(platform::WriteFileAtomic(game.dataDir() / "basicData.xml",
                                        "<DataInfo><Data><Gold>40</Gold><MaxGold>50</Gold></Data>"));
  StartStage(game);
  const platform::GameObject* panel = game.engine().Find("PlayerNotice");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Texts(panel), (std::vector<std::string>{"A damaged save was found", "Kept the 1 value it still held"}));
  const platform::Rect rect = panel->GetComponent<platform::RectTransform>()->CanvasRect();
  EXPECT_GE(rect.min.x, 0.0f);
  EXPECT_LE(rect.max.x, 720.0f);
  EXPECT_FALSE(panel->GetComponent<platform::Image>()->raycastTarget);

  game.RunSeconds(PlayerNoticePanel::kShownSeconds + 0.5);
  EXPECT_EQ(game.engine().Find("PlayerNotice"), nullptr);
  StartStage(game);
  EXPECT_EQ(game.engine().Find("PlayerNotice"), nullptr) << "told once";
}

TEST(PlayerNoticePanelTest, SaysNothingWhenTheSaveReads) {
  platform::headless::HeadlessGame game;
  StartStage(game);
  EXPECT_EQ(game.engine().Find("PlayerNotice"), nullptr);
}

}  // namespace
}  // namespace game::testing
