// The main menu: title and star total, the ways into play, the bottom row of
// panels and links, and the exit question, review prompt and notes over it.

#include "bridge/native_protocol.h"
#include "consent/gdpr_popup.h"
#include "data/game_kinds.h"
#include "menus/every_day_popup.h"
#include "menus/main_buttons.h"
#include "menus/menu_note.h"
#include "menus/records_view.h"
#include "menus/star_text.h"
#include "platform/theme.h"
#include "promo/more_manager.h"
#include "scenes/consent_scenes.h"
#include "scenes/dialog_popups.h"
#include "scenes/game_scenes.h"
#include "scenes/help_pages.h"
#include "scenes/main_menu_parts.h"
#include "scenes/moregames_scene.h"
#include "scenes/reward_popups.h"
#include "scenes/shop_popup.h"
#include "scenes/versus_wait.h"
#include "shop/shop.h"
#include "ui/link_button.h"
#include "ui/review_popup.h"
#include "ui/reward_popup.h"
#include "ui/service_button.h"
#include "versus/multi_waiting_object.h"

namespace game {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

namespace {

constexpr Vec2 kCentre{0.5f};
constexpr float kWide = 480.0f;

// Offsets count from the canvas centre with y upwards, so the menu's rows step down by 120: 230,
// 110, -10, -130 and -250.
Place Row(float y, float x = 0.0f, float width = kWide) { return Place{kCentre, {x, y}, {width, 0.0f}}; }

void BuildTitle(platform::Engine& engine, platform::GameObject* canvas) {
  ui::AddLabel(ui::Node(engine, "Title", canvas, Place{{0.5f, 1.0f}, {0.0f, -130.0f}, {640.0f, 110.0f}, {0.5f, 1.0f}}),
               TextKey::GameTitle, theme::kTitleSize * 1.25f, theme::kGold, true);
  platform::GameObject* stars =
      ui::Node(engine, "Stars", canvas, Place{{0.5f, 1.0f}, {0.0f, -270.0f}, {260.0f, 72.0f}});
  ui::AddImage(ui::Node(engine, "StarImg", stars, Place{{0.0f, 0.5f}, {36.0f, 0.0f}, {64.0f, 64.0f}}),
               theme::sprites::kStar, platform::Vec4{1.0f});
  platform::GameObject* count =
      ui::Node(engine, "StarText", stars, Place{{0.0f, 0.5f}, {160.0f, 0.0f}, {180.0f, 64.0f}});
  auto* label = ui::AddLabel(count, "0", theme::kHudNumberSize, theme::kCounterText, true);
  // Digits of equal width keep the number from shifting sideways as the total changes.
  label->tabularDigits = true;
  auto* star = count->AddComponent<StarText>();
  star->text = label;
}

void BuildPlayButtons(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  using ui::Button;
  // The clicks keep a reference to m, which holds because MainButtons sits on the same canvas as
  // the buttons.
  Button(engine, canvas, "StageBt", Row(230.0f), TextKey::Stages, true, [&m] { m.StageSelectBt(); });
  // The classic button is the classic chooser's (BuildClassicChoosers).
  Button(engine, canvas, "ThreeSizeBt", Row(-10.0f), TextKey::MenuThreeSizeMissions, false,
         [&m] { m.ThreeSizeBtClick(); });
  Button(engine, canvas, "MultiBt", Row(-130.0f), TextKey::Versus, false, [&m] { m.MultiLoadScene(); });
  // Its click is the shop's (BuildShop). Without adverts it has the row to itself.
  const bool adverts = HasService(engine, NativeService::Adverts);
  // The two halves fill the 480 of a full row: the shop spans -240 to -8 and free gold 8 to 240,
  // with 16 between. Keep the name ShopBt, because BuildShop finds the button by it.
  ui::TextButton(engine, "ShopBt", canvas, adverts ? Row(-250.0f, -124.0f, 232.0f) : Row(-250.0f), TextKey::Shop);
  // Built even without adverts, so RewardAdBt has an object in either case; AddServiceButton hides
  // it when the service is absent.
  m.RewardAdBt =
      Button(engine, canvas, "RewardAdBt", Row(-250.0f, 124.0f, 232.0f), TextKey::FreeGold, false, {})->gameObject();
  AddServiceButton(m.RewardAdBt, NativeService::Adverts, WhenAbsent::Hide, [&m] { m.RewardADShow(); });
}

void BuildBottomRow(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  using ui::Button;
  // More games shows only with a catalogue to show (the desktop has none unless its address is set);
  // the buttons shown stay centred.
  const bool moreGames = MoreManager::Instance(engine).configured();
  // Slots are 230 apart and 216 wide. With three buttons the centres are -230, 0 and 230; with two
  // they are -115 and 115, and the third, still built but switched off, lands at 345.
  const float first = moreGames ? -230.0f : -115.0f;
  const auto bottom = [first](int slot) {
    return Place{{0.5f, 0.0f}, {first + 230.0f * static_cast<float>(slot), 110.0f}, {216.0f, 0.0f}};
  };
  Button(engine, canvas, "OptionBt", bottom(0), TextKey::Options, false, [&m] { m.OptionSlideBt(); });
  Button(engine, canvas, "GoogleBt", bottom(1), TextKey::MenuAccount, false, [&m] { m.GoogleSlideBt(); });
  Button(engine, canvas, "MoreGameBt", bottom(2), TextKey::MenuMoreGames, false, [&m] { m.MoreGameCall(); })
      ->gameObject()
      ->SetActive(moreGames);
  const Place social{{0.5f, 0.0f}, {0.0f, 230.0f}, {300.0f, 0.0f}};
  m.youtubeBt = Button(engine, canvas, "youtubeBt", social, TextKey::YouTube, false, {})->gameObject();
  m.facebookBt = Button(engine, canvas, "facebookBt", social, TextKey::Facebook, false, {})->gameObject();
  // One of the two shows at a time (MainButtons::Start), and only one that can open.
  AddLinkButton(m.youtubeBt, MSG_YOUTUBE_LINK, WhenAbsent::Hide);
  AddLinkButton(m.facebookBt, MSG_FACEBOOK_LINK, WhenAbsent::Hide);
}

// A note with its message and an OK button, over a veil.
platform::GameObject* Note(platform::Engine& engine, platform::GameObject* canvas, const std::string& name) {
  // The body is passed without a text key and its label handed to MenuNote, so the words can be
  // chosen later.
  const Dialog dialog = BuildMessage(engine, canvas, name, {TextKey::GameTitle, std::nullopt, TextKey::Ok});
  auto* note = dialog.root->AddComponent<MenuNote>();
  note->message = dialog.body;
  const auto close = [note] { note->Close(); };
  // The same close serves both answers, so however the note is dismissed it goes through
  // MenuNote::Close.
  Answer(dialog, close, close);
  return dialog.root;
}

void BuildExitQuestion(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  m.ExitObject =
      QuestionPopup(
          engine, canvas, "ExitObject", {TextKey::GameTitle, TextKey::AppExit, TextKey::MenuQuit, TextKey::MenuStay},
          [&m] { m.ExitYesBt(); }, [&m] { m.ExitNoBt(); }, {.height = 400.0f, .goldNo = true})
          .root;
}

// Only where the game can be rated.
void BuildReviewPrompt(platform::Engine& engine, platform::GameObject* canvas, MainButtons& m) {
  // Returning here leaves _ReviewPopup untouched, so its users must allow for there being no
  // prompt.
  if (!HasService(engine, NativeService::Rating)) return;
  // The answers are member functions of ReviewPopup, so the prompt handles them itself instead of
  // calling MainButtons as the exit question does.
  m._ReviewPopup =
      QuestionPopupOf<ReviewPopup>(engine, canvas, "ReviewPopup",
                                   {TextKey::RateTheGame, TextKey::Review, TextKey::RateIt, TextKey::NotNow},
                                   &ReviewPopup::ReviewYesBt, &ReviewPopup::ReviewNoBt, {.height = 400.0f})
          ->gameObject();
}

// One view of the player's records: a titled list over a veil.
RecordsView::View RecordsPopup(platform::Engine& engine, platform::GameObject* holder, RecordsView& view,
                               const std::string& name, TextKey title) {
  // A View only carries pointers and is returned by value; the objects hang under holder. The
  // callbacks capture view, the component, and not built, which is gone on return.
  RecordsView::View built;
  built.popup = ui::Veil(engine, holder, name);
  platform::GameObject* panel = ui::TitledPanel(engine, built.popup, name + "Panel", title, {640.0f, 1100.0f});
  platform::GameObject* list =
      ui::Node(engine, "List", panel, Place{{0.5f, 1.0f}, {0.0f, -120.0f}, {560.0f, 820.0f}, {0.5f, 1.0f}});
  // The whole list is one text in one label; shrinking lets a long one stay within the 560 by 820
  // box.
  built.list = ui::AddLabel(list, "", theme::kSmallSize, theme::kPanelText);
  built.list->alignment = platform::TextAnchor::UpperLeft;
  built.list->shrinkToFit = true;
  // This button and the popup's own close action call the same view.Close, which therefore has to
  // serve both the achievements and the leaderboards.
  platform::Button* close = ui::Button(engine, panel, "CloseBt", Place{{0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 0.0f}},
                                       TextKey::Close, true, [&view] { view.Close(); });
  ui::AddPopup(
      built.popup, [&view] { view.Close(); }, close);
  return built;
}

// The records screen's object stays shown so the native layer's answers find it; its two popups show the views.
void BuildRecords(platform::Engine& engine, platform::GameObject* canvas) {
  // The object's name is the contract with the native layer, which addresses its answers to it.
  platform::GameObject* holder = ui::Fill(engine, native_objects::kRecordsView, canvas);
  auto* view = holder->AddComponent<RecordsView>();
  view->achievements = RecordsPopup(engine, holder, *view, "AchievementsPopup", TextKey::Achievements);
  view->leaderboards = RecordsPopup(engine, holder, *view, "LeaderboardsPopup", TextKey::Leaderboards);
}

// Must run after BuildPlayButtons: the lookup by name expects the button to be on the canvas
// already. The shop is returned because the classic choosers open it too.
Shop& BuildShop(platform::Engine& engine, platform::GameObject* canvas, platform::GameObject* popups) {
  Shop* shop = BuildShopPopup(engine, popups);
  AddShopBt(canvas->Find("ShopBt")->GetComponent<platform::Button>(), *shop);
  return *shop;
}

void BuildMatchmaking(platform::Engine& engine, platform::GameObject* popups, MainButtons& m) {
  BuildMatchmakingPanel(engine, popups);
  // Engine is captured by reference and so must outlive the menu.
  m.StartMatchmaking = [&engine] { StartVersusMatchmaking(engine); };
}

// Order matters. MainButtons comes first because the builders write objects into it; the play
// buttons precede the shop, which looks one of them up; the shop precedes the classic choosers,
// which take a reference to it.
void BuildMainMenu(platform::Engine& engine) {
  engine.CreateObject("Main Camera")->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  auto* buttons = canvas->AddComponent<MainButtons>();
  // Stores the check, not its answer: it is evaluated anew whenever MoreGamesDue is called.
  buttons->MoreGamesDue = CrossPromotionDue(engine);
  BuildTitle(engine, canvas);
  BuildPlayButtons(engine, canvas, *buttons);
  BuildBottomRow(engine, canvas, *buttons);
  // A canvas of their own keeps the popups apart from the menu's buttons, whatever order the two
  // are filled in.
  platform::GameObject* popups = ui::Canvas(engine, "PopupCanvas", 10);
  Shop& shop = BuildShop(engine, canvas, popups);
  BuildClassicChoosers(engine, canvas, popups, shop, *buttons);
  BuildMatchmaking(engine, popups, *buttons);
  // The help pages are built first, as an argument of this call, and only their opener travels on:
  // BuildMenuPanels passes it to the options panel for the help button.
  BuildMenuPanels(engine, popups, *buttons, OpenHelpPages(*BuildHelpPages(engine, popups)));
  buttons->_RewardObject = BuildRewardPopup(engine, popups)->gameObject();
  buttons->_everyDayPopup = BuildEveryDayPopup(engine, popups)->gameObject();
  BuildReviewPrompt(engine, popups, *buttons);
  BuildRecords(engine, popups);
  BuildExitQuestion(engine, popups, *buttons);
  buttons->GdprPopup = BuildGdprPopup(engine, popups)->gameObject();
  buttons->_nextVersionNote = Note(engine, popups, "NextVersionNote");
  // Over everything: a shop purchase or a panel's link can ask for it.
  BuildServiceNotice(engine, popups);
  // With no popup shown, the back key asks whether to quit.
  engine.popups().SetScreenBack([buttons] { buttons->CloseAppBt(); });
}

}  // namespace

// Hands over the builder only; the menu's objects are made when the engine runs it for
// eSCENE_MAIN.
void RegisterMainMenuScene(platform::Engine& engine) { engine.RegisterScene(eSCENE_MAIN, BuildMainMenu); }

}  // namespace game
