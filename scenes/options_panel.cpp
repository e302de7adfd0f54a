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
  platform::GameObject* holder = SidePanel(engine, canvas, "OptionObject", "Options", picture);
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
      SidePanelButton(engine, picture, "RewardBt", -330.0f, "Free gold", [options] { options->RewardBt(); });
  platform::GameObject* review = SidePanelButton(engine, picture, "ReviewBt", -450.0f, "Rate the game", links.review);
  platform::GameObject* share = SidePanelButton(engine, picture, "ShareBt", -570.0f, "Share", links.share);
  platform::GameObject* help = SidePanelButton(engine, picture, "HelpBt", -690.0f, "Help", links.help);
  options->youtubeBt = SidePanelButton(engine, picture, "youtubeBt", -810.0f, "YouTube", links.youtube);
  options->faceBookBt = SidePanelButton(engine, picture, "faceBookBt", -810.0f, "Facebook", links.facebook);
  options->faceBookBt->SetActive(false);
  const std::pair<platform::GameObject*, int> links_[] = {{review, MSG_REVIEW},
                                                          {share, MSG_SHARE_LINK},
                                                          {help, MSG_HELP_LINK},
                                                          {options->youtubeBt, MSG_YOUTUBE_LINK},
                                                          {options->faceBookBt, MSG_FACEBOOK_LINK}};
  for (const auto& [button, kind] : links_) AddLinkButton(button, kind);
  options->GdprBt = SidePanelButton(engine, picture, "GdprBt", -930.0f, "Privacy", links.gdpr);
  options->GdprBt->SetActive(GdprManager::Instance(engine).isGDPROptionBtnOn);
  // The texts issue gives the Korean and Japanese sets; until then every set is English.
  const auto english = [](const char* text) { return PerLanguage{text, text, text}; };
  options->buttonPictures = {{reward, english("Free gold")},
                             {review, english("Rate the game")},
                             {share, english("Share")},
                             {help, english("Help")},
                             {options->youtubeBt, english("YouTube")},
                             {options->faceBookBt, english("Facebook")}};
  holder->SetActive(false);
  return options;
}

}  // namespace game
