// The main menu's options and sign-in panels at the right edge, and the
// classic popups with the menu button that opens them.

#include <array>
#include <string>

#include "data/h_data_manager.h"
#include "menus/google_slide_bt.h"
#include "menus/language_choice.h"
#include "menus/main_buttons.h"
#include "menus/option_slide_bt.h"
#include "mode_select/classic_popup.h"
#include "platform/theme.h"
#include "scenes/classic_popups.h"
#include "scenes/main_menu_parts.h"
#include "scenes/play_launcher.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr Vec2 kCentre{0.5f};
constexpr float kPanelWidth = 460.0f;
constexpr float kPanelButton = 380.0f;

// The holder (shown and hidden, carries the slide) and the picture that
// slides, waiting just past the right edge.
platform::GameObject* SidePanel(platform::Engine& engine, platform::GameObject* canvas, const std::string& name,
                                TextKey title, platform::GameObject*& picture) {
  platform::GameObject* holder = ui::Fill(engine, name, canvas);
  picture =
      ui::Node(engine, name + "Slide", holder, Place{{1.0f, 0.5f}, {0.0f, 0.0f}, {kPanelWidth, 0.0f}, {0.0f, 0.5f}});
  auto* rect = picture->GetComponent<platform::RectTransform>();
  rect->anchorMin = Vec2{1.0f, 0.0f};
  rect->anchorMax = Vec2{1.0f, 1.0f};
  ui::AddImage(picture, theme::sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", picture, Place{{0.5f, 1.0f}, {0.0f, -70.0f}, {300.0f, 64.0f}, {0.5f, 1.0f}}),
               title, theme::kHeadingSize, theme::kPanelText, true);
  return holder;
}

// The Korean (1) and Japanese (2) sets of a button's words; the first set is
// English, or the player's language when a panel writes the words itself.
PerLanguage PictureSets(TextKey key, int firstSetLanguage = kEnglish) {
  const int first = PictureSet(firstSetLanguage) == 0 ? firstSetLanguage : kEnglish;
  return PerLanguage{std::string(Text(key, first)), std::string(Text(key, 1)), std::string(Text(key, 2))};
}

Place PanelRow(float y, float x = 0.0f, float width = kPanelButton) {
  return Place{{0.5f, 1.0f}, {x, y}, {width, 0.0f}};
}

platform::GameObject* Bt(platform::Engine& engine, platform::GameObject* parent, const std::string& name, float y,
                         TextKey text, std::function<void()> click) {
  return ui::Button(engine, parent, name, PanelRow(y), text, false, std::move(click))->gameObject();
}

void CloseButton(platform::Engine& engine, platform::GameObject* picture, SlidePanel& panel) {
  ui::IconButton(engine, "CloseBt", picture, Place{{0.0f, 1.0f}, {70.0f, -70.0f}}, "icon/close")->AddOnClick([&panel] {
    panel.Close();
  });
}

// Over the options panel: the sixteen languages, each under its own name, in two columns.
void BuildLanguageChoice(platform::Engine& engine, platform::GameObject* canvas, platform::GameObject* picture,
                         MainButtons& m) {
  platform::GameObject* popup = ui::Veil(engine, canvas, "LanguagePopup");
  auto* choice = popup->AddComponent<LanguageChoice>();
  choice->popup = popup;
  m._languageChoice = choice;
  constexpr float kRow = 100.0f;
  constexpr int kRows = (kLanguageCount + 1) / 2;
  platform::GameObject* panel =
      ui::TitledPanel(engine, popup, "LanguagePanel", TextKey::LanguageTitle, {640.0f, 240.0f + kRows * kRow});
  for (int code = 0; code < kLanguageCount; ++code) {
    const float x = code % 2 == 0 ? -150.0f : 150.0f;
    const int row = code / 2;
    const float y = -150.0f - static_cast<float>(row) * kRow;
    choice->languageBts[static_cast<std::size_t>(code)] =
        ui::Button(engine, panel, "LanguageBt" + std::to_string(code), Place{{0.5f, 1.0f}, {x, y}, {280.0f, 0.0f}},
                   std::string(LanguageNameOf(code)), false, [choice, code] { choice->Choose(code); })
            ->gameObject();
  }
  ui::Button(engine, panel, "CloseBt", Place{{0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 0.0f}}, TextKey::Close, true,
             [choice] { choice->Close(); });
  ui::Button(engine, picture, "LanguageBt", PanelRow(-1050.0f), TextKey::Language, false, [choice] { choice->Open(); });
}

void BuildOptions(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  platform::GameObject* picture = nullptr;
  m.optionObject = SidePanel(engine, canvas, "OptionObject", TextKey::Options, picture);
  auto* options = m.optionObject->AddComponent<OptionSlideBt>();
  options->optionSlide = picture;
  CloseButton(engine, picture, *options);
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
      Bt(engine, picture, "RewardBt", -330.0f, TextKey::FreeGold, [options] { options->RewardBt(); });
  platform::GameObject* review = Bt(engine, picture, "ReviewBt", -450.0f, TextKey::RateTheGame, [&m] { m.ReviewBt(); });
  platform::GameObject* share = Bt(engine, picture, "ShareBt", -570.0f, TextKey::Share, [&m] { m.ShareBt(); });
  platform::GameObject* help = Bt(engine, picture, "HelpBt", -690.0f, TextKey::Help, [&m] { m.HelpBt(); });
  options->youtubeBt = Bt(engine, picture, "youtubeBt", -810.0f, TextKey::YouTube, [&m] { m.YoutubeBt(); });
  options->faceBookBt = Bt(engine, picture, "faceBookBt", -810.0f, TextKey::Facebook, [&m] { m.FaceBookBt(); });
  options->faceBookBt->SetActive(false);
  options->GdprBt = Bt(engine, picture, "GdprBt", -930.0f, TextKey::Privacy, [&m] { m.GDPRBt(); });
  // The Korean and Japanese picture sets; the labels then show every language.
  options->buttonPictures = {{reward, PictureSets(TextKey::FreeGold)},
                             {review, PictureSets(TextKey::RateTheGame)},
                             {share, PictureSets(TextKey::Share)},
                             {help, PictureSets(TextKey::Help)},
                             {options->youtubeBt, PictureSets(TextKey::YouTube)},
                             {options->faceBookBt, PictureSets(TextKey::Facebook)}};
  BuildLanguageChoice(engine, canvas, picture, m);
  m.optionObject->SetActive(false);
}

void BuildSignIn(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  platform::GameObject* picture = nullptr;
  m.googleObject = SidePanel(engine, canvas, "GoogleObject", TextKey::MenuAccount, picture);
  auto* panel = m.googleObject->AddComponent<GoogleSlideBt>();
  panel->googleSlide = picture;
  CloseButton(engine, picture, *panel);
  // The sign button's words change with the sign-in, so its panel writes them, not a text component.
  panel->googleSignBt =
      ui::Button(engine, picture, "googleSignBt", PanelRow(-200.0f), "", false, [&m] { m.GooSignBt(); })->gameObject();
  const int language = hDataManager::getInstance(engine).iLanguageCode;
  panel->_signInBtSprite = PictureSets(TextKey::SignIn, language);
  panel->_signOutBtSprite = PictureSets(TextKey::SignOut, language);
  platform::GameObject* note =
      ui::Node(engine, "SignNote", picture, Place{{0.5f, 1.0f}, {0.0f, -270.0f}, {kPanelButton, 260.0f}, {0.5f, 1.0f}});
  panel->signNote = ui::AddLabel(note, "", theme::kSmallSize, theme::kSecondaryText);
  panel->signNote->alignment = platform::TextAnchor::UpperLeft;
  panel->signNote->shrinkToFit = true;
  Bt(engine, picture, "AchieveBt", -620.0f, TextKey::Achievements, [&m] { m.AchievementViewBt(); });
  Bt(engine, picture, "LeaderBt", -740.0f, TextKey::Leaderboards, [&m] { m.LeaderBoardViewBt(); });
  Bt(engine, picture, "MultiPlayBt", -860.0f, TextKey::Versus, [&m] { m.MultiLoadScene(); });
  m.googleObject->SetActive(false);
}

}  // namespace

void BuildMenuPanels(platform::Engine& engine, platform::GameObject* canvas, MainButtons& buttons) {
  BuildOptions(engine, canvas, buttons);
  BuildSignIn(engine, canvas, buttons);
}

void BuildClassicChoosers(platform::Engine& engine, platform::GameObject* menu, platform::GameObject* popups,
                          MainButtons& buttons) {
  const ClassicPopups classic = BuildClassicPopups(engine, popups);
  buttons._otherSizePopup = classic.otherSizes->gameObject();
  buttons._threeSizePopup = classic.threeSize->gameObject();
  platform::Button* button =
      ui::TextButton(engine, "SimulationBt", menu, Place{kCentre, {0.0f, 110.0f}, {480.0f, 0.0f}}, TextKey::Classic,
                     ui::ButtonLook::Primary);
  auto* simulation = button->gameObject()->AddComponent<SimulationBt>();
  simulation->SimulationObj = classic.otherSizes;
  button->AddOnClick([simulation] { simulation->SimulationbtClick(); });
  buttons.SimulationClose = [simulation] { simulation->SimulationClose(); };
}

}  // namespace game
