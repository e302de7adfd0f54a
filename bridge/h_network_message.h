#pragma once
// The game's one door to the native layer. Outbound requests are short texts
// handed to the native layer; inbound messages arrive by name on the object
// "hNetworkMessage" and land in the data store or in the screen waiting for
// them. The bridge also names the AI opponent.

#include <array>
#include <string>

#include "bridge/native_protocol.h"
#include "data/device_identifier.h"
#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

class hNetworkMessage : public platform::Component, public DeviceIdentifierSource {
 public:
  // The bridge on the object "hNetworkMessage", created on first use.
  static hNetworkMessage& getInstance(platform::Engine& engine);

  // --- Outbound ---
  void JniMessage(int msgKind, int num1);
  void JniMessage(int msgKind, int num1, int num2);
  // A text holding "|" is not sent (it would add fields to the message).
  void JniMessageStr(int msgKind, const std::string& str1);
  // Asks the native layer for the device identifier, which it hands to the store.
  void GetUUID() override;
  // A first name and a number 0..9999, such as "Mila427".
  std::string GetAIName();
  std::string GetAINation();
  // This player leaves a race against a human for the menu: the opponent is
  // told. Against the AI or outside versus, nothing is sent.
  void LeaveVersus();

  static constexpr std::array<const char*, 60> AIName{
      "Sophia", "Aiden",  "Emma",   "Aiden",  "Olivia", "Liam",   "Ava",    "Mia",    "Noah",   "Zoe",
      "Mason",  "Lily",   "Ethan",  "Emily",  "Caden",  "Chloe",  "Caden",  "Logan",  "Avery",  "Jack",
      "Layla",  "Luke",   "Harper", "James",  "Ella",   "Jayce",  "Amelia", "Caleb",  "Riley",  "Aria",
      "Carter", "Hailey", "Ryan",   "Hannah", "Oliver", "Evelyn", "Daniel", "Adalyn", "Henry",  "Ellie",
      "Owen",   "Nora",   "Dylan",  "Grace",  "Isaac",  "Anna",   "Wyatt",  "Sarah",  "Andrew", "Leah",
      "Josha",  "Kylie",  "Eli",    "Mila",   "Claire", "David",  "Samuel", "Evan",   "Lucas",  "Gavin"};
  static constexpr std::array<const char*, 10> kAINations{"kr", "jp", "br", "pa", "pe", "pf", "zm", "zw", "as", "gr"};

  // Gold of the six packs, by purchase index: what a purchase grants and what the shop shows.
  static constexpr std::array<int, 6> kGoldPacks{300, 500, 1100, 3600, 6500, 15000};
  static constexpr int kRewardAdGold = 30;

  // The versus opponent (or this side) has left the match.
  bool isOppLeft = false;

  // --- Inbound (also registered by name); numbers are decimal text, and a
  // number that does not read or lies outside its range is ignored, with a
  // line in the log. ---
  // "country|language"; fields after the second are ignored.
  void NativeNationAndLanguage(const std::string& data);
  void GetNationFromIOS(const std::string& nation);
  void GetLanguageFromIOS(const std::string& StrNum);
  void RecvUUIDfromIOS(const std::string& uuid);
  void PlayerName(const std::string& name);
  void OppName(const std::string& name);
  // "0|jp": this side starts first; "1|jp": it does not. Shorter than two characters: ignored.
  void OppNation(const std::string& data);
  void MultiWatingShow(const std::string& ignored);
  void MultiPlayStart(const std::string& ignored);
  void NativeMatchingFail(const std::string& ignored);
  // native_methods::kNewerVersionOut: the player is told to update; any other text is ignored.
  void MatchingFailAIStart(const std::string& reason);
  void NativeOppExit(const std::string& ignored);
  void NativeMeExit(const std::string& ignored);
  void RecvMultiRematch(const std::string& mapKind);
  void MultiRaceStart(const std::string&);
  // "<who>|<seconds>": who 0 is this side, 1 the opponent.
  void NativeConnectionWait(const std::string& data);
  void NativeConnectionBack(const std::string&);
  void RecvInappPurchase(const std::string& index);
  // Always six price texts: missing ones are empty, extra ones are dropped.
  void RecvInappList(const std::string& prices);
  void RewardAdLoaded(const std::string& ignored);
  void RewardAdOnRewarded(const std::string& ignored);
  // An amount of gold, or "-1" (any amount that is not a whole number of gold counts as a failure).
  void NativeRewardResult(const std::string& data);
  void NativeServiceUnavailable(const std::string& service);
  // The names of the services the layer has, comma-separated; unknown names are skipped with a log line.
  void NativeServices(const std::string& names);
  void GoogleSignResult(const std::string& data);

 protected:
  void Awake() override;

 private:
  void Refuse(const char* method, const std::string& text);
};

}  // namespace game
