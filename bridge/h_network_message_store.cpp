// Inbound messages that only change the data store: country and language,
// identity, the shop, adverts, rewards and sign-in.

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "bridge/native_screens.h"
#include "bridge/player_notice.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "data/text_values.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"
#include "text/languages.h"

namespace game {
namespace {

// False, changing nothing, for a text that is no language code. The window
// draws Han characters in the language's forms.
bool SetLanguage(platform::Engine& engine, std::string_view text) {
  // Both checks come before the first write, so a refused text leaves the session and the window
  // on the same earlier language.
  const std::optional<int> code = ParseInt(text);
  if (!code || !IsKnownLanguage(*code)) return false;
  CurrentSession(engine).languageCode = *code;
  engine.SetHanForms(HanFormsOf(*code));
  return true;
}

}  // namespace

void hNetworkMessage::NativeNationAndLanguage(const std::string& data) {
  // Reading fields[0] below relies on Split giving at least one field, even for an empty text.
  const std::vector<std::string_view> fields = Split(data, '|');
  CurrentSession(engine()).nation = std::string(fields[0]);
  // The country is kept even when the language is refused: "kr|abc" stores kr, logs a line and
  // leaves the language alone. A text with no second field, such as "kr", is accepted without a
  // log line.
  if (fields.size() > 1 && !SetLanguage(engine(), fields[1])) Refuse("NativeNationAndLanguage", data);
}

void hNetworkMessage::GetNationFromIOS(const std::string& nation) { CurrentSession(engine()).nation = nation; }

void hNetworkMessage::GetLanguageFromIOS(const std::string& StrNum) {
  if (!SetLanguage(engine(), StrNum)) Refuse("GetLanguageFromIOS", StrNum);
}

void hNetworkMessage::RecvUUIDfromIOS(const std::string& uuid) {
  hDataManager::getInstance(engine()).SetDeviceIdentifier(uuid);
}

void hNetworkMessage::PlayerName(const std::string& name) { CurrentSession(engine()).playerName = name; }

void hNetworkMessage::OppName(const std::string& name) { CurrentGame(engine()).opponentName = name; }

void hNetworkMessage::RecvInappPurchase(const std::string& index) {
  const std::optional<int> pack = ParseInt(index);
  // Checked before the sound and the gold, so a bad index has no effect beyond the log: "5" earns
  // 15000, "6" is refused.
  if (!pack || *pack < 0 || *pack >= static_cast<int>(kGoldPacks.size())) return Refuse("RecvInappPurchase", index);
  SoundManager::Play(engine(), sounds::kPurchase);
  hDataManager::getInstance(engine()).EarnGold(kGoldPacks[*pack]);
}

void hNetworkMessage::RecvInappList(const std::string& prices) {
  const std::vector<std::string_view> texts = Split(prices, '|');
  // Sized to the six packs before filling, so the shop can index it by pack: "a|b" gives two
  // prices and four empty texts. The views from Split point into the message, so the texts are
  // copied into strings that outlive it.
  std::vector<std::string> list(kGoldPacks.size());
  for (std::size_t i = 0; i < list.size() && i < texts.size(); ++i) list[i] = texts[i];
  CurrentSession(engine()).goldPackPrices = std::move(list);
}

void hNetworkMessage::RewardAdLoaded(const std::string&) { CurrentSession(engine()).rewardAdLoaded = true; }

void hNetworkMessage::RewardAdOnRewarded(const std::string&) {
  hDataManager::getInstance(engine()).EarnGold(kRewardAdGold);
}

void hNetworkMessage::NativeRewardResult(const std::string& data) {
  const std::optional<int> amount = ParseInt(data);
  // No return here, since a waiting screen must still hear of the failure.
  if (!amount) Refuse("NativeRewardResult", data);
  // "50" earns 50 and shows success with 50. "-1" reads as a number, so it is not logged, but it
  // shows failure with 0. An amount of 0 counts as success.
  const bool isSuccess = amount && *amount >= 0;
  if (isSuccess) hDataManager::getInstance(engine()).EarnGold(*amount);
  // The gold is already earned by now, so a reward that arrives with no such screen open is not
  // lost.
  if (auto* screen = engine().FindObjectOfType<RewardResultScreen>())
    screen->SetRewardObject(isSuccess, isSuccess ? *amount : 0);
}

void hNetworkMessage::NativeServiceUnavailable(const std::string& service) {
  // Stays empty unless one of the three names matches, which is how an unknown service is told
  // apart and refused.
  std::optional<TextKey> words;
  if (service == native_methods::kNoStore) words = TextKey::PurchasesUnavailable;
  if (service == native_methods::kNoAdverts) words = TextKey::AdvertsUnavailable;
  if (service == native_methods::kNoLink) words = TextKey::LinkUnavailable;
  if (!words) return Refuse("NativeServiceUnavailable", service);
  ShowNotice(engine(), *words);
}

void hNetworkMessage::NativeServices(const std::string& names) {
  std::bitset<kNativeServiceCount> present;
  // An empty list means no services; split anyway, it could yield an empty name and a misleading
  // warning.
  if (!names.empty()) {
    for (const std::string_view name : Split(names, ',')) {
      const auto* known = std::find(std::begin(kServiceNames), std::end(kServiceNames), name);
      // A name from a newer layer says nothing about the services known here.
      if (known == std::end(kServiceNames)) {
        engine().log().Warning("bridge", "NativeServices names an unknown service \"" + std::string(name) + "\"");
        continue;
      }
      // The position in kServiceNames is both the bit and the NativeService value, so the two
      // lists must keep the same order: "store,video" sets bits 0 and 8. A repeated name sets the
      // same bit again.
      present.set(static_cast<std::size_t>(known - std::begin(kServiceNames)));
    }
  }
  // Replaces the whole set, so a service left out of a later message is switched off.
  CurrentSession(engine()).services = present;
}

void hNetworkMessage::GoogleSignResult(const std::string& data) {
  const std::optional<int> result = ParseInt(data);
  // Only 1 and -1 are answers; anything else, 0 included, leaves the sign-in state as it was.
  if (!result || (*result != 1 && *result != -1)) return Refuse("GoogleSignResult", data);
  CurrentSession(engine()).signedIn = *result == 1;
  // Called after the session is written, so a check that reads signedIn sees the new value.
  if (auto* panel = engine().FindObjectOfType<SignInPanel>()) panel->SignBtCheck();
}

}  // namespace game
