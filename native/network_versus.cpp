/*
 * Pairs this player with another one through an MQTT broker, then carries the race messages
 * between them and reports to the game through tell_. Advance drives it all: it hands queued
 * events to Handle, which routes them by topic, and then RunWaits moves the timers. A pairing goes
 * from seek to offer, accept and confirm; the side that hears the seek hosts. pending_ holds the
 * pairing under negotiation and StartMatch copies it to match_. State changes go through SetState,
 * which also restarts the state timer and joins or leaves the lobby.
 */
#include "native/network_versus.h"

#include <algorithm>
#include <cmath>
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

// Each draw gives eight hex digits, lowest four bits first: 0x1234ABCD adds "dcba4321". The loop
// stops only after a whole draw, so the length is exactly kIdLength only when that is a multiple
// of eight.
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
  // The will is a "not here" presence on this player's own topic. An opponent subscribed to that
  // topic learns of a drop from it and starts the grace countdown in OnPresence.
  client_ =
      std::make_unique<MqttClient>(broker, me_.id, wire::PresenceTopic(me_.id), wire::FormatPresence({false, me_.id}));
  if (!client_->setupError().empty()) log_.Warning(kLogArea, client_->setupError() + "; the AI plays");
}

// Both farewells need client_, which is still alive while this body runs. After LeaveMatch the
// state is Idle, so WithdrawPending then does nothing.
NetworkVersus::~NetworkVersus() {
  if (state_ == State::Matched) LeaveMatch();
  WithdrawPending();
}

void NetworkVersus::Seek() {
  if (state_ == State::Matched) LeaveMatch();
  WithdrawPending();
  tell_(objects::kBridge, methods::kMultiWatingShow, {});
  // This counts the whole search and is not reset when an offer fails, unlike stateSeconds_, which
  // restarts with every SetState.
  seekSeconds_ = 0.0;
  seekRepeatSeconds_ = timing_.seekRepeatSeconds;
  if (newest_ > wire::kProtocolVersion) return FallBackToUpdate();
  // Without a connection no seek goes out here; RunWaits publishes the first one when it finds
  // connected_ set.
  SetState(connected_ ? State::Seeking : State::Connecting);
  if (state_ == State::Seeking) PublishSeek();
}

void NetworkVersus::Cancel() {
  if (state_ == State::Matched) LeaveMatch();
  WithdrawPending();
  SetState(State::Idle);
}

// Unlike Cancel, this leaves a running search or a pending offer alone.
void NetworkVersus::Leave() {
  if (state_ != State::Matched) return;
  log_.Info(kLogArea, "left the match");
  LeaveMatch();
}

// Sequence numbers start at 1 in each match, because StartMatch zeroes the counter and it is
// raised before use. The receiver starts at 0 and takes only higher numbers, so the first message
// passes.
void NetworkVersus::Relay(wire::RaceKind kind, int value) {
  if (state_ != State::Matched) return;
  Send(wire::MatchTopic(match_.matchId, me_.id), wire::FormatRace({kind, me_.id, ++sentSequence_, value}));
  if (kind != wire::RaceKind::Ready) return;
  readySent_ = true;
  readySeconds_ = 0.0;
}

// Needs the opponent's ready and the broker's echo of this side's own, in either order. Clearing
// all three flags means another start needs a fresh pair of readies.
void NetworkVersus::StartRaceWhenBothReady() {
  if (!readyEchoed_ || !opponentReady_) return;
  readySent_ = false;
  readyEchoed_ = false;
  opponentReady_ = false;
  log_.Info(kLogArea, "both sides are ready; the race starts");
  tell_(objects::kBridge, methods::kMultiRaceStart, {});
}

// Rounds up and speaks only when the whole second changes. With a grace of 10 seconds, 0.2 waited
// tells 10 and 1.0 waited tells 9. The prefix is "0|" for this side's own drop and "1|" for the
// opponent's.
void NetworkVersus::TellConnectionWait(bool mine, double waited) {
  const int left = std::max(0, static_cast<int>(std::ceil(timing_.graceSeconds - waited)));
  if (left == toldWaitSeconds_) return;
  toldWaitSeconds_ = left;
  tell_(objects::kBridge, methods::kNativeConnectionWait, std::string(mine ? "0|" : "1|") + std::to_string(left));
}

void NetworkVersus::TellConnectionBack() {
  // -1 means no wait has been told, so the game hears of a return only after it heard of a wait.
  if (toldWaitSeconds_ < 0) return;
  toldWaitSeconds_ = -1;
  tell_(objects::kBridge, methods::kNativeConnectionBack, {});
}

// Events come before timers, so an answer already in the queue counts before its wait can run out
// in the same call.
void NetworkVersus::Advance(double seconds) {
  client_->TakeEvents(events_);
  for (const MqttEvent& event : events_) Handle(event);
  RunWaits(seconds);
}

// Match and presence topics count only while Matched, so messages that arrive late for an ended
// match fall through to Drop.
void NetworkVersus::Handle(const MqttEvent& event) {
  switch (event.kind) {
    case MqttEvent::Kind::Connected: return OnConnected();
    case MqttEvent::Kind::Disconnected:
      // Failed reconnects report drops too: the grace runs from the first.
      if (connected_) {
        log_.Warning(kLogArea, "the broker connection dropped; reconnecting");
        ownDropSeconds_ = 0.0;
        if (state_ == State::Matched) TellConnectionWait(true, 0.0);
      }
      connected_ = false;
      return;
    case MqttEvent::Kind::Message: break;
  }
  if (event.topic == wire::kNewestTopic) return OnNewest(event.payload);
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
  if (state_ == State::Matched && event.topic == wire::MatchTopic(match_.matchId, me_.id)) {
    return OnOwnRace(event.payload);
  }
  Drop("a message on a topic outside the match");
}

void NetworkVersus::OnConnected() {
  log_.Info(kLogArea, "connected to the broker");
  connected_ = true;
  // Asked again after every connect: a restarted broker forgets them.
  client_->Subscribe(wire::InboxFilter(me_.id), kMatchQos);
  client_->Subscribe(wire::kNewestTopic, kLobbyQos);
  // UpdateLobby skips a subscription it believes is in place. Resetting the flag makes it
  // subscribe again when this side is still seeking.
  inLobby_ = false;
  UpdateLobby();
  client_->Publish(wire::PresenceTopic(me_.id), wire::FormatPresence({true, me_.id}));
  if (state_ == State::Matched) {
    client_->Subscribe(wire::MatchTopic(match_.matchId, match_.opponent.id), kMatchQos);
    client_->Subscribe(wire::MatchTopic(match_.matchId, me_.id), kMatchQos);
    client_->Subscribe(wire::PresenceTopic(match_.opponent.id), kMatchQos);
    // With the opponent still away the wait stays up, and RunWaits goes on with their countdown.
    if (!opponentGone_) TellConnectionBack();
  }
  std::vector<Unsent> unsent;
  // Send puts a message it cannot deliver back into unsent_, so the loop must run over a separate
  // list.
  unsent.swap(unsent_);
  for (const Unsent& message : unsent) Send(message.topic, message.payload);
}

void NetworkVersus::OnLobby(std::string_view seeker, const std::string& payload) {
  const std::optional<wire::Seek> seek = wire::ReadSeek(payload);
  if (!seek) return Drop("a malformed seek");
  // The name inside the payload has to match the one in the topic; OnInbox holds offers and
  // answers to the same rule.
  if (seek->player.id != seeker) return Drop("a seek in another player's name");
  if (seek->player.id == me_.id) {
    // The broker handed this side its own seek: once a round, it goes out again
    // at once, to the next seeker in the broker's turn.
    if (state_ == State::Seeking && !seekCameBack_) {
      PublishSeek();
      // Without this flag a lone seeker would be handed its own seek and send it again without
      // end. RunWaits clears it after the next timed seek.
      seekCameBack_ = true;
    }
    return;
  }
  if (seek->version != wire::kProtocolVersion) {
    return Drop("a seek of protocol version " + std::to_string(seek->version) + " (this game speaks " +
                std::to_string(wire::kProtocolVersion) + ")");
  }
  // The broker handed this seek to this side alone: it hosts, if it is free.
  // Busy, it lets the seek go; the seeker's next one reaches someone else.
  if (state_ != State::Seeking) return;
  // The host chooses the match identifier and the row, and the guest takes both from the offer.
  pending_ = Match{seek->player, NewVersusId(), random_.Range(0, wire::kRowCount), true};
  Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatOffer({me_, pending_.matchId, pending_.row}));
  SetState(State::Offering);
}

void NetworkVersus::OnInbox(std::string_view sender, const std::string& payload) {
  if (std::optional<wire::Offer> offer = wire::ReadOffer(payload)) {
    if (offer->host.id != sender) return Drop("an offer in another player's name");
    // Two seekers offering to each other's chain: the lower identifier hosts,
    // so the higher one drops its own offer and joins.
    const bool takes = state_ == State::Seeking || (state_ == State::Offering && offer->host.id < me_.id);
    // Say "a" and "b" offer to each other: "b" joins the offer from "a", while "a" declines the
    // one from "b".
    if (!takes) return Answer(offer->host.id, wire::FormatDecline({me_.id, offer->matchId}));
    // The decline names this side's own matchId. If the new host was also the one offered to, its
    // pending offer has a different identifier and is not touched.
    WithdrawPending();
    // The strings are moved out of the offer, so the lines after this read them from pending_.
    pending_ = Match{std::move(offer->host), std::move(offer->matchId), offer->row, false};
    Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatAccept({me_.id, pending_.matchId}));
    SetState(State::Joining);
    return;
  }
  enum class Kind { Accept, Confirm, Decline };
  std::optional<wire::Reply> reply;
  Kind kind = Kind::Accept;
  if ((reply = wire::ReadAccept(payload))) {
    kind = Kind::Accept;
  } else if ((reply = wire::ReadConfirm(payload))) {
    kind = Kind::Confirm;
  } else if ((reply = wire::ReadDecline(payload))) {
    kind = Kind::Decline;
  } else {
    return Drop("an unexpected message in the inbox");
  }
  if (reply->senderId != sender) return Drop("an answer in another player's name");
  // Sender and matchId must both fit, so a late answer from an earlier pairing with the same
  // player does not count.
  const bool aboutPending = (state_ == State::Offering || state_ == State::Joining) &&
                            reply->senderId == pending_.opponent.id && reply->matchId == pending_.matchId;
  const bool aboutMatch =
      state_ == State::Matched && reply->senderId == match_.opponent.id && reply->matchId == match_.matchId;
  switch (kind) {
    // The host starts on the accept and the guest on the confirm. A repeat about the running match
    // is ignored, since answering it with a decline would make the other side end that match.
    case Kind::Accept:
      if (aboutPending && state_ == State::Offering) {
        Send(wire::InboxTopic(pending_.opponent.id, me_.id), wire::FormatConfirm({me_.id, pending_.matchId}));
        return StartMatch();
      }
      // This side moved on: the guest is told at once rather than left waiting.
      if (!aboutMatch) Answer(reply->senderId, wire::FormatDecline({me_.id, reply->matchId}));
      return;
    case Kind::Confirm:
      if (aboutPending && state_ == State::Joining) return StartMatch();
      // A confirm for a pairing this side gave up: the host is told, and leaves it.
      if (!aboutMatch) Answer(reply->senderId, wire::FormatDecline({me_.id, reply->matchId}));
      return;
    case Kind::Decline:
      if (aboutPending) {
        // The search resumes with a new seek at once, but seekSeconds_ runs on, so repeated
        // declines cannot stretch the total wait.
        SetState(State::Seeking);
        return PublishSeek();
      }
      // The host is already Matched when its confirm goes out, so a guest that gave up meanwhile
      // can still decline a match that has begun here.
      if (aboutMatch) {
        log_.Info(kLogArea, "the opponent gave the pairing up before the race");
        EndMatch();
        tell_(objects::kBridge, methods::kNativeOppExit, {});
      }
      return;
  }
}

void NetworkVersus::OnNewest(const std::string& payload) {
  const std::optional<int> newest = wire::ReadNewest(payload);
  if (!newest) return Drop("a malformed newest version");
  // The warning comes only when newest_ first passes this game's version, not on each repeat.
  // newest_ is kept, so later calls to Seek fall back straight away; a running match is left
  // alone.
  if (*newest > wire::kProtocolVersion && newest_ <= wire::kProtocolVersion) {
    log_.Warning(kLogArea, "protocol version " + std::to_string(*newest) + " is out (this game speaks " +
                               std::to_string(wire::kProtocolVersion) + "): please update to race other players");
  }
  newest_ = *newest;
  // Heard while matchmaking (the retained message comes just after connecting): no wait for nobody.
  if (newest_ > wire::kProtocolVersion && (state_ == State::Connecting || Seeking())) FallBackToUpdate();
}

void NetworkVersus::OnPresence(const std::string& payload) {
  const std::optional<wire::Presence> presence = wire::ReadPresence(payload);
  if (!presence || presence->playerId != match_.opponent.id) return Drop("a malformed presence");
  // A repeated "not here" does not restart the grace, because opponentGone_ is already set.
  if (!presence->here && !opponentGone_) {
    log_.Info(kLogArea, "the opponent dropped; waiting for them to come back");
    opponentGoneSeconds_ = 0.0;
    // While this side is cut off itself, its own countdown is the one to show.
    if (connected_) TellConnectionWait(false, 0.0);
  }
  opponentGone_ = !presence->here;
  if (presence->here && connected_) TellConnectionBack();
}

void NetworkVersus::OnRace(const std::string& payload) {
  const std::optional<wire::RaceMessage> message = wire::ReadRace(payload);
  if (!message || message->senderId != match_.opponent.id) return Drop("a malformed race message");
  // After number 5, numbers up to 5 are repeats, 6 to 69 are accepted, and 70 is too far ahead.
  // Gaps within that range are allowed.
  if (message->sequence <= heardSequence_) return Drop("a repeated race message");
  if (message->sequence > heardSequence_ + kMaxSequenceAhead) return Drop("a race message numbered far ahead");
  heardSequence_ = message->sequence;
  opponentGone_ = false;  // whoever speaks is back
  if (connected_) TellConnectionBack();
  switch (message->kind) {
    case wire::RaceKind::Move: return tell_(objects::kOpponent, methods::kOppMoveCube, std::to_string(message->value));
    case wire::RaceKind::Item: return tell_(objects::kOpponent, methods::kOppItem, {});
    case wire::RaceKind::Success: return tell_(objects::kOpponent, methods::kOppSuccess, {});
    case wire::RaceKind::Retry:
      return tell_(objects::kBridge, methods::kRecvMultiRematch, std::to_string(message->value));
    case wire::RaceKind::Exit:
      log_.Info(kLogArea, "the opponent left the match");
      // The match ends before the game is told, so a call back into this class from tell_ finds no
      // match.
      EndMatch();
      return tell_(objects::kBridge, methods::kNativeOppExit, {});
    case wire::RaceKind::Ready: opponentReady_ = true; return StartRaceWhenBothReady();
  }
}

// This side's moves and other messages come back on this topic as well. Only a ready that is still
// awaited counts; the rest are passed over without a log line.
void NetworkVersus::OnOwnRace(const std::string& payload) {
  const std::optional<wire::RaceMessage> message = wire::ReadRace(payload);
  if (!message || message->senderId != me_.id || message->kind != wire::RaceKind::Ready || !readySent_) return;
  readyEchoed_ = true;
  StartRaceWhenBothReady();
}

// One branch runs per call, chosen by state, and each timer grows by the seconds passed in.
void NetworkVersus::RunWaits(double seconds) {
  stateSeconds_ += seconds;
  if (state_ == State::Connecting) {
    if (connected_) {
      SetState(State::Seeking);
      PublishSeek();
    } else if (stateSeconds_ >= timing_.connectSeconds) {
      FallBackToAI("the broker does not answer");
    }
    return;
  }
  // Seeking() covers an offer or a join under way too, so the overall limit also ends those.
  if (Seeking()) {
    seekSeconds_ += seconds;
    if (seekSeconds_ >= timing_.seekSeconds) return FallBackToAI("no opponent came");
    // An offer or accept nobody answered: the other side is gone.
    if (state_ != State::Seeking && stateSeconds_ >= timing_.offerSeconds) SetState(State::Seeking);
    sinceSeek_ += seconds;
    if (state_ == State::Seeking && sinceSeek_ >= seekRepeatSeconds_) {
      PublishSeek();
      seekCameBack_ = false;
      // A little off the beat, so that seekers never keep one order in the broker's turn.
      seekRepeatSeconds_ = timing_.seekRepeatSeconds * random_.Range(0.75F, 1.0F);
    }
    return;
  }
  if (state_ != State::Matched) return;
  // The return at the end of this branch makes the ready wait and the opponent's grace stand still
  // while this side is offline.
  if (!connected_) {
    ownDropSeconds_ += seconds;
    TellConnectionWait(true, ownDropSeconds_);
    if (ownDropSeconds_ >= timing_.graceSeconds) {
      log_.Warning(kLogArea, "the broker stayed away; the race ends without a result");
      EndMatch();
      tell_(objects::kBridge, methods::kNativeMeExit, {});
    }
    return;
  }
  // The wait for the opponent's ready pauses while they are away, when the grace countdown applies
  // instead.
  if (readySent_ && !opponentGone_) {
    readySeconds_ += seconds;
    if (readySeconds_ >= timing_.readySeconds) {
      log_.Warning(kLogArea, "the opponent is here but never said it was ready; the race starts without it");
      // StartRaceWhenBothReady needs both flags, so they are set here in place of the messages.
      readyEchoed_ = true;
      opponentReady_ = true;
      StartRaceWhenBothReady();
    }
  }
  if (!opponentGone_) return;
  opponentGoneSeconds_ += seconds;
  TellConnectionWait(false, opponentGoneSeconds_);
  if (opponentGoneSeconds_ >= timing_.graceSeconds) {
    log_.Info(kLogArea, "the opponent did not come back");
    EndMatch();
    tell_(objects::kBridge, methods::kNativeOppExit, {});
  }
}

// Goes straight to the client and not through Send: a seek that is not taken must not wait in
// unsent_ and go out stale after a reconnect. The repeat timer sends a fresh one.
void NetworkVersus::PublishSeek() {
  sinceSeek_ = 0.0;
  client_->Publish(seekTopic_, wire::FormatSeek(me_));
}

void NetworkVersus::StartMatch() {
  match_ = pending_;
  // Leaving Seeking or a pending state here also keeps this side out of the lobby during the race.
  SetState(State::Matched);
  sentSequence_ = 0;
  heardSequence_ = 0;
  opponentGone_ = false;
  toldWaitSeconds_ = -1;
  readySent_ = false;
  readyEchoed_ = false;
  opponentReady_ = false;
  unsent_.clear();
  client_->Subscribe(wire::MatchTopic(match_.matchId, match_.opponent.id), kMatchQos);
  // Subscribing to its own topic is what brings back the echo OnOwnRace waits for.
  client_->Subscribe(wire::MatchTopic(match_.matchId, me_.id), kMatchQos);
  client_->Subscribe(wire::PresenceTopic(match_.opponent.id), kMatchQos);
  log_.Info(kLogArea, "matched with " + match_.opponent.name + (match_.host ? " (hosting)" : ""));
  // The opponent's name, country and the row are handed over before the call that starts play. The
  // nation text begins with "0" on the host and "1" on the guest.
  tell_(objects::kBridge, methods::kOppName, match_.opponent.name);
  tell_(objects::kBridge, methods::kOppNation, std::string(match_.host ? "0" : "1") + "|" + match_.opponent.country);
  tell_(objects::kDataStore, methods::kGetStageDataKind, std::to_string(match_.row));
  tell_(objects::kBridge, methods::kMultiPlayStart, {});
}

// Sends the opponent nothing; LeaveMatch does that. match_ keeps its values, and the state alone
// says whether they count.
void NetworkVersus::EndMatch() {
  client_->Unsubscribe(wire::MatchTopic(match_.matchId, match_.opponent.id));
  client_->Unsubscribe(wire::MatchTopic(match_.matchId, me_.id));
  client_->Unsubscribe(wire::PresenceTopic(match_.opponent.id));
  SetState(State::Idle);
  opponentGone_ = false;
  toldWaitSeconds_ = -1;
  readySent_ = false;
  readyEchoed_ = false;
  opponentReady_ = false;
}

void NetworkVersus::LeaveMatch() {
  // Must come before EndMatch, since Relay ignores everything outside the Matched state.
  Relay(wire::RaceKind::Exit, 0);
  EndMatch();
}

// `why` goes to the log and `reason` to the game. WithdrawPending ends in Seeking when it had a
// pairing to decline, so Idle has to be set after it.
void NetworkVersus::FallBackToAI(const std::string& why, std::string reason) {
  log_.Info(kLogArea, why + "; the AI plays");
  WithdrawPending();
  SetState(State::Idle);
  tell_(objects::kBridge, methods::kMatchingFailAIStart, std::move(reason));
}

void NetworkVersus::FallBackToUpdate() {
  FallBackToAI("this version is too old to race others: please update", methods::kNewerVersionOut);
}

// Whatever cannot go out now waits in unsent_, and OnConnected sends it again in the same order.
void NetworkVersus::Send(const std::string& topic, const std::string& payload) {
  if (!connected_ || !client_->Publish(topic, payload)) unsent_.push_back({topic, payload});
}

// The timer restarts even when the state stays the same.
void NetworkVersus::SetState(State state) {
  state_ = state;
  stateSeconds_ = 0.0;
  UpdateLobby();
}

void NetworkVersus::UpdateLobby() {
  // Only free seekers are handed seeks: a seek never lands on a side busy
  // with another pairing, and a player in a race costs the lobby nothing.
  const bool free = state_ == State::Seeking;
  // Offline, inLobby_ is left as it was; OnConnected clears it and calls this again.
  if (!connected_ || free == inLobby_) return;
  inLobby_ = free;
  if (inLobby_) {
    client_->Subscribe(wire::LobbyFilter(), kLobbyQos);
  } else {
    client_->Unsubscribe(wire::LobbyFilter());
  }
}

// Tells the other side of a pending pairing and returns to Seeking without publishing a seek. In
// other states it does nothing, so callers need not check first.
void NetworkVersus::WithdrawPending() {
  if (state_ != State::Offering && state_ != State::Joining) return;
  Answer(pending_.opponent.id, wire::FormatDecline({me_.id, pending_.matchId}));
  SetState(State::Seeking);
}

void NetworkVersus::Answer(const std::string& playerId, const std::string& payload) {
  Send(wire::InboxTopic(playerId, me_.id), payload);
}

void NetworkVersus::Drop(const std::string& what) { log_.Info(kLogArea, "dropped " + what); }

}  // namespace game
