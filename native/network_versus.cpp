#include "native/network_versus.h"

#include <random>

#include "bridge/native_protocol.h"

namespace game {
namespace {

namespace wire = versus_wire;
namespace objects = native_objects;
namespace methods = native_methods;

constexpr const char* kLogArea = "versus";
constexpr int kLobbyQos = 0;  // a missed seek is sent again
constexpr int kMatchQos = 1;  // kept for a player back within the grace
// The opponent's messages count up by one; a number further ahead than this
// is no lost message but a forgery that would mute the real ones.
constexpr long kMaxSequenceAhead = 64;

}  // namespace

std::string NewVersusId() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device entropy;
  std::string id;
  while (id.size() < wire::kIdLength) {
    std::uint32_t bits = entropy();
    for (int nibble = 0; nibble < 8; ++nibble, bits >>= 4) id += kHex[bits & 0xFU];
  }
  return id;
}

NetworkVersus::NetworkVersus(const BrokerSettings& broker, wire::Player me, platform::RandomSource& random,
                             platform::Log& log, Tell tell, VersusTiming timing)
    : me_(std::move(me)),
      random_(random),
      log_(log),
      tell_(std::move(tell)),
      timing_(timing),
      seekTopic_(wire::SeekTopic(me_.id)) {
  log_.Info(kLogArea, "versus through the broker " + broker.host + ":" + std::to_string(broker.port) +
                          (broker.tls ? " (TLS)" : ""));
  if (broker.username.empty()) {
    log_.Warning(kLogArea,
                 "no broker account (broker.username): anyone on this broker can forge messages; races are not "
                 "protected");
  }
  client_ =
      std::make_unique<MqttClient>(broker, me_.id, wire::PresenceTopic(me_.id), wire::FormatPresence({false, me_.id}));
  if (!client_->setupError().empty()) log_.Warning(kLogArea, client_->setupError() + "; the AI plays");
}

NetworkVersus::~NetworkVersus() {
  if (state_ == State::Matched) LeaveMatch();
}

void NetworkVersus::Seek() {
  if (state_ == State::Matched) LeaveMatch();
  tell_(objects::kBridge, methods::kMultiWatingShow, {});
  state_ = connected_ ? State::Seeking : State::Connecting;
  stateSeconds_ = 0.0;
  seekSeconds_ = 0.0;
  if (state_ == State::Seeking) PublishSeek();
}

void NetworkVersus::Cancel() {
  if (state_ == State::Matched) LeaveMatch();
  state_ = State::Idle;
}

void NetworkVersus::Leave() {
  if (state_ != State::Matched) return;
  log_.Info(kLogArea, "left the match");
  LeaveMatch();
}

void NetworkVersus::Relay(wire::RaceKind kind, int value) {
  if (state_ != State::Matched) return;
  Send(wire::MatchTopic(match_.matchId, me_.id), wire::FormatRace({kind, me_.id, ++sentSequence_, value}));
}

void NetworkVersus::Advance(double seconds) {
  client_->TakeEvents(events_);
  for (const MqttEvent& event : events_) Handle(event);
  RunWaits(seconds);
}

void NetworkVersus::Handle(const MqttEvent& event) {
  switch (event.kind) {
    case MqttEvent::Kind::Connected: return OnConnected();
    case MqttEvent::Kind::Disconnected:
      // Failed reconnects report drops too: the grace runs from the first.
      if (connected_) {
        log_.Warning(kLogArea, "the broker connection dropped; reconnecting");
        ownDropSeconds_ = 0.0;
      }
      connected_ = false;
      return;
    case MqttEvent::Kind::Message: break;
  }
  if (const std::string_view seeker = wire::SeekSender(event.topic); !seeker.empty()) {
    return OnLobby(seeker, event.payload);
  }
  if (const std::string_view sender = wire::InboxSender(event.topic, me_.id); !sender.empty()) {
    return OnInbox(sender, event.payload);
  }
  if (state_ == State::Matched && event.topic == wire::PresenceTopic(match_.opponent.id)) {
    return OnPresence(event.payload);
  }
  if (state_ == State::Matched && event.topic == wire::MatchTopic(match_.matchId, match_.opponent.id)) {
    return OnRace(event.payload);
  }
  Drop("a message on a topic outside the match");
}

void NetworkVersus::OnConnected() {
  log_.Info(kLogArea, "connected to the broker");
  connected_ = true;
  // Asked again after every connect: a restarted broker forgets them.
  client_->Subscribe(wire::LobbyFilter(), kLobbyQos);
  client_->Subscribe(wire::InboxFilter(me_.id), kMatchQos);
  client_->Publish(wire::PresenceTopic(me_.id), wire::FormatPresence({true, me_.id}));
  if (state_ == State::Matched) {
    client_->Subscribe(wire::MatchTopic(match_.matchId, match_.opponent.id), kMatchQos);
    client_->Subscribe(wire::PresenceTopic(match_.opponent.id), kMatchQos);
  }
  std::vector<Unsent> unsent;
  unsent.swap(unsent_);
  for (const Unsent& message : unsent) Send(message.topic, message.payload);
}

void NetworkVersus::OnLobby(std::string_view seeker, const std::string& payload) {
  const std::optional<wire::Seek> seek = wire::ReadSeek(payload);
  if (!seek) return Drop("a malformed seek");
  if (seek->player.id != seeker) return Drop("a seek in another player's name");
  if (seek->player.id == me_.id) return;
  if (seek->version != wire::kProtocolVersion) {
    return Drop("a seek of protocol version " + std::to_string(seek->version) + " (this game speaks " +
                std::to_string(wire::kProtocolVersion) + ")");
  }
  // The lower identifier hosts; the other side waits for its offer.
  if (state_ != State::Seeking || !(me_.id < seek->player.id)) return;
  pending_ = Match{seek->player, NewVersusId(), random_.Range(0, wire::kRowCount), true};
  Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatOffer({me_, pending_.matchId, pending_.row}));
  state_ = State::Offering;
  stateSeconds_ = 0.0;
}

void NetworkVersus::OnInbox(std::string_view sender, const std::string& payload) {
  if (std::optional<wire::Offer> offer = wire::ReadOffer(payload)) {
    if (offer->host.id != sender) return Drop("an offer in another player's name");
    if (state_ != State::Seeking) return;  // busy, or not looking: the offer lapses on its side
    if (!(offer->host.id < me_.id)) return Drop("an offer against the pairing rule");
    pending_ = Match{std::move(offer->host), std::move(offer->matchId), offer->row, false};
    Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatAccept({me_.id, pending_.matchId}));
    state_ = State::Joining;
    stateSeconds_ = 0.0;
    return;
  }
  const bool offering = state_ == State::Offering;
  std::optional<wire::Reply> reply = offering ? wire::ReadAccept(payload) : wire::ReadConfirm(payload);
  if (!reply || (!offering && state_ != State::Joining)) return Drop("an unexpected message in the inbox");
  if (reply->senderId != sender || reply->senderId != pending_.opponent.id || reply->matchId != pending_.matchId) {
    return Drop("an answer from a player this side made no offer to");
  }
  if (offering) Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatConfirm({me_.id, pending_.matchId}));
  StartMatch();
}

void NetworkVersus::OnPresence(const std::string& payload) {
  const std::optional<wire::Presence> presence = wire::ReadPresence(payload);
  if (!presence || presence->playerId != match_.opponent.id) return Drop("a malformed presence");
  if (!presence->here && !opponentGone_) {
    log_.Info(kLogArea, "the opponent dropped; waiting for them to come back");
    opponentGoneSeconds_ = 0.0;
  }
  opponentGone_ = !presence->here;
}

void NetworkVersus::OnRace(const std::string& payload) {
  const std::optional<wire::RaceMessage> message = wire::ReadRace(payload);
  if (!message || message->senderId != match_.opponent.id) return Drop("a malformed race message");
  if (message->sequence <= heardSequence_) return Drop("a repeated race message");
  if (message->sequence > heardSequence_ + kMaxSequenceAhead) return Drop("a race message numbered far ahead");
  heardSequence_ = message->sequence;
  opponentGone_ = false;  // whoever speaks is back
  switch (message->kind) {
    case wire::RaceKind::Move: return tell_(objects::kOpponent, methods::kOppMoveCube, std::to_string(message->value));
    case wire::RaceKind::Item: return tell_(objects::kOpponent, methods::kOppItem, {});
    case wire::RaceKind::Success: return tell_(objects::kOpponent, methods::kOppSuccess, {});
    case wire::RaceKind::Retry:
      return tell_(objects::kBridge, methods::kRecvMultiRematch, std::to_string(message->value));
    case wire::RaceKind::Exit:
      log_.Info(kLogArea, "the opponent left the match");
      EndMatch();
      return tell_(objects::kBridge, methods::kNativeOppExit, {});
  }
}

void NetworkVersus::RunWaits(double seconds) {
  stateSeconds_ += seconds;
  if (state_ == State::Connecting) {
    if (connected_) {
      state_ = State::Seeking;
      PublishSeek();
    } else if (stateSeconds_ >= timing_.connectSeconds) {
      FallBackToAI("the broker does not answer");
    }
    return;
  }
  if (Seeking()) {
    seekSeconds_ += seconds;
    if (seekSeconds_ >= timing_.seekSeconds) return FallBackToAI("no opponent came");
    if (state_ != State::Seeking && stateSeconds_ >= timing_.offerSeconds) state_ = State::Seeking;
    sinceSeek_ += seconds;
    if (state_ == State::Seeking && sinceSeek_ >= timing_.seekRepeatSeconds) PublishSeek();
    return;
  }
  if (state_ != State::Matched) return;
  if (!connected_) {
    ownDropSeconds_ += seconds;
    if (ownDropSeconds_ >= timing_.graceSeconds) {
      log_.Warning(kLogArea, "the broker stayed away; the match is lost");
      EndMatch();
      tell_(objects::kBridge, methods::kNativeMeExit, {});
    }
    return;
  }
  if (!opponentGone_) return;
  opponentGoneSeconds_ += seconds;
  if (opponentGoneSeconds_ >= timing_.graceSeconds) {
    log_.Info(kLogArea, "the opponent did not come back");
    EndMatch();
    tell_(objects::kBridge, methods::kNativeOppExit, {});
  }
}

void NetworkVersus::PublishSeek() {
  sinceSeek_ = 0.0;
  client_->Publish(seekTopic_, wire::FormatSeek(me_));
}

void NetworkVersus::StartMatch() {
  match_ = pending_;
  state_ = State::Matched;
  sentSequence_ = 0;
  heardSequence_ = 0;
  opponentGone_ = false;
  unsent_.clear();
  client_->Subscribe(wire::MatchTopic(match_.matchId, match_.opponent.id), kMatchQos);
  client_->Subscribe(wire::PresenceTopic(match_.opponent.id), kMatchQos);
  log_.Info(kLogArea, "matched with " + match_.opponent.name + (match_.host ? " (hosting)" : ""));
  tell_(objects::kBridge, methods::kOppName, match_.opponent.name);
  tell_(objects::kBridge, methods::kOppNation, std::string(match_.host ? "0" : "1") + "|" + match_.opponent.country);
  tell_(objects::kDataStore, methods::kGetStageDataKind, std::to_string(match_.row));
  tell_(objects::kBridge, methods::kMultiPlayStart, {});
}

void NetworkVersus::EndMatch() {
  client_->Unsubscribe(wire::MatchTopic(match_.matchId, match_.opponent.id));
  client_->Unsubscribe(wire::PresenceTopic(match_.opponent.id));
  state_ = State::Idle;
  opponentGone_ = false;
}

void NetworkVersus::LeaveMatch() {
  Relay(wire::RaceKind::Exit, 0);
  EndMatch();
}

void NetworkVersus::FallBackToAI(const std::string& why) {
  log_.Info(kLogArea, why + "; the AI plays");
  state_ = State::Idle;
  tell_(objects::kBridge, methods::kMatchingFailAIStart, {});
}

void NetworkVersus::Send(const std::string& topic, const std::string& payload) {
  if (!connected_ || !client_->Publish(topic, payload)) unsent_.push_back({topic, payload});
}

void NetworkVersus::Drop(const std::string& what) { log_.Info(kLogArea, "dropped " + what); }

}  // namespace game
