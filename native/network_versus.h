#pragma once
// Versus against real players through an MQTT broker, for the desktop native
// layer: matchmaking on the lobby, then the relay of the race. The game hears
// of it through the same inbound messages a phone's layer sends.
//
// Pairing: every seeker repeats its seek; the broker hands each seek to one
// other seeker (a shared subscription), who hosts: it offers a fresh match
// identifier and the versus row, the guest accepts, the host confirms. A side
// busy with one pairing declines any other at once, and a side that gives a
// pairing up tells the other; of two offering to each other's chain, the lower
// identifier hosts.
// Only the matched opponent's identifier, on the match's topics, in order, is
// heard; anything else is dropped with a log line. With broker accounts the
// identifier is the account's name, which the broker's ACL vouches for.
//
// The race: each side's scene says when it is ready, on its own match topic,
// which it hears too; the race starts on both sides when the later of the two
// readies comes back from the broker, to its sender and to the other side at
// about the same moment. A lost connection, this side's or the opponent's, is
// told to the game at once and every second of its grace.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "native/mqtt_client.h"
#include "native/versus_wire.h"
#include "platform/log.h"
#include "platform/random.h"

namespace game {

struct VersusTiming {
  double connectSeconds = 3.0;  // no connection by then: the AI plays
  double seekSeconds = 30.0;    // no opponent by then: the AI plays
  double seekRepeatSeconds = 1.0;
  double offerSeconds = 2.0;   // an offer or an accept unanswered for this long lapses
  double graceSeconds = 10.0;  // a dropped player may come back within this
  double readySeconds = 10.0;  // an opponent present but not ready by then: the race starts anyway
};

class NetworkVersus {
 public:
  // An inbound message for the game: object, method, text.
  using Tell = std::function<void(const char* objectName, const char* method, std::string text)>;

  NetworkVersus(const BrokerSettings& broker, versus_wire::Player me, platform::RandomSource& random,
                platform::Log& log, Tell tell, VersusTiming timing = {});
  // Leaving a match tells the opponent at once, then says goodbye to the broker.
  ~NetworkVersus();
  NetworkVersus(const NetworkVersus&) = delete;
  NetworkVersus& operator=(const NetworkVersus&) = delete;

  void Seek();
  void Cancel();
  // This side left the race: the opponent is told at once. Outside a match, nothing.
  void Leave();
  // This side's turn, hint, win, rematch request or readiness; nothing outside a match.
  void Relay(versus_wire::RaceKind kind, int value);
  // Takes what the network brought and runs the waits, by the frame's real seconds.
  void Advance(double seconds);

  const versus_wire::Player& me() const { return me_; }

 private:
  enum class State { Idle, Connecting, Seeking, Offering, Joining, Matched };
  struct Match {
    versus_wire::Player opponent;
    std::string matchId;
    int row = 0;
    bool host = false;
  };

  void Handle(const MqttEvent& event);
  void OnConnected();
  // `seeker` and `sender` are the players the topic names.
  void OnLobby(std::string_view seeker, const std::string& payload);
  void OnInbox(std::string_view sender, const std::string& payload);
  void OnNewest(const std::string& payload);
  void OnPresence(const std::string& payload);
  void OnRace(const std::string& payload);
  // This side's own race messages as the broker hands them back: only its ready counts.
  void OnOwnRace(const std::string& payload);
  void RunWaits(double seconds);
  // The race starts when both sides are ready.
  void StartRaceWhenBothReady();
  // The game is told of a lost connection, again each time a whole second of the grace goes.
  void TellConnectionWait(bool mine, double waited);
  void TellConnectionBack();
  void PublishSeek();
  void StartMatch();
  void EndMatch();
  void LeaveMatch();
  // `reason`: the text of the game's message, empty or one it shows the player.
  void FallBackToAI(const std::string& why, std::string reason = {});
  void FallBackToUpdate();
  void Send(const std::string& topic, const std::string& payload);
  // To the player's inbox.
  void Answer(const std::string& playerId, const std::string& payload);
  void SetState(State state);
  // In the shared lobby exactly while seeking.
  void UpdateLobby();
  // A pairing in progress is declined to the other side, so nobody waits on it.
  void WithdrawPending();
  void Drop(const std::string& what);
  bool Seeking() const { return state_ == State::Seeking || state_ == State::Offering || state_ == State::Joining; }

  versus_wire::Player me_;
  platform::RandomSource& random_;
  platform::Log& log_;
  Tell tell_;
  VersusTiming timing_;
  std::string seekTopic_;
  std::unique_ptr<MqttClient> client_;
  std::vector<MqttEvent> events_;  // reused every frame

  bool connected_ = false;
  bool inLobby_ = false;
  int newest_ = 0;  // the newest protocol version the broker told of
  State state_ = State::Idle;
  double stateSeconds_ = 0.0;  // in the current state
  double seekSeconds_ = 0.0;   // since the seek began
  double sinceSeek_ = 0.0;     // since the last seek went out
  double seekRepeatSeconds_ = 1.0;
  bool seekCameBack_ = false;  // this round's seek reached this side itself
  Match pending_;              // the offer being made or taken
  Match match_;
  long sentSequence_ = 0;
  long heardSequence_ = 0;
  bool opponentGone_ = false;
  double opponentGoneSeconds_ = 0.0;
  double ownDropSeconds_ = 0.0;
  int toldWaitSeconds_ = -1;  // the seconds last told of a lost connection; -1 for none
  bool readySent_ = false;
  bool readyEchoed_ = false;  // this side's ready came back from the broker
  bool opponentReady_ = false;
  double readySeconds_ = 0.0;  // since this side was ready
  struct Unsent {
    std::string topic;
    std::string payload;
  };
  std::vector<Unsent> unsent_;  // race messages sent while the broker was away
};

// A fresh 128-bit identifier in lowercase hexadecimal, from the system's entropy.
std::string NewVersusId();

}  // namespace game
