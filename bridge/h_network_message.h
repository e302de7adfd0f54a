#pragma once
// The game's one door to the native layer. Outbound requests are short texts
// handed to the native layer; inbound messages arrive by name on the object
// "hNetworkMessage" and land in the data store or in the screen waiting for
// them. The bridge also names the AI opponent.

#include <array>
#include <string>

#include "bridge/native_protocol.h"
#include "platform/component.h"

namespace platform {
class Engine;
}

namespace game {

class hNetworkMessage : public platform::Component {
 public:
  // The bridge on the object "hNetworkMessage", created on first use.
  static hNetworkMessage& getInstance(platform::Engine& engine);

  // --- Outbound ---
  void JniMessage(int msgKind, int num1);
  void JniMessage(int msgKind, int num1, int num2);
  // A text holding "|" is not sent (it would add fields to the message).
  void JniMessageStr(int msgKind, const std::string& str1);
  // Asks the native layer for the device identifier; sets the store's uuid and shortUUID.
  void GetUUID();
  // A first name and a number 0..9999, such as "Mila427".
  std::string GetAIName();
  std::string GetAINation();

  static constexpr std::array<const char*, 60> AIName{
      "Sophia", "Aiden",  "Emma",   "Aiden",  "Olivia", "Liam",   "Ava",    "Mia",    "Noah",   "Zoe",
      "Mason",  "Lily",   "Ethan",  "Emily",  "Caden",  "Chloe",  "Caden",  "Logan",  "Avery",  "Jack",
      "Layla",  "Luke",   "Harper", "James",  "Ella",   "Jayce",  "Amelia", "Caleb",  "Riley",  "Aria",
      "Carter", "Hailey", "Ryan",   "Hannah", "Oliver", "Evelyn", "Daniel", "Adalyn", "Henry",  "Ellie",
      "Owen",   "Nora",   "Dylan",  "Grace",  "Isaac",  "Anna",   "Wyatt",  "Sarah",  "Andrew", "Leah",
      "Josha",  "Kylie",  "Eli",    "Mila",   "Claire", "David",  "Samuel", "Evan",   "Lucas",  "Gavin"};
  static constexpr std::array<const char*, 10> kAINations{"kr", "jp", "br", "pa", "pe", "pf", "zm", "zw", "as", "gr"};

  // The versus opponent (or this side) has left the match.
  bool isOppLeft = false;

 protected:
  void Awake() override;
};

}  // namespace game
