/*
 * Builds the topics and the bar-separated texts that two games exchange, and turns received texts
 * back into structs. The Format functions put their fields together with Join and check nothing;
 * the Read functions cut a text into an exact number of fields with Split, test each field, and
 * return an empty optional on the first failure, so a caller never gets a half-read message.
 * Topics get their version from Prefix, and the two Sender functions take such a topic apart
 * again. No state is kept between calls.
 */
#include "native/versus_wire.h"

#include <algorithm>
#include <charconv>

namespace game::versus_wire {
namespace {

// The longest text written here is an offer: with 32-character identifiers, a 16-character name, a
// country and a two-digit row it takes 96 characters at version 2.
constexpr std::size_t kMaxText = 200;
// Must be at least the largest count passed to Split, now 7 for an offer, because Split uses it as
// the array's size without checking.
constexpr std::size_t kMaxFields = 8;
// Counts the sign too. Nine digits reach 999999999, which fits a 32-bit int and is also the
// highest race sequence accepted.
constexpr std::size_t kMaxNumberLength = 9;
constexpr int kLastMoveCode = 53;
constexpr int kFirstRematchRow = 10;

// "brindleton/<version>/<kind>/".
std::string Prefix(std::string_view kind) {
  return "brindleton/" + std::to_string(kProtocolVersion) + "/" + std::string(kind) + "/";
}

// A single topic level holding a player identifier, or nothing.
std::string_view LastLevel(std::string_view rest) {
  return rest.find('/') == std::string_view::npos && IsPlayerId(rest) ? rest : std::string_view();
}

// The fields are views into the text given to Split, so that text must outlive them; the readers
// copy what they keep into strings.
struct Fields {
  std::array<std::string_view, kMaxFields> at{};
  std::size_t count = 0;
};

// The fields of a text with exactly `expected` of them, or nothing.
std::optional<Fields> Split(std::string_view text, std::size_t expected) {
  if (text.empty() || text.size() > kMaxText) return std::nullopt;
  Fields fields;
  std::size_t start = 0;
  while (true) {
    // Tested before the store, so a surplus field ends the reading instead of running past the
    // array: "a|b|c" with two expected stops at "c".
    if (fields.count == expected) return std::nullopt;
    const std::size_t bar = text.find('|', start);
    // A bar at the very end yields one more, empty field, which is how a player without a country
    // is read.
    fields.at[fields.count++] =
        text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  if (fields.count != expected) return std::nullopt;
  return fields;
}

template <typename Number>
std::optional<Number> ReadNumber(std::string_view text, Number low, Number high) {
  if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
  // One spelling per number: no leading zeros, no "-0".
  const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  // "0" passes; "07", "-0" and a lone "-" do not.
  if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || text.front() == '-'))) return std::nullopt;
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use and still reports success, so "12x" is
  // caught only by comparing the end.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Player> ReadPlayer(std::string_view id, std::string_view name, std::string_view country) {
  if (!IsPlayerId(id) || !IsName(name) || !IsCountry(country)) return std::nullopt;
  return Player{std::string(id), std::string(name), std::string(country)};
}

// A bar goes in only once the text has content, so the first field must not be empty; a later one
// may be, as in "seek|2|ab|Ann|". Nothing is escaped: identifiers, names and countries that pass
// the checks here cannot contain a bar. Views of temporary strings are fine, since those live
// until the call is over.
std::string Join(std::initializer_list<std::string_view> fields) {
  std::string text;
  for (const std::string_view field : fields) {
    if (!text.empty()) text += '|';
    text += field;
  }
  return text;
}

// An unreadable version gives an empty optional, which is unequal to any number, so one comparison
// rejects both a bad and a different version.
std::optional<Reply> ReadReply(std::string_view text, std::string_view word) {
  const std::optional<Fields> fields = Split(text, 4);
  if (!fields || fields->at[0] != word || ReadNumber(fields->at[1], 0, 999) != kProtocolVersion) return std::nullopt;
  if (!IsPlayerId(fields->at[2]) || !IsId(fields->at[3])) return std::nullopt;
  return Reply{std::string(fields->at[2]), std::string(fields->at[3])};
}

// In the order of RaceKind: the enumerator's value is the index when writing, and the index
// becomes the enumerator when reading. A new kind needs its word at the same position.
constexpr std::array<std::string_view, 6> kRaceWords{"move", "item", "success", "retry", "exit", "ready"};

// Narrows the shared range -1..99 that ReadRace allows first: 54 is within it but is no move, and
// 5 is no rematch row.
bool ValueFits(RaceKind kind, int value) {
  switch (kind) {
    case RaceKind::Move: return value >= 1 && value <= kLastMoveCode;
    case RaceKind::Retry: return value == -1 || (value >= kFirstRematchRow && value < kRowCount);
    default: return value == 0;
  }
}

}  // namespace

std::string SeekTopic(std::string_view playerId) { return Prefix("seek") + std::string(playerId); }
// Gives "$share/brindleton/brindleton/2/seek/+": the first "brindleton" is the name of the sharing
// group, the second begins the topic itself.
std::string LobbyFilter() { return "$share/brindleton/" + Prefix("seek") + "+"; }
std::string InboxTopic(std::string_view recipientId, std::string_view senderId) {
  return Prefix("to") + std::string(recipientId) + "/" + std::string(senderId);
}
std::string InboxFilter(std::string_view playerId) { return Prefix("to") + std::string(playerId) + "/+"; }
std::string PresenceTopic(std::string_view playerId) { return Prefix("presence") + std::string(playerId); }
std::string MatchTopic(std::string_view matchId, std::string_view senderId) {
  return Prefix("match") + std::string(matchId) + "/" + std::string(senderId);
}

// The result points into `topic`, not into the local prefix, so it is valid as long as the topic's
// text is. "brindleton/2/seek/ab_1" gives "ab_1"; a further level after it gives nothing.
std::string_view SeekSender(std::string_view topic) {
  const std::string prefix = Prefix("seek");
  return topic.starts_with(prefix) ? LastLevel(topic.substr(prefix.size())) : std::string_view();
}

std::string_view InboxSender(std::string_view topic, std::string_view recipientId) {
  std::string prefix = InboxFilter(recipientId);
  prefix.pop_back();  // the '+'
  return topic.starts_with(prefix) ? LastLevel(topic.substr(prefix.size())) : std::string_view();
}

bool IsId(std::string_view text) {
  return text.size() == kIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Without '/', '+' and '#' an identifier stays one topic level and cannot act as a wildcard in a
// filter; without '|' it stays one field.
bool IsPlayerId(std::string_view text) {
  return !text.empty() && text.size() <= kIdLength && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool IsName(std::string_view text) {
  // The emptiness test must come first, since front() and back() need at least one character.
  return !text.empty() && text.size() <= kMaxNameLength && text.front() != ' ' && text.back() != ' ' &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_' ||
                  c == '-' || c == '.';
         });
}

bool IsCountry(std::string_view text) {
  return text.empty() ||
         (text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
}

std::string FormatSeek(const Player& player) {
  return Join({"seek", std::to_string(kProtocolVersion), player.id, player.name, player.country});
}

std::string FormatOffer(const Offer& offer) {
  return Join({"offer", std::to_string(kProtocolVersion), offer.host.id, offer.host.name, offer.host.country,
               offer.matchId, std::to_string(offer.row)});
}

std::string FormatAccept(const Reply& reply) {
  return Join({"accept", std::to_string(kProtocolVersion), reply.senderId, reply.matchId});
}

std::string FormatConfirm(const Reply& reply) {
  return Join({"confirm", std::to_string(kProtocolVersion), reply.senderId, reply.matchId});
}

std::string FormatDecline(const Reply& reply) {
  return Join({"decline", std::to_string(kProtocolVersion), reply.senderId, reply.matchId});
}

std::optional<Seek> ReadSeek(std::string_view text) {
  const std::optional<Fields> fields = Split(text, 5);
  if (!fields || fields->at[0] != "seek") return std::nullopt;
  const std::optional<int> version = ReadNumber(fields->at[1], 0, 999);
  std::optional<Player> player = ReadPlayer(fields->at[2], fields->at[3], fields->at[4]);
  if (!version || !player) return std::nullopt;
  return Seek{*version, std::move(*player)};
}

// Fields in order: word, version, the host's identifier, name and country, match identifier, row.
std::optional<Offer> ReadOffer(std::string_view text) {
  const std::optional<Fields> fields = Split(text, 7);
  if (!fields || fields->at[0] != "offer" || ReadNumber(fields->at[1], 0, 999) != kProtocolVersion) {
    return std::nullopt;
  }
  std::optional<Player> host = ReadPlayer(fields->at[2], fields->at[3], fields->at[4]);
  const std::optional<int> row = ReadNumber(fields->at[6], 0, kRowCount - 1);
  if (!host || !IsId(fields->at[5]) || !row) return std::nullopt;
  return Offer{std::move(*host), std::string(fields->at[5]), *row};
}

std::optional<Reply> ReadAccept(std::string_view text) { return ReadReply(text, "accept"); }
std::optional<Reply> ReadConfirm(std::string_view text) { return ReadReply(text, "confirm"); }
std::optional<Reply> ReadDecline(std::string_view text) { return ReadReply(text, "decline"); }

std::optional<int> ReadNewest(std::string_view text) {
  const std::optional<Fields> fields = Split(text, 2);
  if (!fields || fields->at[0] != "newest") return std::nullopt;
  return ReadNumber(fields->at[1], 0, 999);
}

// Move 12 from "ab" as its third message becomes "move|ab|3|12". There is no version field, as the
// match topic carries it.
std::string FormatRace(const RaceMessage& message) {
  return Join({kRaceWords[static_cast<std::size_t>(message.kind)], message.senderId, std::to_string(message.sequence),
               std::to_string(message.value)});
}

std::optional<RaceMessage> ReadRace(std::string_view text) {
  const std::optional<Fields> fields = Split(text, 4);
  if (!fields) return std::nullopt;
  const auto word = std::find(kRaceWords.begin(), kRaceWords.end(), fields->at[0]);
  if (word == kRaceWords.end() || !IsPlayerId(fields->at[1])) return std::nullopt;
  const auto kind = static_cast<RaceKind>(word - kRaceWords.begin());
  // The long literals make ReadNumber return a long. Sequences start at 1, so a message left at
  // the default 0 is not read.
  const std::optional<long> sequence = ReadNumber(fields->at[2], 1L, 999999999L);
  const std::optional<int> value = ReadNumber(fields->at[3], -1, kRowCount - 1);
  if (!sequence || !value || !ValueFits(kind, *value)) return std::nullopt;
  return RaceMessage{kind, std::string(fields->at[1]), *sequence, *value};
}

std::string FormatPresence(const Presence& presence) {
  return Join({presence.here ? "here" : "gone", presence.playerId});
}

std::optional<Presence> ReadPresence(std::string_view text) {
  const std::optional<Fields> fields = Split(text, 2);
  if (!fields || (fields->at[0] != "here" && fields->at[0] != "gone") || !IsPlayerId(fields->at[1])) {
    return std::nullopt;
  }
  // Only the two words get this far, so anything but "here" means gone.
  return Presence{fields->at[0] == "here", std::string(fields->at[1])};
}

}  // namespace game::versus_wire
