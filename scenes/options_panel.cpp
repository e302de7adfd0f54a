#include "scenes/options_panel.h"

#include <utility>

#include "bridge/link_button.h"
#include "bridge/native_protocol.h"
#include "consent/gdpr_manager.h"
#include "menus/option_slide_bt.h"
#include "scenes/side_panel.h"
#include "scenes/ui_builder.h"

namespace game {

OptionSlideBt* BuildOptionsPanel(platform::Engine& engine, platform::GameObject* canvas, const OptionLinks& links) {
  using ui::Place;
  platform::GameObject* picture = nullptr;
  platform::GameObject* holder = SidePanel(engine, canvas, "OptionObject", TextKey::Options, picture);
  auto* options = holder->AddComponent<OptionSlideBt>();
  options->optionSlide = picture;
  SidePanelCloseButton(engine, picture, *options);
  options->_BGMBt =
      ui::IconButton(engine, "BGMBt", picture, Place{{0.5f, 1.0f}, {-80.0f, -200.0f}}, "icon/music_on")->gameObject();
  options->_BGMBt->GetComponent<platform::Button>()->AddOnClick([options] { options->BGMBt(); });
  options->_EffectBt =
      ui::IconButton(engine, "EffectBt", picture, Place{{0.5f, 1.0f}, {80.0f, -200.0f}}, "icon/sound_on")->gameObject();
  options->_EffectBt->GetComponent<platform::Button>()->AddOnClick([options] { options->EffectBt(); });
  options->onBgmSprite.fill("icon/music_on");
  options->offBgmSprite.fill("icon/music_off");
  options->onEffectSprite.fill("icon/sound_on");
  options->offEffectSprite.fill("icon/sound_off");

  platform::GameObject* reward =
      SidePanelButton(engine, picture, "RewardBt", -330.0f, TextKey::FreeGold, [options] { options->RewardBt(); });
  platform::GameObject* review =
      SidePanelButton(engine, picture, "ReviewBt", -450.0f, TextKey::RateTheGame, links.review);
  platform::GameObject* share = SidePanelButton(engine, picture, "ShareBt", -570.0f, TextKey::Share, links.share);
  platform::GameObject* help = SidePanelButton(engine, picture, "HelpBt", -690.0f, TextKey::Help, links.help);
  options->youtubeBt = SidePanelButton(engine, picture, "youtubeBt", -810.0f, TextKey::YouTube, links.youtube);
  options->faceBookBt = SidePanelButton(engine, picture, "faceBookBt", -810.0f, TextKey::Facebook, links.facebook);
  options->faceBookBt->SetActive(false);
  const std::pair<platform::GameObject*, int> linkKinds[] = {{review, MSG_REVIEW},
                                                             {share, MSG_SHARE_LINK},
                                                             {help, MSG_HELP_LINK},
                                                             {options->youtubeBt, MSG_YOUTUBE_LINK},
                                                             {options->faceBookBt, MSG_FACEBOOK_LINK}};
  for (const auto& [button, kind] : linkKinds) AddLinkButton(button, kind);
  options->GdprBt = SidePanelButton(engine, picture, "GdprBt", -930.0f, TextKey::Privacy, links.gdpr);
  options->GdprBt->SetActive(GdprManager::Instance(engine).isGDPROptionBtnOn);
  // The Korean and Japanese picture sets; the labels then show every language.
  options->buttonPictures = {{reward, PictureSets(TextKey::FreeGold)},
                             {review, PictureSets(TextKey::RateTheGame)},
                             {share, PictureSets(TextKey::Share)},
                             {help, PictureSets(TextKey::Help)},
                             {options->youtubeBt, PictureSets(TextKey::YouTube)},
                             {options->faceBookBt, PictureSets(TextKey::Facebook)}};
  holder->SetActive(false);
  return options;
}

}  // namespace game
