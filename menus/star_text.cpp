/*
 * Adds up the stars of every stage and size, shows the sum, and sends the same number to the
 * leaderboard and the star achievements.
 */
#include "menus/star_text.h"

#include <numeric>
#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

int StarTotal(const hDataManager& store) {
  int total = 0;
  // Passing total as the start value carries the sum from one size to the next.
  for (const auto& size : store.iStageStars) total = std::accumulate(size.begin(), size.end(), total);
  return total;
}

void StarText::Start() {
  beforeStar += StarTotal(hDataManager::getInstance(engine()));
  if (text != nullptr) text->SetText(std::to_string(beforeStar));
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_LEADERBOARD_STAR_RANK, beforeStar, 0);
  // The total goes out as it is; it is not compared with 50, 100 or 500 here.
  for (const int achievement : {achievement_Get_50_stars, achievement_Get_100_stars, achievement_Get_500_stars})
    bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement, beforeStar);
}

}  // namespace game
