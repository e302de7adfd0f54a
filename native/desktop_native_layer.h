#pragma once
// The desktop's stand-in for a phone's native layer. It takes every outbound
// text and does what a desktop player would expect, and nothing unsafe:
//   - device identifier: a random version-4 UUID, made once, kept beside the progress;
//   - country and language from the locale (LC_ALL, LC_MESSAGES, LANG) or the settings,
//     where the language chosen in the options is kept;
//   - links: web addresses from the settings, opened with xdg-open from an argument vector;
//   - which of these services it has, told once at start (NativeServices);
//   - store and rewarded adverts: off, unless their sandbox setting is on; when
//     off, a request is answered with NativeServiceUnavailable, so the game says so;
//   - sign-in, achievements and leaderboards: kept locally, see LocalRecords;
//   - cloud save: a folder from the settings, see CloudFolder;
//   - matchmaking and the versus relay: real players through an MQTT broker
//     (NetworkVersus); with no broker set the AI is offered after a short wait.
// Answers wait in a queue measured by the frame times handed to AdvanceTime,
// and go out from DeliverInbound at the start of the frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/cloud_folder.h"
#include "native/desktop_locale.h"
#include "native/device_uuid.h"
#include "native/local_records.h"
#include "native/network_versus.h"
#include "native/opponent_turn_pacer.h"
#include "native/reply_queue.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/native_layer.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace game {

// Keys of the settings the desktop layer reads (and, for the language chosen in the game, writes).
namespace desktop_settings {
// The file of these settings, in the settings folder.
inline constexpr const char* kFileName = "native.json";
// Where earlier versions kept the device identifier; it moves beside the progress at start.
inline constexpr const char* kDeviceUuid = "deviceUuid";
inline constexpr const char* kNation = "nation";                  // two letters: overrides the locale's country
inline constexpr const char* kLanguage = "language";              // "de", "pt-br", "zh-hant" ...: overrides the locale
inline constexpr const char* kSandboxStore = "sandboxStore";      // 1: purchases are credited free
inline constexpr const char* kSandboxAdverts = "sandboxAdverts";  // 1: a rewarded advert is always ready
inline constexpr const char* kCloudFolder = "cloudFolder";        // absolute path; empty: no cloud
// The versus broker; empty host: versus plays the AI. The password is never logged or shown.
inline constexpr const char* kBrokerHost = "broker.host";
inline constexpr const char* kBrokerPort = "broker.port";      // default 1883, 8883 with TLS
inline constexpr const char* kBrokerTls = "broker.tls";        // 1: TLS, the broker's certificate checked
inline constexpr const char* kBrokerCaFile = "broker.caFile";  // TLS: empty uses the system's certificates
inline constexpr const char* kBrokerUsername = "broker.username";
inline constexpr const char* kBrokerPassword = "broker.password";
inline constexpr const char* kPlayerName = "playerName";  // shown to the opponent
// Web addresses; "{package}" in the store page becomes the promoted game's package name.
inline constexpr const char* kSocialLink = "link.social";
inline constexpr const char* kVideoLink = "link.video";
inline constexpr const char* kReviewLink = "link.review";
inline constexpr const char* kShareLink = "link.share";
inline constexpr const char* kMakerGamesLink = "link.makerGames";
inline constexpr const char* kStorePageLink = "link.storePage";
// The consent server (its information page lies under it); none: the page
// shipped with the game opens.
inline constexpr const char* kConsentServer = "consent.server";
// The cross-promotion catalogue's address; none: no catalogue, and the
// cross-promotion screen and its buttons stay hidden.
inline constexpr const char* kCatalogue = "promo.catalogue";
// The content server of the push topic list; none: no topic list.
inline constexpr const char* kContentServer = "promo.contentServer";
}  // namespace desktop_settings

class DesktopNativeLayer : public platform::NativeLayer {
 public:
  // Runs a program from its argument vector.
  using LinkOpener = std::function<void(const std::vector<std::string>& argv)>;

  static constexpr double kAnswerSeconds = 0.5;    // sign-in, reward redemption
  static constexpr double kPurchaseSeconds = 1.0;  // sandbox store
  static constexpr double kAdvertSeconds = 1.0;    // sandbox rewarded advert
  static constexpr double kMatchmakingSeconds = 3.0;
  static constexpr const char* kDefaultPlayerName = "Player";
  static constexpr const char* kNoPrice = "\u2014";

  // Requests it refuses and links it cannot open leave a line in the log.
  DesktopNativeLayer(platform::Settings& settings, const platform::Paths& paths, platform::RandomSource& random,
                     platform::Log& log, const LocaleEnvironment& locale, LinkOpener opener = SystemOpener(),
                     VersusTiming versusTiming = {});

  void GetCSMessage(const std::string& text) override;
  void mySavedGameSave(const std::string& text) override;
  std::string getDeviceUuid() override;
  std::string GetNetworkCountryIso() override;
  std::string ConsentServer() override;
  std::string ContentServer() override;
  void DeliverInbound(platform::InboundSink& sink) override;

  void AdvanceTime(double realSeconds) override;
  // Coming back after being minimised asks the play screen to pause (or to end a versus game).
  void OnApplicationPause(bool paused) override;

  const LocalRecords& records() const { return records_; }

  // xdg-open started with fork and execvp.
  static LinkOpener SystemOpener();

 private:
  void QueueStartMessages();
  // The services this run has, as NativeServices names them.
  std::string ServiceNames() const;
  // The catalogue's configuration, as a phone's layer sends it at start.
  void TellCatalogue();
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
  void StartVersus(const VersusTiming& timing);
  void Matchmake();
  // This side's race message, for the opponent; nothing without a broker.
  void Relay(versus_wire::RaceKind kind, std::optional<int> value);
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
  DeviceIdentifier identifier_;
  ReplyQueue replies_;
  std::unique_ptr<NetworkVersus> versus_;  // none without a broker
  double clock_ = 0.0;                     // real seconds handed in so far
  OpponentTurnPacer opponentTurns_;
  bool paused_ = false;
  bool signedIn_ = false;  // to the cloud folder; a folder set in native.json signs in at start
};

}  // namespace game
