/*
 * Sets up the main menu scene and turns its button taps into native messages, scene loads or
 * popups. Awake sets the game style, sends the opening messages and starts the music; Start then
 * chooses the link button and offers the daily reward and the review prompt. Flags such as
 * youtubeNext, rewardAdLoaded and mainReviewDue are kept in the session, not in this component.
 * Missing callbacks or popups lead to a log line or a note where a handler provides for them.
 */
#include "menus/main_buttons.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "menus/every_day_popup.h"
#include "menus/menu_note.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/texts.h"
#include "ui/reward_popup.h"

namespace game {
namespace {

// Lets callers test one pointer for both cases: an object that was not wired and one without the
// component.
template <typename T>
T* Part(platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void MainButtons::Send(int kind, int num1, int num2) {
  hNetworkMessage::getInstance(engine()).JniMessage(kind, num1, num2);
}

void MainButtons::Awake() {
  hNetworkMessage::getInstance(engine()).isOppLeft = false;
  CurrentGame(engine()).style = eGameStyle_Stage;
  Send(MSG_HIDEMIDAD);
  Send(MSG_SHOWBANDAD);
  if (!CurrentSession(engine()).rewardAdLoaded) {
    // The button is only ever switched off in this class, here and in RewardADShow.
    if (auto* button = Part<platform::Button>(RewardAdBt)) button->SetInteractable(false);
  }
  SoundManager::PlayMusic(engine(), sounds::kMenuMusic);
}

void MainButtons::Start() {
  CurrentGame(engine()).elapsed = ClassicTime{};
  Session& session = CurrentSession(engine());
  // They take turns, and a link the layer cannot open never shows.
  const bool video = session.Has(NativeService::Video);
  const bool social = session.Has(NativeService::Social);
  // With both services, youtubeNext decides and the links alternate between visits. With video
  // alone YouTube shows even when the flag is false; with social alone Facebook shows; with
  // neither, both stay hidden.
  const bool youtube = video && (session.youtubeNext || !social);
  platform::SetShown(youtubeBt, youtube);
  platform::SetShown(facebookBt, social && !youtube);
  session.youtubeNext = !session.youtubeNext;
  if (auto* daily = Part<EveryDayPopup>(_everyDayPopup)) daily->ShowIfDue();
  // After the daily reward, so the review prompt drawn over it is also the one the back key answers first.
  // The menu has no prompt where the game cannot be rated.
  if (session.mainReviewDue && _ReviewPopup != nullptr) {
    _ReviewPopup->SetActive(true);
    // Cleared only after the prompt is shown, so a menu without the popup object leaves the flag
    // set.
    session.mainReviewDue = false;
  }
}

void MainButtons::ShowNextVersionNote(TextKey what) {
  const int language = CurrentSession(engine()).languageCode;
  if (auto* note = Part<MenuNote>(_nextVersionNote)) {
    // The note reads as the feature's name, a colon and the next-version text, both in the
    // session's language.
    note->Show(std::string(Text(what, language)) + ": " + std::string(Text(TextKey::MenuNextVersion, language)));
  }
}

void MainButtons::ThreeSizeBtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  platform::SetShown(_threeSizePopup, true);
}

void MainButtons::StageSelectBt() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().LoadScene(eSCENE_STAGESELECT);
}

void MainButtons::MultiLoadScene() {
  SoundManager::Play(engine(), sounds::kClick);
  // An empty std::function throws when called, so it is tested first; without one the player gets
  // a note.
  if (StartMatchmaking) return StartMatchmaking();
  engine().log().Warning("menu", "no matchmaking in this scene; the versus button shows a note");
  ShowNextVersionNote(TextKey::Versus);
}

void MainButtons::MoreGameCall() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HIDEMIDAD);
  if (!MoreGamesDue)
    engine().log().Warning("menu", "no cross-promotion check in this scene; the button opens the list");
  // The scene loads only when the check exists and answers true; a missing check and a false
  // answer both send the link message.
  if (MoreGamesDue && MoreGamesDue()) {
    engine().LoadScene(eSCENE_MOREGAMES);
  } else {
    Send(MSG_GQUENLARLINK);
  }
}

void MainButtons::GoogleSlideBt() { platform::SetShown(googleObject, true); }

void MainButtons::OptionSlideBt() { platform::SetShown(optionObject, true); }

void MainButtons::GooSignBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_GOOGLELOGIN);
}

void MainButtons::AchievementViewBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_ACHIEVEMENT_VIEW);
}

void MainButtons::LeaderBoardViewBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_LEADERBOARD_VIEW);
}

void MainButtons::RewardADShow() {
  SoundManager::Play(engine(), sounds::kClick);
  if (auto* button = Part<platform::Button>(RewardAdBt)) button->SetInteractable(false);
  // The flag is cleared along with the button, so Awake on a later visit keeps the button off
  // until the flag is set again.
  CurrentSession(engine()).rewardAdLoaded = false;
  Send(MSG_REWARDAD_SHOW);
}

void MainButtons::GDPRBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (GdprPopup != nullptr) {
    GdprPopup->SetActive(true);
  } else {
    ShowNextVersionNote(TextKey::ConsentTitle);
  }
}

void MainButtons::CloseAppBt() {
  SoundManager::Play(engine(), sounds::kClick);
  // These two messages are the reverse of the pair Awake sends, and ExitNoBt sends Awake's pair
  // again when the player stays.
  Send(MSG_HIDEBANDAD);
  Send(MSG_SHOWMIDAD);
  platform::SetShown(ExitObject, true);
}

void MainButtons::ExitYesBt() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().Quit();
}

void MainButtons::ExitNoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HIDEMIDAD);
  Send(MSG_SHOWBANDAD);
  platform::SetShown(ExitObject, false);
}

void MainButtons::SetRewardObject(bool isSuccess, int value) {
  // The answer is dropped quietly if the reward object or its RewardPopup is not there.
  if (auto* popup = Part<RewardPopup>(_RewardObject)) popup->Show(isSuccess, value);
}

}  // namespace game
