// Inbound messages that only change the data store: country and language,
// identity, the shop, adverts, rewards and sign-in.

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "bridge/native_screens.h"
#include "data/device_identifier.h"
#include "data/h_data_manager.h"
#include "data/text_values.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "text/languages.h"

namespace game {
namespace {

// False, changing nothing, for a text that is no language code. The window
// draws Han characters in the language's forms.
bool SetLanguage(platform::Engine& engine, hDataManager& store, std::string_view text) {
  const std::optional<int> code = ParseInt(text);
  // Both checks come before the first write, so a refused text leaves the store and the window's
  // Han forms in step with each other.
  if (!code || !IsKnownLanguage(*code)) return false;
  store.iLanguageCode = *code;
  engine.SetHanForms(HanFormsOf(*code));
  return true;
}

// Gold never wraps round, however much a save file already holds.
void AddGold(hDataManager& store, int amount) {
  // Compares before adding, because signed overflow is undefined. With 2147483000 gold and a pack
  // of 1100, the limit is 2147482547, so the total stops at INT_MAX. The amount must not be
  // negative, or the subtraction itself could overflow; the callers pass constants or check first.
  store.iGold = store.iGold > INT_MAX - amount ? INT_MAX : store.iGold + amount;
}

}  // namespace

void hNetworkMessage::NativeNationAndLanguage(const std::string& data) {
  const std::vector<std::string_view> fields = Split(data, '|');
  hDataManager& store = hDataManager::getInstance(engine());
  store.sNation = std::string(fields[0]);
  // The nation is already stored by now, so a bad language is refused without undoing it. A text
  // with no second field changes the nation alone and logs nothing.
  if (fields.size() > 1 && !SetLanguage(engine(), store, fields[1])) Refuse("NativeNationAndLanguage", data);
}

void hNetworkMessage::GetNationFromIOS(const std::string& nation) {
  hDataManager::getInstance(engine()).sNation = nation;
}

void hNetworkMessage::GetLanguageFromIOS(const std::string& StrNum) {
  if (!SetLanguage(engine(), hDataManager::getInstance(engine()), StrNum)) Refuse("GetLanguageFromIOS", StrNum);
}

void hNetworkMessage::RecvUUIDfromIOS(const std::string& uuid) {
  hDataManager& store = hDataManager::getInstance(engine());
  store.uuid = uuid;
  store.shortUUID = ShortIdentifier(uuid);
}

void hNetworkMessage::PlayerName(const std::string& name) { hDataManager::getInstance(engine()).sMyName = name; }

void hNetworkMessage::OppName(const std::string& name) { hDataManager::getInstance(engine()).sOppName = name; }

void hNetworkMessage::RecvInappPurchase(const std::string& index) {
  const std::optional<int> pack = ParseInt(index);
  // The index comes from outside as text, so it is checked against the table before it picks a
  // pack; a refused one plays no sound and saves nothing.
  if (!pack || *pack < 0 || *pack >= static_cast<int>(kGoldPacks.size())) return Refuse("RecvInappPurchase", index);
  SoundManager::Play(engine(), sounds::kPurchase);
  hDataManager& store = hDataManager::getInstance(engine());
  AddGold(store, kGoldPacks[*pack]);
  // Saved at once, so bought gold does not wait for a later save.
  store.SaveData();
}

void hNetworkMessage::RecvInappList(const std::string& prices) {
  const std::vector<std::string_view> texts = Split(prices, '|');
  // Sized from the gold table, so the price at position i belongs to pack i however many texts
  // arrive.
  std::vector<std::string> list(kGoldPacks.size());
  for (std::size_t i = 0; i < list.size() && i < texts.size(); ++i) list[i] = texts[i];
  hDataManager::getInstance(engine()).sInappList = std::move(list);
}

void hNetworkMessage::RewardAdLoaded(const std::string&) { hDataManager::getInstance(engine()).bIsRewardADLoad = true; }

void hNetworkMessage::RewardAdOnRewarded(const std::string&) {
  hDataManager& store = hDataManager::getInstance(engine());
  AddGold(store, kRewardAdGold);
  store.SaveData();
}

void hNetworkMessage::NativeRewardResult(const std::string& data) {
  const std::optional<int> amount = ParseInt(data);
  // There is no return here on purpose of the flow below: a waiting screen must still hear that
  // the reward failed. The text "-1" parses, so it skips this log line but also counts as a
  // failure, while "0" counts as a success.
  if (!amount) Refuse("NativeRewardResult", data);
  const bool isSuccess = amount && *amount >= 0;
  if (isSuccess) {
    hDataManager& store = hDataManager::getInstance(engine());
    AddGold(store, *amount);
    store.SaveData();
  }
  // The gold is added and saved before the screen is told, and it is kept even when no such screen
  // exists.
  if (auto* screen = engine().FindObjectOfType<RewardResultScreen>())
    screen->SetRewardObject(isSuccess, isSuccess ? *amount : 0);
}

void hNetworkMessage::NativeServiceUnavailable(const std::string& service) {
  std::optional<MissingService> missing;
  if (service == native_methods::kNoStore) missing = MissingService::Store;
  if (service == native_methods::kNoAdverts) missing = MissingService::Adverts;
  if (service == native_methods::kNoLink) missing = MissingService::Link;
  // A name that matched none of the three is refused; a known one with no notice on screen is only
  // logged below.
  if (!missing) return Refuse("NativeServiceUnavailable", service);
  auto* notice = engine().FindObjectOfType<ServiceNoticeScreen>();
  if (notice == nullptr) {
    engine().log().Warning("bridge", "no notice on this screen for the missing " + service);
    return;
  }
  notice->ShowServiceUnavailable(*missing);
}

void hNetworkMessage::NativeLinksUnset(const std::string& kinds) {
  static constexpr int kLinkKinds[] = {MSG_FACEBOOK_LINK, MSG_YOUTUBE_LINK, MSG_REVIEW,
                                       MSG_HELP_LINK,     MSG_SHARE_LINK,   MSG_GQUENLARLINK};
  std::vector<int> unset;
  std::size_t start = 0;
  // With "<=" an empty text or a trailing comma still yields one last empty piece to check. For a
  // text of length 3 with its comma at 1, the pieces start at 0 and 2; the next start is 4, which
  // ends the loop.
  while (start <= kinds.size()) {
    // When no comma is left, find returns npos, and min turns that into the end of the text.
    const std::size_t end = std::min(kinds.find(',', start), kinds.size());
    const std::optional<int> kind = ParseInt(kinds.substr(start, end - start));
    if (!kind || std::find(std::begin(kLinkKinds), std::end(kLinkKinds), *kind) == std::end(kLinkKinds)) {
      return Refuse("NativeLinksUnset", kinds);
    }
    unset.push_back(*kind);
    start = end + 1;
  }
  // Replaced only after every piece has passed, so a refused list leaves the earlier one as it
  // was.
  hDataManager::getInstance(engine()).unsetLinks = std::move(unset);
}

void hNetworkMessage::GoogleSignResult(const std::string& data) {
  const std::optional<int> result = ParseInt(data);
  // Just 1 and -1 are answers; 0 is refused like any other number and leaves the sign-in state
  // unchanged.
  if (!result || (*result != 1 && *result != -1)) return Refuse("GoogleSignResult", data);
  hDataManager::getInstance(engine()).bIsGoogleSign = *result == 1;
  // Called after the store holds the new state, so the panel can read it there.
  if (auto* panel = engine().FindObjectOfType<SignInPanel>()) panel->SignBtCheck();
}

}  // namespace game
