// The main menu's options and sign-in panels at the right edge, and the
// classic popups with the menu button that opens them.

#include <array>
#include <string>

#include "menus/google_slide_bt.h"
#include "menus/language_choice.h"
#include "menus/main_buttons.h"
#include "menus/option_slide_bt.h"
#include "mode_select/classic_popup.h"
#include "platform/theme.h"
#include "scenes/classic_popups.h"
#include "scenes/main_menu_parts.h"
#include "scenes/options_panel.h"
#include "scenes/play_launcher.h"
#include "scenes/side_panel.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr Vec2 kCentre{0.5f};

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
  ui::Button(engine, picture, "LanguageBt", SidePanelRow(-1050.0f), TextKey::Language, false,
             [choice] { choice->Open(); });
}

void BuildOptions(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  OptionSlideBt* options = BuildOptionsPanel(engine, canvas,
                                             OptionLinks{.review = [&m] { m.ReviewBt(); },
                                                         .share = [&m] { m.ShareBt(); },
                                                         .help = [&m] { m.HelpBt(); },
                                                         .youtube = [&m] { m.YoutubeBt(); },
                                                         .facebook = [&m] { m.FaceBookBt(); },
                                                         .gdpr = [&m] { m.GDPRBt(); }});
  m.optionObject = options->gameObject();
  BuildLanguageChoice(engine, canvas, options->optionSlide, m);
}

void BuildSignIn(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  platform::GameObject* picture = nullptr;
  m.googleObject = SidePanel(engine, canvas, "GoogleObject", TextKey::MenuAccount, picture);
  auto* panel = m.googleObject->AddComponent<GoogleSlideBt>();
  panel->googleSlide = picture;
  SidePanelCloseButton(engine, picture, *panel);
  // The sign button's words change with the sign-in, so its panel writes them, not a text component.
  panel->googleSignBt = ui::Button(engine, picture, "googleSignBt", SidePanelRow(-200.0f), "", false, [&m] {
                          m.GooSignBt();
                        })->gameObject();
  platform::GameObject* note = ui::Node(
      engine, "SignNote", picture, Place{{0.5f, 1.0f}, {0.0f, -270.0f}, {kSidePanelButtonWidth, 260.0f}, {0.5f, 1.0f}});
  panel->signNote = ui::AddLabel(note, "", theme::kSmallSize, theme::kSecondaryText);
  panel->signNote->alignment = platform::TextAnchor::UpperLeft;
  panel->signNote->shrinkToFit = true;
  SidePanelButton(engine, picture, "AchieveBt", -620.0f, TextKey::Achievements, [&m] { m.AchievementViewBt(); });
  SidePanelButton(engine, picture, "LeaderBt", -740.0f, TextKey::Leaderboards, [&m] { m.LeaderBoardViewBt(); });
  SidePanelButton(engine, picture, "MultiPlayBt", -860.0f, TextKey::Versus, [&m] { m.MultiLoadScene(); });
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
