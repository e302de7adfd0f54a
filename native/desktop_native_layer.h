#pragma once
// The desktop's stand-in for a phone's native layer. It takes every outbound
// text and does what a desktop player would expect, and nothing unsafe:
//   - device identifier: a random version-4 UUID, made once, kept in the settings;
//   - country and language from the locale (LC_ALL, LC_MESSAGES, LANG) or the settings,
//     where the language chosen in the options is kept;
//   - links: web addresses from the settings, opened with xdg-open from an argument vector;
//   - store and rewarded adverts: off, unless their sandbox setting is on; when
//     off, a request is answered with NativeServiceUnavailable, so the game says so;
//   - sign-in, achievements and leaderboards: kept locally, see LocalRecords;
//   - cloud save: a folder from the settings, see CloudFolder;
//   - matchmaking: no network opponent yet, so the AI is offered after a short wait;
//   - versus relay: accepted and dropped, as there is no human opponent.
// Answers wait in a queue measured by the frame times handed to AdvanceTime,
// and go out from DeliverInbound at the start of the frame.

#include <functional>
#include <string>
#include <vector>

#include "native/cloud_folder.h"
#include "native/desktop_locale.h"
#include "native/local_records.h"
#include "native/reply_queue.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/native_layer.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace game {

// Keys of the settings the desktop layer reads (and, for the identifier, writes).
namespace desktop_settings {
inline constexpr const char* kDeviceUuid = "deviceUuid";
inline constexpr const char* kNation = "nation";                  // two letters: overrides the locale's country
inline constexpr const char* kLanguage = "language";              // "de", "pt-br", "zh-hant" ...: overrides the locale
inline constexpr const char* kSandboxStore = "sandboxStore";      // 1: purchases are credited free
inline constexpr const char* kSandboxAdverts = "sandboxAdverts";  // 1: a rewarded advert is always ready
inline constexpr const char* kCloudFolder = "cloudFolder";        // absolute path; empty: no cloud
// Web addresses; "{language}" in the help address becomes the language tag,
// "{package}" in the store page the promoted game's package name.
inline constexpr const char* kSocialLink = "link.social";
inline constexpr const char* kVideoLink = "link.video";
inline constexpr const char* kReviewLink = "link.review";
inline constexpr const char* kHelpLink = "link.help";
inline constexpr const char* kShareLink = "link.share";
inline constexpr const char* kMakerGamesLink = "link.makerGames";
inline constexpr const char* kStorePageLink = "link.storePage";
}  // namespace desktop_settings

class DesktopNativeLayer : public platform::NativeLayer {
 public:
  // Runs a program from its argument vector.
  using LinkOpener = std::function<void(const std::vector<std::string>& argv)>;

  static constexpr double kAnswerSeconds = 0.5;    // sign-in, reward redemption
  static constexpr double kPurchaseSeconds = 1.0;  // sandbox store
  static constexpr double kAdvertSeconds = 1.0;    // sandbox rewarded advert
  static constexpr double kMatchmakingSeconds = 3.0;
  static constexpr const char* kNoPrice = "\u2014";

  // Requests it refuses and links it cannot open leave a line in the log.
  DesktopNativeLayer(platform::Settings& settings, const platform::Paths& paths, platform::RandomSource& random,
                     platform::Log& log, const LocaleEnvironment& locale, LinkOpener opener = SystemOpener());

  void GetCSMessage(const std::string& text) override;
  void mySavedGameSave(const std::string& text) override;
  std::string getDeviceUuid() override;
  std::string GetNetworkCountryIso() override;
  void DeliverInbound(platform::InboundSink& sink) override;

  void AdvanceTime(double realSeconds) override { replies_.Advance(realSeconds); }
  // Coming back after being minimised asks the play screen to pause (or to end a versus game).
  void OnApplicationPause(bool paused) override;

  const LocalRecords& records() const { return records_; }

  // xdg-open started with fork and execvp.
  static LinkOpener SystemOpener();

 private:
  void QueueStartMessages();
  // Told at start: held until the object exists, as the game makes its singletons on first use.
  void Tell(double delaySeconds, const char* objectName, const char* method, std::string text = {});
  // An answer to a request, lost when its receiver has gone.
  void HandCloudCopyToTheStore(double delaySeconds);
  void TellNationAndLanguage(double delaySeconds);
  void TellPrices();
  void ChooseLanguage(int languageCode, const std::string& request);
  // The sign button: with a cloud folder it signs out, or in again.
  void SignInOrOut();
  void Answer(double delaySeconds, const char* objectName, const char* method, std::string text = {},
              int group = ReplyQueue::kNoGroup);
  void OpenLink(const char* settingKey, const char* placeholder = nullptr, const std::string& value = {});
  // A request that does not read, or whose values do not fit its kind.
  void Refuse(const std::string& request);
  bool Enabled(const char* settingKey) const { return settings_.GetInt(settingKey, 0) == 1; }

  platform::Settings& settings_;
  platform::RandomSource& random_;
  platform::Log& log_;
  LinkOpener opener_;
  DesktopLocale locale_;
  CloudFolder cloud_;
  LocalRecords records_;
  ReplyQueue replies_;
  bool paused_ = false;
  bool signedIn_ = false;  // to the cloud folder; a folder set in native.json signs in at start
};

}  // namespace game
