/*
 * Answers the game's outbound requests on a desktop. The constructor resolves the locale, queues
 * the start messages and, when a usable broker is set, creates the versus player; from then on
 * GetCSMessage parses each request and acts on its kind. Replies are not sent on the spot: Tell,
 * Answer and the versus callback put them into one queue, which AdvanceTime moves on and
 * DeliverInbound empties of what is due. Matchmaking and match replies carry group numbers, so
 * that cancelling, leaving or searching anew drops those still waiting. Saves go to the cloud
 * folder, and a changed copy comes back through the same queue.
 */
#include "native/desktop_native_layer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "bridge/native_protocol.h"
#include "native/desktop_words.h"
#include "native/device_uuid.h"
#include "native/link_addresses.h"
#include "native/native_request.h"
#include "native/program_launcher.h"

namespace game {
namespace {

namespace objects = native_objects;
namespace methods = native_methods;
namespace keys = desktop_settings;

constexpr int kMatchmakingGroup = 1;
constexpr int kMatchGroup = 2;  // the opponent's moves, held until the race scene is there
constexpr int kDefaultPort = 1883;
constexpr int kDefaultTlsPort = 8883;
constexpr int kGoldPackCount = 6;
constexpr const char* kRecordsFile = "nativeRecords.json";
constexpr const char* kLogArea = "native";
// This app's own identifier in the catalogue, whose entry is never shown.
constexpr const char* kDesktopAppId = "com.quenlar.brindleton";

// The link requests, the settings that hold their addresses and the services they are.
struct LinkSetting {
  const char* key;
  int kind;
  NativeService service;
};
// Each row serves two ways: LinkKey finds the setting for a request, and ServiceNames announces
// the service when that setting holds a web address.
constexpr LinkSetting kLinks[] = {{keys::kSocialLink, MSG_FACEBOOK_LINK, NativeService::Social},
                                  {keys::kVideoLink, MSG_YOUTUBE_LINK, NativeService::Video},
                                  {keys::kReviewLink, MSG_REVIEW, NativeService::Rating},
                                  {keys::kShareLink, MSG_SHARE_LINK, NativeService::Sharing},
                                  {keys::kMakerGamesLink, MSG_GQUENLARLINK, NativeService::MakerGames}};

// Null means that the kind is no link request, and GetCSMessage then goes on to its switch.
const char* LinkKey(int kind) {
  for (const LinkSetting& link : kLinks) {
    if (link.kind == kind) return link.key;
  }
  return nullptr;
}

// The settings override the language and the country separately: the language "ko" with the locale
// "de_DE.UTF-8" gives code 1 and country "de". A setting that does not read leaves the locale's
// value in place.
DesktopLocale ResolveLocale(const platform::Settings& settings, const LocaleEnvironment& environment) {
  DesktopLocale locale = ParseEnvironment(environment);
  if (const std::optional<int> code = LanguageCodeFor(settings.GetString(keys::kLanguage))) {
    locale.languageCode = *code;
  }
  if (const std::optional<std::string> country = CountryCode(settings.GetString(keys::kNation))) {
    locale.country = *country;
  }
  return locale;
}

// Repeats one price for each gold pack, joined with '|'. The list starts with the first price, so
// the loop runs from 1 and adds five more.
std::string PriceList(std::string_view price) {
  std::string list(price);
  for (int pack = 1; pack < kGoldPackCount; ++pack) {
    list += '|';
    list += price;
  }
  return list;
}

BrokerSettings ReadBroker(const platform::Settings& settings) {
  BrokerSettings broker;
  broker.host = settings.GetString(keys::kBrokerHost);
  broker.tls = settings.GetInt(keys::kBrokerTls, 0) == 1;
  // tls has to be read before this line, because the default port depends on it.
  broker.port = settings.GetInt(keys::kBrokerPort, broker.tls ? kDefaultTlsPort : kDefaultPort);
  broker.caFile = settings.GetString(keys::kBrokerCaFile);
  broker.username = settings.GetString(keys::kBrokerUsername);
  broker.password = settings.GetString(keys::kBrokerPassword);
  return broker;
}

}  // namespace

DesktopNativeLayer::DesktopNativeLayer(platform::Settings& settings, const platform::Paths& paths,
                                       platform::RandomSource& random, platform::Log& log,
                                       const LocaleEnvironment& locale, LinkOpener opener, VersusTiming versusTiming)
    : settings_(settings),
      random_(random),
      log_(log),
      opener_(std::move(opener)),
      locale_(ResolveLocale(settings, locale)),
      cloud_(settings.GetString(keys::kCloudFolder), log),
      records_(paths.dataDir.empty() ? std::filesystem::path() : paths.dataDir / kRecordsFile, log),
      identifier_(paths.dataDir.empty() ? std::filesystem::path() : paths.dataDir / DeviceIdentifier::kFileName,
                  settings, keys::kDeviceUuid, log),
      replies_(log),
      opponentTurns_(log) {
  // Both calls need the members above to be ready: the start messages use locale_, cloud_ and
  // replies_, and versus takes its country from locale_.
  QueueStartMessages();
  StartVersus(versusTiming);
}

// Leaves versus_ null when no broker is set or when its port or username does not fit, and
// Matchmake then offers the AI. An unfit player name is not a reason to stop: the default name
// takes its place.
void DesktopNativeLayer::StartVersus(const VersusTiming& timing) {
  const BrokerSettings broker = ReadBroker(settings_);
  if (!broker.configured()) return;
  if (broker.port < 1 || broker.port > 65535) {
    log_.Warning(kLogArea, "broker.port is no port; versus plays the AI");
    return;
  }
  std::string name = settings_.GetString(keys::kPlayerName, kDefaultPlayerName);
  if (!versus_wire::IsName(name)) {
    log_.Warning(kLogArea, "playerName must be 1 to 16 letters, digits, spaces, '_', '-' or '.'; \"" +
                               std::string(kDefaultPlayerName) + "\" is shown");
    name = kDefaultPlayerName;
  }
  // With an account the broker vouches for its name, so that is the player's
  // identifier; without, a fresh one each run: the device's own stays private.
  if (!broker.username.empty() && !versus_wire::IsPlayerId(broker.username)) {
    log_.Warning(kLogArea, "broker.username must be 1 to 32 of a..z, 0..9, '_' or '-'; versus plays the AI");
    return;
  }
  std::string id = broker.username.empty() ? NewVersusId() : broker.username;
  // The callback keeps a pointer to this layer, so the layer must stay at one address for as long
  // as versus_ lives.
  versus_ = std::make_unique<NetworkVersus>(
      broker, versus_wire::Player{std::move(id), std::move(name), locale_.country}, random_, log_,
      [this](const char* objectName, const char* method, std::string text) {
        // objectName is a plain pointer, so the string_view makes this compare characters and not
        // addresses. Messages for other objects skip the pacing and belong to no group.
        if (std::string_view(objectName) != objects::kOpponent) return Answer(0.0, objectName, method, std::move(text));
        // The miniature runs turns that overlap at once, and two on one layer break it:
        // turns that the network brought together go out one turn's time apart.
        const std::string_view kind(method);
        const double delay = opponentTurns_.Admit(clock_, kind == methods::kOppMoveCube || kind == methods::kOppItem);
        // A negative delay means that the message is dropped instead of queued.
        if (delay < 0.0) return;
        replies_.Schedule(delay, NativeReply{objectName, method, std::move(text), true, kMatchGroup});
      },
      timing);
}

// Both groups are emptied first: a repeated request would otherwise leave two AI offers waiting,
// and late moves of the last opponent could reach the new match.
void DesktopNativeLayer::Matchmake() {
  replies_.CancelGroup(kMatchmakingGroup);
  replies_.CancelGroup(kMatchGroup);
  if (versus_) return versus_->Seek();
  log_.Info(kLogArea, "no versus broker set (broker.host in native.json); the AI plays");
  // Both replies carry the matchmaking group, so a cancel within the three seconds also drops the
  // AI start.
  Answer(0.0, objects::kBridge, methods::kMultiWatingShow, {}, kMatchmakingGroup);
  Answer(kMatchmakingSeconds, objects::kBridge, methods::kMatchingFailAIStart, {}, kMatchmakingGroup);
}

void DesktopNativeLayer::Relay(versus_wire::RaceKind kind, std::optional<int> value) {
  // A race message without a value is dropped here without a log line, unlike the requests that go
  // to Refuse.
  if (versus_ && value) versus_->Relay(kind, *value);
}

void DesktopNativeLayer::AdvanceTime(double realSeconds) {
  // The clock moves first and versus last, so a reply that versus queues during its step is timed
  // from the new clock and is not shortened by the frame that has just passed.
  clock_ += realSeconds;
  replies_.Advance(realSeconds);
  if (versus_) versus_->Advance(realSeconds);
}

DesktopNativeLayer::LinkOpener DesktopNativeLayer::SystemOpener() {
  // A std::function copies what it holds; through the shared pointer the copies use one launcher,
  // which lives until the last of them is gone.
  return [launcher = std::make_shared<ProgramLauncher>()](const std::vector<std::string>& argv) {
    launcher->Launch(argv);
  };
}

// What a phone's native layer tells the game when it starts.
void DesktopNativeLayer::QueueStartMessages() {
  // With no country to claim the store holds none, and the player shows the neutral flag.
  TellNationAndLanguage(0.0);
  TellPrices();
  if (Enabled(keys::kSandboxAdverts)) Tell(0.0, objects::kBridge, methods::kRewardAdLoaded);
  Tell(0.0, objects::kBridge, methods::kNativeServices, ServiceNames());
  TellCatalogue();
  Tell(0.0, objects::kDataStore, methods::kSetVersionCode, BRINDLETON_VERSION);
  // Without a cloud folder signedIn_ stays false, and mySavedGameSave then keeps every save on the
  // device.
  if (!cloud_.configured()) return;
  signedIn_ = true;
  Tell(0.0, objects::kBridge, methods::kGoogleSignResult, "1");
  HandCloudCopyToTheStore(0.0);
}

void DesktopNativeLayer::TellPrices() {
  // With the sandbox store off, the packs get the same dash in every language, so a language
  // change has no need to send the list again.
  Tell(0.0, objects::kBridge, methods::kRecvInappList,
       PriceList(Enabled(keys::kSandboxStore) ? FreePrice(locale_.languageCode) : kNoPrice));
}

void DesktopNativeLayer::TellNationAndLanguage(double delaySeconds) {
  // Country and code joined with '|': "de|7", or "|0" when the country is unknown and the language
  // is English.
  Tell(delaySeconds, objects::kBridge, methods::kNativeNationAndLanguage,
       locale_.country + "|" + std::to_string(locale_.languageCode));
}

// Kept in the settings, so the choice outlives the run and overrides the locale from then on.
void DesktopNativeLayer::ChooseLanguage(int languageCode, const std::string& request) {
  // A request without a number arrives as -1 and is refused here too.
  if (languageCode < 0 || languageCode >= kDesktopLanguageCount) return Refuse(request);
  // Stored as a tag, which ResolveLocale reads back at the next start: 3 is kept as "zh-hant" and
  // becomes 3 again.
  settings_.SetString(keys::kLanguage, std::string(LanguageTag(languageCode)));
  // Must come before TellNationAndLanguage, which reads the code from locale_.
  locale_.languageCode = languageCode;
  TellNationAndLanguage(0.0);
  if (Enabled(keys::kSandboxStore)) TellPrices();  // the sandbox's word for free
}

void DesktopNativeLayer::HandCloudCopyToTheStore(double delaySeconds) {
  // Every run's copy, whatever its date: a local save newer than the copy may
  // hold only start values, and the merge keeps the better record cell by cell.
  if (std::optional<std::string> copy = cloud_.CopyToMerge()) {
    // An empty text is sent as well: it says that the folder holds no copy. When the copy cannot
    // be read, nothing is sent.
    Tell(delaySeconds, objects::kDataStore, methods::kNativeLoadData, std::move(*copy));
  }
}

// One request serves both ways: it flips signedIn_ and answers "1" for signed in and "-1" for
// signed out. Without a cloud folder the answer is "-1" and the flag does not change.
void DesktopNativeLayer::SignInOrOut() {
  if (!cloud_.configured()) {
    log_.Info(kLogArea, "signing in needs a cloud folder (cloudFolder in native.json)");
    return Answer(kAnswerSeconds, objects::kBridge, methods::kGoogleSignResult, "-1");
  }
  signedIn_ = !signedIn_;
  Answer(kAnswerSeconds, objects::kBridge, methods::kGoogleSignResult, signedIn_ ? "1" : "-1");
  // Signing in again merges what the cloud holds now, as a start does.
  if (signedIn_) HandCloudCopyToTheStore(kAnswerSeconds);
}

void DesktopNativeLayer::Tell(double delaySeconds, const char* objectName, const char* method, std::string text) {
  replies_.Schedule(delaySeconds, NativeReply{objectName, method, std::move(text), true, ReplyQueue::kNoGroup});
}

void DesktopNativeLayer::Answer(double delaySeconds, const char* objectName, const char* method, std::string text,
                                int group) {
  replies_.Schedule(delaySeconds, NativeReply{objectName, method, std::move(text), false, group});
}

// Link kinds are looked up in kLinks before the switch, so a link added to that table needs no
// case here. A kind that has no case and lies outside the leaderboard range ends in silence, with
// neither a reply nor a log line.
void DesktopNativeLayer::GetCSMessage(const std::string& text) {
  const std::optional<NativeRequest> request = ParseNativeRequest(text);
  if (!request) return Refuse(text);
  // A missing number becomes -1, which the range checks on languages and gold packs turn down.
  // Achievements and scores test the optional itself instead.
  const int number = request->num1.value_or(-1);
  if (const char* key = LinkKey(request->kind)) return OpenLink(key);
  switch (request->kind) {
    case MSG_MOREGAME:
      // The name is filled into the store page's address, so a text that is no package name is
      // stopped before that.
      if (!IsPackageName(request->text)) return Refuse(text);
      return OpenLink(keys::kStorePageLink, "package", request->text);
    case MSG_GOOGLELOGIN: return SignInOrOut();
    case MSG_LANGUAGE: return ChooseLanguage(number, text);
    case MSG_REWARD:
      // No reward server on a desktop: nothing is ever waiting.
      return Answer(kAnswerSeconds, objects::kBridge, methods::kNativeRewardResult, "-1");
    case MSG_PURCHASE:
      if (!Enabled(keys::kSandboxStore)) {
        return Answer(0.0, objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoStore);
      }
      // Packs run from 0 to 5. A refused purchase leaves only a log line; the game gets no reply.
      if (number < 0 || number >= kGoldPackCount) return Refuse(text);
      return Answer(kPurchaseSeconds, objects::kBridge, methods::kRecvInappPurchase, std::to_string(number));
    case MSG_REWARDAD_SHOW:
      if (Enabled(keys::kSandboxAdverts)) {
        Answer(kAdvertSeconds, objects::kBridge, methods::kRewardAdOnRewarded);
        // Sent along with the reward to say that the next advert is ready, as the start messages
        // did for the first.
        return Answer(kAdvertSeconds, objects::kBridge, methods::kRewardAdLoaded);
      }
      return Answer(0.0, objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoAdverts);
    case MSG_MULTIGAME: return Matchmake();
    case MSG_MULTICANCEL:
      replies_.CancelGroup(kMatchmakingGroup);
      if (versus_) versus_->Cancel();
      return;
    case MSG_ACHIEVEMENT_VIEW:
      return Answer(0.0, objects::kRecordsView, methods::kShowAchievements, records_.Summary());
    case MSG_LEADERBOARD_VIEW:
      return Answer(0.0, objects::kRecordsView, methods::kShowLeaderboards, records_.Summary());
    case MSG_ACHIEVEMENT_RECORD:
      if (!request->num1 || !request->num2) return Refuse(text);
      return records_.RecordAchievement(*request->num1, *request->num2);
    case MSG_EXIT:
      // Opponent moves still in the queue belong to the race being left and must not reach a later
      // one.
      replies_.CancelGroup(kMatchGroup);
      if (versus_) versus_->Leave();
      return;
    case MSG_MOVECUBE: return Relay(versus_wire::RaceKind::Move, request->num1);
    case MSG_ITEM: return Relay(versus_wire::RaceKind::Item, request->num1);
    case MSG_SUCCESS: return Relay(versus_wire::RaceKind::Success, request->num1);
    case MSG_RETRY: return Relay(versus_wire::RaceKind::Retry, request->num1);
    case MSG_MULTIREADY: return Relay(versus_wire::RaceKind::Ready, request->num1);
    default:
      // The leaderboard kinds are taken as one unbroken range, so a new one must lie between these
      // two to be recorded.
      if (request->kind >= MSG_LEADERBOARD_STAGE_RANK && request->kind <= MSG_LEADERBOARD_3x3x3_MISSION8) {
        if (!request->num1) return Refuse(text);
        records_.SubmitScore(request->kind, *request->num1);
      }
      // Adverts have nothing to do on a desktop.
      return;
  }
}

// The address is checked after the placeholder is filled in, so the text that is checked is the
// text that is opened. If it is no web address, nothing is launched and the game is told that the
// link is missing.
void DesktopNativeLayer::OpenLink(const char* settingKey, const char* placeholder, const std::string& value) {
  std::string address = settings_.GetString(settingKey);
  if (placeholder != nullptr) address = FillIn(address, placeholder, value);
  if (!IsWebAddress(address)) {
    log_.Warning(kLogArea, std::string("the setting ") + settingKey + " holds no web address; the link stays closed");
    return Answer(0.0, objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoLink);
  }
  opener_(BrowserCommand(address));
}

std::string DesktopNativeLayer::ServiceNames() const {
  std::vector<NativeService> present{NativeService::Achievements, NativeService::Leaderboards};
  if (Enabled(keys::kSandboxStore)) present.push_back(NativeService::Store);
  if (Enabled(keys::kSandboxAdverts)) present.push_back(NativeService::Adverts);
  if (cloud_.configured()) present.push_back(NativeService::SignIn);
  for (const LinkSetting& link : kLinks) {
    // The same test as in OpenLink, so a link is announced only when a request for it would open.
    // The store page is not in kLinks and is therefore not announced.
    if (IsWebAddress(settings_.GetString(link.key))) present.push_back(link.service);
  }
  std::string names;
  for (const NativeService service : present) {
    if (!names.empty()) names += ',';
    // The enum value is the index into the name table, so the two must keep the same order.
    names += kServiceNames[static_cast<int>(service)];
  }
  return names;
}

void DesktopNativeLayer::Refuse(const std::string& request) {
  log_.Warning(kLogArea, "refused the request \"" + request + "\"");
}

void DesktopNativeLayer::mySavedGameSave(const std::string& text) {
  // signedIn_ becomes true only with a cloud folder set, so this also covers a run without one.
  if (!signedIn_) {
    log_.Info(kLogArea, "signed out: the save stays on this device");
    return;
  }
  // Another machine saved since: its copy is merged first, and the store's save after the merge comes back here.
  CloudFolder::Stored stored = cloud_.Store(text);
  // At most one of the two results is set; when neither is, the save has been written.
  if (stored.changedCopy) Tell(0.0, objects::kDataStore, methods::kNativeLoadData, std::move(*stored.changedCopy));
  if (stored.failed) Tell(0.0, objects::kDataStore, methods::kNativeCloudSaveFailed);
}

std::string DesktopNativeLayer::getDeviceUuid() { return identifier_.Get(random_); }

std::string DesktopNativeLayer::GetNetworkCountryIso() { return locale_.country; }

std::string DesktopNativeLayer::ConsentServer() { return settings_.GetString(keys::kConsentServer); }

std::string DesktopNativeLayer::ContentServer() { return settings_.GetString(keys::kContentServer); }

void DesktopNativeLayer::TellCatalogue() {
  const std::string address = settings_.GetString(keys::kCatalogue);
  if (address.empty()) return;
  // The address becomes one field of a text joined with '|', so a '|' inside it would shift the
  // fields after it.
  if (!IsWebAddress(address) || address.find('|') != std::string::npos) {
    log_.Warning(kLogArea, "promo.catalogue is no http or https address without \"|\"; no catalogue");
    return;
  }
  // Android entries, PNG pictures, the column layout, not opened from a push notification.
  const std::string country = locale_.country.empty() ? "none" : locale_.country;
  // An unknown country goes out as "none" here, while TellNationAndLanguage leaves its field
  // empty.
  Tell(0.0, objects::kCrossPromotion, methods::kNativeMoreSet,
       "AOS_PACKAGE|png|" + country + "|" + kDesktopAppId + "|" + address + "|1|0");
}

void DesktopNativeLayer::DeliverInbound(platform::InboundSink& sink) { replies_.DeliverDue(sink); }

void DesktopNativeLayer::OnApplicationPause(bool paused) {
  // Only the step from paused to running counts. paused_ starts false, so a first call with false,
  // or a repeated one, asks for nothing.
  const bool returning = paused_ && !paused;
  paused_ = paused;
  // An Answer and not a Tell: with no play screen the message is lost, where a held one would wait
  // and reach a screen opened later.
  if (returning) Answer(0.0, objects::kPlayController, methods::kOnResumeCheck);
}

}  // namespace game
