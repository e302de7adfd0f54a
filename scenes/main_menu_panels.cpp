// The main menu's options and sign-in panels at the right edge, and the
// classic popups with the menu button that opens them.

#include <array>
#include <string>
#include <utility>

#include "menus/google_slide_bt.h"
#include "menus/main_buttons.h"
#include "mode_select/classic_popup.h"
#include "platform/theme.h"
#include "scenes/classic_popups.h"
#include "scenes/main_menu_parts.h"
#include "scenes/options_panel.h"
#include "scenes/play_launcher.h"
#include "scenes/side_panel.h"
#include "sound/sound_manager.h"
#include "ui/option_slide_bt.h"
#include "ui/service_button.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr Vec2 kCentre{0.5f};

void BuildOptions(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m, std::function<void()> help) {
  // The callback keeps a reference to m, so MainButtons has to live as long as the panel. The
  // holder object is stored, the one that is shown and hidden, not the OptionSlideBt on it.
  m.optionObject = BuildOptionsPanel(
                       engine, canvas, [&m] { m.GDPRBt(); }, std::move(help))
                       ->gameObject();
}

void BuildSignIn(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  platform::GameObject* picture = nullptr;
  // SidePanel hands back two objects: the holder, which is stored and switched on and off, and
  // through picture the sliding part that takes the rows. The close actions below need the
  // GoogleSlideBt, so it is added before them.
  m.googleObject = SidePanel(engine, canvas, "GoogleObject", TextKey::MenuAccount, picture);
  auto* panel = m.googleObject->AddComponent<GoogleSlideBt>();
  panel->googleSlide = picture;
  ui::AddPopup(m.googleObject, [panel] { panel->Close(); });
  SidePanelCloseButton(engine, picture, *panel);
  // The sign button's words change with the sign-in, so its panel writes them, not a text component.
  panel->googleSignBt = ui::Button(engine, picture, "googleSignBt", SidePanelRow(-200.0f), "", false, {})->gameObject();
  // Without sign-in the rows below move up into the sign button's place.
  const bool signIn =
      AddServiceButton(panel->googleSignBt, NativeService::SignIn, WhenAbsent::Hide, [&m] { m.GooSignBt(); });
  // Without sign-in the note starts at -170 and is 200 high, ending at -370, and achievements move
  // from -620 to -460. With it the note runs from -270 to -530. The distance from the note's end
  // to the next row is 90 either way, so change these numbers together.
  const float up = signIn ? 0.0f : 160.0f;
  platform::GameObject* note = ui::Node(engine, "SignNote", picture,
                                        Place{{0.5f, 1.0f},
                                              {0.0f, signIn ? -270.0f : -170.0f},
                                              {kSidePanelButtonWidth, signIn ? 260.0f : 200.0f},
                                              {0.5f, 1.0f}});
  panel->signNote = ui::AddLabel(note, "", theme::kSmallSize, theme::kSecondaryText);
  panel->signNote->alignment = platform::TextAnchor::UpperLeft;
  // Keeps a long status text inside the note's fixed box.
  panel->signNote->shrinkToFit = true;
  // The click is left empty here because AddServiceButton brings the action. A row hidden for want
  // of its own service leaves a gap: only missing sign-in moves the others.
  AddServiceButton(SidePanelButton(engine, picture, "AchieveBt", -620.0f + up, TextKey::Achievements, {}),
                   NativeService::Achievements, WhenAbsent::Hide, [&m] { m.AchievementViewBt(); });
  AddServiceButton(SidePanelButton(engine, picture, "LeaderBt", -740.0f + up, TextKey::Leaderboards, {}),
                   NativeService::Leaderboards, WhenAbsent::Hide, [&m] { m.LeaderBoardViewBt(); });
  SidePanelButton(engine, picture, "MultiPlayBt", -860.0f + up, TextKey::Versus, [&m] { m.MultiLoadScene(); });
  m.googleObject->SetActive(false);
}

}  // namespace

void BuildMenuPanels(platform::Engine& engine, platform::GameObject* canvas, MainButtons& buttons,
                     std::function<void()> help) {
  BuildOptions(engine, canvas, buttons, std::move(help));
  BuildSignIn(engine, canvas, buttons);
}

void BuildClassicChoosers(platform::Engine& engine, platform::GameObject* menu, platform::GameObject* popups,
                          Shop& shop, MainButtons& buttons) {
  // Built first because the button below needs otherSizes. The struct itself is a local; what
  // lasts beyond this call are the pointers stored in buttons and simulation.
  const ClassicPopups classic = BuildClassicPopups(engine, popups, shop);
  buttons._threeSizePopup = classic.threeSize->gameObject();
  // Takes the row at 110 that BuildPlayButtons leaves free between its buttons at 230 and -10.
  platform::Button* button =
      ui::TextButton(engine, "SimulationBt", menu, Place{kCentre, {0.0f, 110.0f}, {480.0f, 0.0f}}, TextKey::Classic,
                     ui::ButtonLook::Primary);
  auto* simulation = button->gameObject()->AddComponent<SimulationBt>();
  simulation->SimulationObj = classic.otherSizes;
  button->AddOnClick([simulation] { simulation->SimulationbtClick(); });
  // The back key steps back with a click, as the menu's own close does.
  classic.otherSizes->gameObject()->GetComponent<platform::Popup>()->onBack = [simulation] {
    // Setting onBack relies on BuildClassicPopups having put a Popup on the object of otherSizes.
    simulation->SimulationClose();
  };
}

}  // namespace game
