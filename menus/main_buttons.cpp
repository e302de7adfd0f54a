#include "menus/main_buttons.h"

#include <array>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "menus/google_slide_bt.h"
#include "menus/language_choice.h"
#include "menus/menu_note.h"
#include "menus/option_slide_bt.h"
#include "menus/records_view.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "promo/more_manager.h"
#include "shell/sound_manager.h"
#include "shop/every_day_popup.h"
#include "shop/review_popup.h"
#include "shop/reward_popup.h"
#include "shop/service_notice.h"
#include "text/texts.h"

namespace game {
namespace {

bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

void Hide(platform::GameObject* object) {
  if (object != nullptr) object->SetActive(false);
}

template <typename T>
T* Part(platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void CloseOr(const std::function<void()>& close, platform::GameObject* object) {
  if (close) {
    close();
  } else {
    Hide(object);
  }
}

struct BackStep {
  bool (*open)(const MainButtons&);
  void (*close)(MainButtons&);
};

// In the back key's order: only the first open one closes.
const std::array<BackStep, 15> kBackSteps{{
    {[](const MainButtons& m) { return m._serviceNotice != nullptr && Shown(m._serviceNotice->popup); },
     [](MainButtons& m) { m._serviceNotice->CloseBt(); }},
    {[](const MainButtons& m) { return m._languageChoice != nullptr && m._languageChoice->shown(); },
     [](MainButtons& m) { m._languageChoice->Close(); }},
    {[](const MainButtons& m) { return Shown(m._nextVersionNote); },
     [](MainButtons& m) { Part<MenuNote>(m._nextVersionNote)->Close(); }},
    {[](const MainButtons& m) { return m._recordsView != nullptr && Shown(m._recordsView->_recordsPopup); },
     [](MainButtons& m) { m._recordsView->Close(); }},
    {[](const MainButtons& m) { return Shown(m.ExitObject); }, [](MainButtons& m) { m.ExitNoBt(); }},
    {[](const MainButtons& m) { return Shown(m._ReviewPopup); },
     [](MainButtons& m) {
       if (auto* review = Part<ReviewPopup>(m._ReviewPopup)) review->ReviewNoBt();
     }},
    // Its one button collects the reward; the back key does what it does.
    {[](const MainButtons& m) { return Shown(m._everyDayPopup); },
     [](MainButtons& m) { Part<EveryDayPopup>(m._everyDayPopup)->OKBt(); }},
    {[](const MainButtons& m) { return Shown(m._multiMatchingObject) && Shown(m._multiCancelBt); },
     [](MainButtons& m) { CloseOr(m.MultiCancelBt, m._multiMatchingObject); }},
    {[](const MainButtons& m) { return Shown(m._shopObject); },
     [](MainButtons& m) { CloseOr(m.ShopClose, m._shopObject); }},
    {[](const MainButtons& m) { return Shown(m._threeSizePopup); }, [](MainButtons& m) { m.ThreeSizeBtClose(); }},
    {[](const MainButtons& m) { return Shown(m._otherSizePopup); },
     [](MainButtons& m) { CloseOr(m.SimulationClose, m._otherSizePopup); }},
    {[](const MainButtons& m) { return Shown(m._RewardObject); },
     [](MainButtons& m) { Part<RewardPopup>(m._RewardObject)->Close(); }},
    {[](const MainButtons& m) { return Shown(m.optionObject); },
     [](MainButtons& m) { Part<game::OptionSlideBt>(m.optionObject)->Close(); }},
    {[](const MainButtons& m) { return Shown(m.googleObject); },
     [](MainButtons& m) { Part<game::GoogleSlideBt>(m.googleObject)->Close(); }},
    {[](const MainButtons&) { return true; }, [](MainButtons& m) { m.CloseAppBt(); }},
}};

}  // namespace

void MainButtons::Send(int kind, int num1, int num2) {
  hNetworkMessage::getInstance(engine()).JniMessage(kind, num1, num2);
}

void MainButtons::Awake() {
  hNetworkMessage::getInstance(engine()).isOppLeft = false;
  CurrentGame(engine()).style = eGameStyle_Stage;
  Send(MSG_HIDEMIDAD);
  Send(MSG_SHOWBANDAD);
  Session& session = CurrentSession(engine());
  if (!session.rewardAdLoaded) {
    if (auto* button = Part<platform::Button>(RewardAdBt)) button->SetInteractable(false);
  }
  if (session.mainReviewDue && _ReviewPopup != nullptr) {
    platform::SetShown(_ReviewPopup, true);
    session.mainReviewDue = false;
  }
  SoundManager::PlayMusic(engine(), sounds::kMenuMusic);
}

void MainButtons::Start() {
  CurrentGame(engine()).elapsed = ClassicTime{};
  Session& session = CurrentSession(engine());
  const bool youtube = session.youtubeNext;
  platform::SetShown(youtubeBt, youtube);
  platform::SetShown(facebookBt, !youtube);
  session.youtubeNext = !youtube;
  if (auto* daily = Part<EveryDayPopup>(_everyDayPopup)) daily->ShowIfDue();
}

void MainButtons::Update() {
  if (engine().input().GetKeyUp(platform::Key::Escape)) HandleBackKey();
}

void MainButtons::HandleBackKey() {
  if (Shown(GdprPopup)) return;
  for (const BackStep& step : kBackSteps) {
    if (step.open(*this)) {
      step.close(*this);
      return;
    }
  }
}

void MainButtons::ShowNextVersionNote(TextKey what) {
  const int language = CurrentSession(engine()).languageCode;
  if (auto* note = Part<MenuNote>(_nextVersionNote)) {
    note->Show(std::string(Text(what, language)) + ": " + std::string(Text(TextKey::MenuNextVersion, language)));
  }
}

void MainButtons::ThreeSizeBtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  platform::SetShown(_threeSizePopup, true);
}

void MainButtons::ThreeSizeBtClose() { platform::SetShown(_threeSizePopup, false); }

void MainButtons::StageSelectBt() {
  SoundManager::Play(engine(), sounds::kClick);
  engine().LoadScene(eSCENE_STAGESELECT);
}

void MainButtons::MultiLoadScene() {
  SoundManager::Play(engine(), sounds::kClick);
  if (StartMatchmaking) return StartMatchmaking();
  engine().log().Warning("menu", "no matchmaking in this scene; the versus button shows a note");
  ShowNextVersionNote(TextKey::Versus);
}

void MainButtons::MoreGameCall() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_HIDEMIDAD);
  if (MoreManager::Instance(engine()).isMoreViewOk()) {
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
  CurrentSession(engine()).rewardAdLoaded = false;
  Send(MSG_REWARDAD_SHOW);
}

void MainButtons::RewardBt() {
  SoundManager::Play(engine(), sounds::kClick);
  Send(MSG_REWARD);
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
  if (auto* popup = Part<RewardPopup>(_RewardObject)) popup->Show(isSuccess, value);
}

}  // namespace game
