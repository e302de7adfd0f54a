/*
 * Moves the matchmaking popup through its states as the native layer reports them and stores who
 * the opponent is. A match, human or AI, ends in MatchingSuccess, which sets IsConnected on the
 * flag roll; the roll then brings in the opponent's flag and loads the race. Cancelling is
 * possible until then, as the button is hidden at that point.
 */
#include "versus/multi_waiting_object.h"

#include <array>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "versus/flag_sprite.h"
#include "versus/versus_texts.h"
#include "versus/waiting_flag_move.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> kAiNations{"us", "gb", "au", "ca"};

}  // namespace

void StartVersusMatchmaking(platform::Engine& engine) {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine);
  bridge.JniMessage(MSG_HIDEBANDAD, 0);
  bridge.JniMessage(MSG_MULTIGAME, 0);
}

void MultiWaitingObject::PopupOn() {
  if (myName != nullptr) myName->SetText(VersusWord(engine(), TextKey::VersusMe));
  SetShown(BlackPanel, true);
  SetShown(LoadingPopup, false);
  SetShown(matchingSuccessbg, true);
  SetShown(cancelBt, true);
}

void MultiWaitingObject::MatchingFail() {
  SetShown(BlackPanel, false);
  SetShown(LoadingPopup, false);
}

void MultiWaitingObject::MatchingSuccess() {
  const GameInPlay& game = CurrentGame(engine());
  SetShown(LoadingPopup, false);
  SetShown(cancelBt, false);
  if (myName != nullptr) myName->SetText(VersusWord(engine(), TextKey::VersusMe));
  if (myFlag != nullptr) myFlag->sprite = FlagSprite(CurrentSession(engine()).nation);
  // An empty opponent name is replaced on the label by the general word for an opponent; the
  // stored name stays empty.
  if (oppName != nullptr)
    oppName->SetText(game.opponentName.empty() ? VersusWord(engine(), TextKey::VersusOpponent) : game.opponentName);
  if (flagRoll != nullptr) flagRoll->IsConnected = true;
}

void MultiWaitingObject::AIMatching() {
  // Name and nation must be stored before MatchingSuccess: it reads the name at once, and the roll
  // reads the nation after IsConnected is set.
  GameInPlay& game = CurrentGame(engine());
  game.opponentName = hNetworkMessage::getInstance(engine()).GetAIName();
  game.opponentNation =
      kAiNations[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(kAiNations.size())))];
  game.againstAI = true;
  MatchingSuccess();
}

void MultiWaitingObject::MultiCancelBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_MULTICANCEL, 0, 0);
  bridge.JniMessage(MSG_SHOWBANDAD, 0);
  // Clears what the abandoned match may have left behind; a stale againstAI would make
  // MultiStartCount skip the wait for a human opponent.
  bridge.isOppLeft = false;
  CurrentGame(engine()).againstAI = false;
  SetShown(BlackPanel, false);
  SetShown(matchingSuccessbg, false);
}

}  // namespace game
