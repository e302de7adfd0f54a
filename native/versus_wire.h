#pragma once
// What two desktop games say to each other through the broker: the topics and
// the message texts, and their strict reading. Everything read here came from
// the network: a text that is too long, has the wrong number of fields, a
// number out of range or a malformed identifier reads as nothing.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::versus_wire {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kIdLength = 32;  // 128 bits in lowercase hexadecimal
inline constexpr std::size_t kMaxNameLength = 16;
inline constexpr int kRowCount = 100;

// Topics. A player's inbox and presence carry its identifier; a match topic
// carries the match identifier and the sender's.
inline constexpr const char* kLobbyTopic = "brindleton/lobby";
std::string InboxTopic(std::string_view playerId);
std::string PresenceTopic(std::string_view playerId);
std::string MatchTopic(std::string_view matchId, std::string_view senderId);

bool IsId(std::string_view text);
bool IsName(std::string_view text);
bool IsCountry(std::string_view text);  // two lowercase letters, or none

struct Player {
  std::string id;
  std::string name;
  std::string country;
};

// Matchmaking. A seek is on the lobby; an offer and a confirm go to the
// guest's inbox, an accept to the host's.
struct Seek {
  int version = 0;
  Player player;
};
struct Offer {
  Player host;
  std::string matchId;
  int row = 0;  // the versus row both play, 0..99
};
struct Reply {  // accept (from the guest) or confirm (from the host)
  std::string senderId;
  std::string matchId;
};

std::string FormatSeek(const Player& player);
std::string FormatOffer(const Offer& offer);
std::string FormatAccept(const Reply& reply);
std::string FormatConfirm(const Reply& reply);
// A seek of any version reads, so a mismatch can be told apart from noise.
std::optional<Seek> ReadSeek(std::string_view text);
std::optional<Offer> ReadOffer(std::string_view text);
std::optional<Reply> ReadAccept(std::string_view text);
std::optional<Reply> ReadConfirm(std::string_view text);

// The race. Every message names its sender and counts up, so a repeat or a
// replay is seen.
// Ready: this side's race scene stands and waits for the other's to start.
enum class RaceKind { Move, Item, Success, Retry, Exit, Ready };
struct RaceMessage {
  RaceKind kind = RaceKind::Move;
  std::string senderId;
  long sequence = 0;
  int value = 0;  // Move: 1..53; Retry: -1 or 10..99; otherwise 0
};
std::string FormatRace(const RaceMessage& message);
std::optional<RaceMessage> ReadRace(std::string_view text);

// Presence: "here" after every connect, "gone" as the last will.
struct Presence {
  bool here = false;
  std::string playerId;
};
std::string FormatPresence(const Presence& presence);
std::optional<Presence> ReadPresence(std::string_view text);

}  // namespace game::versus_wire
