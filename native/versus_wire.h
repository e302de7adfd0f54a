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

inline constexpr int kProtocolVersion = 2;
inline constexpr std::size_t kIdLength = 32;  // 128 bits in lowercase hexadecimal
inline constexpr std::size_t kMaxNameLength = 16;
inline constexpr int kRowCount = 100;

// Topics, all under the protocol version, so versions never meet. Every topic
// a player publishes to ends in its own identifier, the broker account's name
// where there are accounts: an ACL of `pattern write .../%u` lines then keeps
// each client to its own name (docs/multiplayer.md).
std::string SeekTopic(std::string_view playerId);
// Every seek, shared: the broker hands each seek to one of the seekers, so a
// seeker hears about one seek per seek it sends, however many seek.
std::string LobbyFilter();
// Retained, by the operator: the newest protocol version there is.
inline constexpr const char* kNewestTopic = "brindleton/newest";
std::string InboxTopic(std::string_view recipientId, std::string_view senderId);
std::string InboxFilter(std::string_view playerId);  // everything addressed to the player
std::string PresenceTopic(std::string_view playerId);
std::string MatchTopic(std::string_view matchId, std::string_view senderId);
// The player a seek or inbox topic names as its publisher; empty when the topic is no such topic.
std::string_view SeekSender(std::string_view topic);
std::string_view InboxSender(std::string_view topic, std::string_view recipientId);

bool IsId(std::string_view text);        // a match identifier: 32 lowercase hexadecimal digits
bool IsPlayerId(std::string_view text);  // 1 to 32 of a..z, 0..9, '_', '-': an account's name or a random id
bool IsName(std::string_view text);
bool IsCountry(std::string_view text);  // two lowercase letters, or none

struct Player {
  std::string id;
  std::string name;
  std::string country;
};

// Matchmaking. A seek is on the seeker's lobby topic and reaches one other
// seeker, who offers; an offer and a confirm go to the guest's inbox, an
// accept to the host's; a decline (no to that match: busy, moved on, or
// leaving) to either.
struct Seek {
  int version = 0;
  Player player;
};
struct Offer {
  Player host;
  std::string matchId;
  int row = 0;  // the versus row both play, 0..99
};
struct Reply {  // accept (from the guest), confirm (from the host) or decline (either)
  std::string senderId;
  std::string matchId;
};

std::string FormatSeek(const Player& player);
std::string FormatOffer(const Offer& offer);
std::string FormatAccept(const Reply& reply);
std::string FormatConfirm(const Reply& reply);
std::string FormatDecline(const Reply& reply);
// A seek of any version reads, so a mismatch can be told apart from noise.
std::optional<Seek> ReadSeek(std::string_view text);
std::optional<Offer> ReadOffer(std::string_view text);
std::optional<Reply> ReadAccept(std::string_view text);
std::optional<Reply> ReadConfirm(std::string_view text);
std::optional<Reply> ReadDecline(std::string_view text);
// "newest|<version>": the version, of any number.
std::optional<int> ReadNewest(std::string_view text);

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
