/*
 * Adds up the saved stars once, shows the total and reports that same number to the leaderboard
 * and the three star achievements.
 */
#include "menus/star_text.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "platform/engine.h"

namespace game {

void StarText::Start() {
  // This adds to the field, so a nonzero starting value would count towards the total.
  beforeStar += ProgressOf(engine()).TotalStars();
  if (text != nullptr) text->SetText(std::to_string(beforeStar));
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_LEADERBOARD_STAR_RANK, beforeStar, 0);
  for (const int achievement : {achievement_Get_50_stars, achievement_Get_100_stars, achievement_Get_500_stars})
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement, beforeStar);
}

}  // namespace game
