#include "native/desktop_native_layer.h"

#include <memory>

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
constexpr int kGoldPackCount = 6;
constexpr const char* kRecordsFile = "nativeRecords.json";
constexpr const char* kLogArea = "native";

DesktopLocale ResolveLocale(const platform::Settings& settings, const LocaleEnvironment& environment) {
  DesktopLocale locale = ParseLocale(environment.Effective());
  if (const std::optional<int> code = LanguageCodeFor(settings.GetString(keys::kLanguage))) {
    locale.languageCode = *code;
  }
  if (const std::optional<std::string> country = CountryCode(settings.GetString(keys::kNation))) {
    locale.country = *country;
  }
  return locale;
}

std::string PriceList(std::string_view price) {
  std::string list(price);
  for (int pack = 1; pack < kGoldPackCount; ++pack) {
    list += '|';
    list += price;
  }
  return list;
}

}  // namespace

DesktopNativeLayer::DesktopNativeLayer(platform::Settings& settings, const platform::Paths& paths,
                                       platform::RandomSource& random, platform::Log& log,
                                       const LocaleEnvironment& locale, LinkOpener opener)
    : settings_(settings),
      random_(random),
      log_(log),
      opener_(std::move(opener)),
      locale_(ResolveLocale(settings, locale)),
      cloud_(settings.GetString(keys::kCloudFolder), log),
      records_(paths.dataDir.empty() ? std::filesystem::path() : paths.dataDir / kRecordsFile, log),
      replies_(log) {
  QueueStartMessages();
}

DesktopNativeLayer::LinkOpener DesktopNativeLayer::SystemOpener() {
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
  if (!cloud_.configured()) return;
  signedIn_ = true;
  Tell(0.0, objects::kBridge, methods::kGoogleSignResult, "1");
  HandCloudCopyToTheStore(0.0);
}

void DesktopNativeLayer::TellPrices() {
  Tell(0.0, objects::kBridge, methods::kRecvInappList,
       PriceList(Enabled(keys::kSandboxStore) ? FreePrice(locale_.languageCode) : kNoPrice));
}

void DesktopNativeLayer::TellNationAndLanguage(double delaySeconds) {
  Tell(delaySeconds, objects::kBridge, methods::kNativeNationAndLanguage,
       locale_.country + "|" + std::to_string(locale_.languageCode));
}

// Kept in the settings, so the choice outlives the run and overrides the locale from then on.
void DesktopNativeLayer::ChooseLanguage(int languageCode, const std::string& request) {
  if (languageCode < 0 || languageCode >= kDesktopLanguageCount) return Refuse(request);
  settings_.SetString(keys::kLanguage, std::string(LanguageTag(languageCode)));
  locale_.languageCode = languageCode;
  TellNationAndLanguage(0.0);
  if (Enabled(keys::kSandboxStore)) TellPrices();  // the sandbox's word for free
}

void DesktopNativeLayer::HandCloudCopyToTheStore(double delaySeconds) {
  // Every run's copy, whatever its date: a local save newer than the copy may
  // hold only start values, and the merge keeps the better record cell by cell.
  if (std::optional<std::string> copy = cloud_.CopyToMerge()) {
    Tell(delaySeconds, objects::kDataStore, methods::kNativeLoadData, std::move(*copy));
  }
}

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

void DesktopNativeLayer::GetCSMessage(const std::string& text) {
  const std::optional<NativeRequest> request = ParseNativeRequest(text);
  if (!request) return Refuse(text);
  const int number = request->num1.value_or(-1);
  switch (request->kind) {
    case MSG_FACEBOOK_LINK: return OpenLink(keys::kSocialLink);
    case MSG_YOUTUBE_LINK: return OpenLink(keys::kVideoLink);
    case MSG_REVIEW: return OpenLink(keys::kReviewLink);
    case MSG_SHARE_LINK: return OpenLink(keys::kShareLink);
    case MSG_GQUENLARLINK: return OpenLink(keys::kMakerGamesLink);
    case MSG_HELP_LINK: return OpenLink(keys::kHelpLink, "language", std::string(LanguageTag(number)));
    case MSG_MOREGAME:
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
      if (number < 0 || number >= kGoldPackCount) return Refuse(text);
      return Answer(kPurchaseSeconds, objects::kBridge, methods::kRecvInappPurchase, std::to_string(number));
    case MSG_REWARDAD_SHOW:
      if (Enabled(keys::kSandboxAdverts)) {
        Answer(kAdvertSeconds, objects::kBridge, methods::kRewardAdOnRewarded);
        return Answer(kAdvertSeconds, objects::kBridge, methods::kRewardAdLoaded);
      }
      return Answer(0.0, objects::kBridge, methods::kNativeServiceUnavailable, methods::kNoAdverts);
    case MSG_MULTIGAME:
      replies_.CancelGroup(kMatchmakingGroup);
      Answer(0.0, objects::kBridge, methods::kMultiWatingShow, {}, kMatchmakingGroup);
      Answer(kMatchmakingSeconds, objects::kBridge, methods::kMatchingFailAIStart, {}, kMatchmakingGroup);
      return;
    case MSG_MULTICANCEL: return replies_.CancelGroup(kMatchmakingGroup);
    case MSG_ACHIEVEMENT_VIEW:
    case MSG_LEADERBOARD_VIEW: return Answer(0.0, objects::kRecordsView, methods::kShowRecords, records_.Summary());
    case MSG_ACHIEVEMENT_RECORD:
      if (!request->num1 || !request->num2) return Refuse(text);
      return records_.RecordAchievement(*request->num1, *request->num2);
    default:
      if (request->kind >= MSG_LEADERBOARD_STAGE_RANK && request->kind <= MSG_LEADERBOARD_3x3x3_MISSION8) {
        if (!request->num1) return Refuse(text);
        records_.SubmitScore(request->kind, *request->num1);
      }
      // Adverts and the versus relay (no human opponent yet) have nothing to do on a desktop.
      return;
  }
}

void DesktopNativeLayer::OpenLink(const char* settingKey, const char* placeholder, const std::string& value) {
  std::string address = settings_.GetString(settingKey);
  if (placeholder != nullptr) address = FillIn(address, placeholder, value);
  if (!IsWebAddress(address)) {
    log_.Warning(kLogArea, std::string("the setting ") + settingKey + " holds no web address; the link stays closed");
    return;
  }
  opener_(BrowserCommand(address));
}

void DesktopNativeLayer::Refuse(const std::string& request) {
  log_.Warning(kLogArea, "refused the request \"" + request + "\"");
}

void DesktopNativeLayer::mySavedGameSave(const std::string& text) {
  if (!signedIn_) {
    log_.Info(kLogArea, "signed out: the save stays on this device");
    return;
  }
  // Another machine saved since: its copy is merged first, and the store's save after the merge comes back here.
  if (std::optional<std::string> changed = cloud_.Store(text)) {
    Tell(0.0, objects::kDataStore, methods::kNativeLoadData, std::move(*changed));
  }
}

std::string DesktopNativeLayer::getDeviceUuid() {
  std::string uuid = settings_.GetString(keys::kDeviceUuid);
  if (!IsUuid(uuid)) {
    uuid = MakeUuidV4(random_);
    settings_.SetString(keys::kDeviceUuid, uuid);
  }
  return uuid;
}

std::string DesktopNativeLayer::GetNetworkCountryIso() { return locale_.country; }

void DesktopNativeLayer::DeliverInbound(platform::InboundSink& sink) { replies_.DeliverDue(sink); }

void DesktopNativeLayer::OnApplicationPause(bool paused) {
  const bool returning = paused_ && !paused;
  paused_ = paused;
  if (returning) Answer(0.0, objects::kPlayController, methods::kOnResumeCheck);
}

}  // namespace game
