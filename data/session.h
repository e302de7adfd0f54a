#pragma once
// What this run knows that is neither progress nor the game in play: what the
// native layer told (language, country, services, prices) and the menus'
// passing marks. Nothing here is saved by the game.

#include <bitset>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"

namespace game {

struct Session {
  int languageCode = 0;
  std::string nation = "kr";
  std::string versionCode;
  std::string playerName;
  bool signedIn = false;
  bool rewardAdLoaded = false;
  // What the native layer said it has (NativeServices). A layer that never
  // says, as a phone's, has every service.
  std::bitset<kNativeServiceCount> services = std::bitset<kNativeServiceCount>().set();
  bool Has(NativeService service) const { return services.test(static_cast<std::size_t>(service)); }
  std::vector<std::string> goldPackPrices;
  // The main menu's video button opens YouTube next (else Facebook).
  bool youtubeNext = false;
  // The result screen's advert comes every second leaving.
  int nextSceneCount = 0;
  // Leaving a game asks the main menu to offer the review popup.
  bool mainReviewDue = false;
};

}  // namespace game
