/*
 * Assembles the options panel from the top down: sound and fullscreen switches, then rows for
 * rewards, links, help, privacy and language. OptionSlideBt sits on the holder and keeps the
 * buttons it may have to change later, while picture is the sliding part that the rows hang from.
 * Link and service buttons are made without a click and get it afterwards from AddLinkButton and
 * AddServiceButton. The language list is built after the panel, on the canvas and not inside it,
 * with only its opening button among the rows.
 */
#include "scenes/options_panel.h"

#include <string>
#include <utility>

#include "bridge/native_protocol.h"
#include "consent/gdpr_manager.h"
#include "platform/theme.h"
#include "scenes/about_popup.h"
#include "scenes/side_panel.h"
#include "scenes/ui_builder.h"
#include "sound/sound_manager.h"
#include "ui/language_choice.h"
#include "ui/link_button.h"
#include "ui/option_slide_bt.h"
#include "ui/service_button.h"
#include "ui/sound_toggles.h"
#include "ui/switches.h"

namespace game {
namespace {

using ui::Place;
namespace theme = platform::theme;

// Over the options panel: the sixteen languages, each under its own name, in two columns.
void BuildLanguageChoice(platform::Engine& engine, platform::GameObject* canvas, platform::GameObject* picture) {
  platform::GameObject* popup = ui::Veil(engine, canvas, "LanguagePopup");
  auto* choice = popup->AddComponent<LanguageChoice>();
  choice->popup = popup;
  ui::AddPopup(popup, [choice] { choice->Close(); });
  constexpr float kRow = 100.0f;
  // Rounds up so that an odd count still gets a row for its last language: 16 make 8 rows and a
  // panel 1040 high, 17 would make 9.
  constexpr int kRows = (kLanguageCount + 1) / 2;
  platform::GameObject* panel =
      ui::TitledPanel(engine, popup, "LanguagePanel", TextKey::LanguageTitle, {640.0f, 240.0f + kRows * kRow});
  for (int code = 0; code < kLanguageCount; ++code) {
    // Even codes go left and odd ones right. Code 5 lands in the right column of row 2 at y -350;
    // code 15 ends the list at -850.
    const float x = code % 2 == 0 ? -150.0f : 150.0f;
    const int row = code / 2;
    const float y = -150.0f - static_cast<float>(row) * kRow;
    // The index is the language code itself, so languageBts must have room for kLanguageCount
    // entries. The click captures code by value because the loop variable is gone by then.
    choice->languageBts[static_cast<std::size_t>(code)] =
        ui::Button(engine, panel, "LanguageBt" + std::to_string(code), Place{{0.5f, 1.0f}, {x, y}, {280.0f, 0.0f}},
                   std::string(LanguageNameOf(code)), false, [choice, code] { choice->Choose(code); })
            ->gameObject();
  }
  ui::Button(engine, panel, "CloseBt", Place{{0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 0.0f}}, TextKey::Close, true,
             [choice] { choice->Close(); });
  // Hangs from the options panel, since it is what opens the popup; -1050 is the row after privacy
  // at -930.
  ui::Button(engine, picture, "LanguageBt", SidePanelRow(-1050.0f), TextKey::Language, false,
             [choice] { choice->Open(); });
}

}  // namespace

OptionSlideBt* BuildOptionsPanel(platform::Engine& engine, platform::GameObject* canvas, std::function<void()> gdpr,
                                 std::function<void()> openHelp) {
  platform::GameObject* picture = nullptr;
  platform::GameObject* holder = SidePanel(engine, canvas, "OptionObject", TextKey::Options, picture);
  auto* options = holder->AddComponent<OptionSlideBt>();
  options->optionSlide = picture;
  ui::AddPopup(holder, [options] { options->Close(); });
  SidePanelCloseButton(engine, picture, *options);
  // The switches' row: music, sound effects, fullscreen (named under its icon).
  constexpr float kSwitchesY = -196.0f;
  constexpr float kSwitchSpacing = 140.0f;
  // Columns count from the middle, so -1, 0 and 1 give x -140, 0 and 140.
  const auto switchAt = [&](const char* name, float column, const char* icon) {
    return ui::IconButton(engine, name, picture, Place{{0.5f, 1.0f}, {column * kSwitchSpacing, kSwitchesY}}, icon);
  };
  AddSoundToggles(holder, switchAt("BGMBt", -1.0f, "icon/music_on"), switchAt("EffectBt", 0.0f, "icon/sound_on"),
                  sounds::kMenuMusic);
  platform::Button* fullscreen = switchAt("FullscreenBt", 1.0f, "icon/fullscreen_off");
  AddFullscreenSwitch(holder, fullscreen);
  // As a child of the button the caption moves with it; it hangs by its top edge from the button's
  // bottom edge, raised by 6.
  ui::AddLabel(ui::Node(engine, "FullscreenCaption", fullscreen->gameObject(),
                        Place{{0.5f, 0.0f}, {0.0f, 6.0f}, {150.0f, 34.0f}, {0.5f, 1.0f}}),
               TextKey::Fullscreen, theme::kSmallSize, theme::kSecondaryText);

  // Its service buttons stay in their rows without their service: disabled, a tap says why.
  platform::GameObject* reward = SidePanelButton(engine, picture, "RewardBt", -330.0f, TextKey::FreeGold, {});
  AddServiceButton(reward, NativeService::Rewards, WhenAbsent::Explain, [options] { options->RewardBt(); });
  platform::GameObject* review = SidePanelButton(engine, picture, "ReviewBt", -450.0f, TextKey::RateTheGame, {});
  platform::GameObject* share = SidePanelButton(engine, picture, "ShareBt", -570.0f, TextKey::Share, {});
  platform::GameObject* help = SidePanelButton(engine, picture, "HelpBt", -690.0f, TextKey::Help, std::move(openHelp));
  // This button and the next share the row at -810, so the second is switched off to begin with
  // and both are stored for OptionSlideBt to choose between.
  options->youtubeBt = SidePanelButton(engine, picture, "youtubeBt", -810.0f, TextKey::YouTube, {});
  options->faceBookBt = SidePanelButton(engine, picture, "faceBookBt", -810.0f, TextKey::Facebook, {});
  options->faceBookBt->SetActive(false);
  const std::pair<platform::GameObject*, int> linkKinds[] = {{review, MSG_REVIEW},
                                                             {share, MSG_SHARE_LINK},
                                                             {options->youtubeBt, MSG_YOUTUBE_LINK},
                                                             {options->faceBookBt, MSG_FACEBOOK_LINK}};
  for (const auto& [button, kind] : linkKinds) AddLinkButton(button, kind, WhenAbsent::Explain);
  options->GdprBt = SidePanelButton(engine, picture, "GdprBt", -930.0f, TextKey::Privacy, std::move(gdpr));
  // Read once while building: a later change of the flag shows only if GdprBt is switched as well.
  options->GdprBt->SetActive(GdprManager::Instance(engine).isGDPROptionBtnOn);
  // The Korean and Japanese picture sets; the labels then show every language.
  options->buttonPictures = {{reward, PictureSets(TextKey::FreeGold)},
                             {review, PictureSets(TextKey::RateTheGame)},
                             {share, PictureSets(TextKey::Share)},
                             {help, PictureSets(TextKey::Help)},
                             {options->youtubeBt, PictureSets(TextKey::YouTube)},
                             {options->faceBookBt, PictureSets(TextKey::Facebook)}};
  // Hiding the holder takes its rows with it. The language popup hangs from the canvas, so it is
  // not tied to the panel being shown.
  holder->SetActive(false);
  BuildLanguageChoice(engine, canvas, picture);
  BuildAboutPopup(engine, canvas, picture);
  return options;
}

}  // namespace game
