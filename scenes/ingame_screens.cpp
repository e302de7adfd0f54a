// The in-game screens over the play screen: the success effect (behind the
// cube) with its clear banners, the stage and classic result with the
// continue offer, the not-enough-gold and review popups, the pause with its
// confirmations, the hint purchase, and the versus result.
//
// Index: Banners, BuildSuccess; StageResult, ClassicResult, ContinueOffer,
// SmallPopups, BuildResult; BuildPause; BuildGoldBuy; BuildVersusResult;
// BuildInGameScreens wires them to the play screen.

#include <string>

#include "core/cube_rig.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "play/button_row.h"
#include "play/game_manager.h"
#include "play/hint_item.h"
#include "play/play_popups.h"
#include "scenes/classic_stats_panel.h"
#include "scenes/dialog_popups.h"
#include "scenes/ingame_parts.h"
#include "scenes/mission_picture.h"
#include "scenes/play_screen.h"
#include "scenes/ui_builder.h"
#include "screens/pause_bt.h"
#include "screens/pause_object.h"
#include "screens/result_object.h"
#include "screens/result_texts.h"
#include "screens/shine_script.h"
#include "screens/star_display.h"
#include "shop/gold_buy_popup.h"
#include "sound/sound_manager.h"
#include "text/mission_picture.h"
#include "ui/beside_text.h"
#include "ui/review_popup.h"
#include "ui/service_button.h"
#include "ui/sound_toggles.h"
#include "versus/multi_result_object.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kTop{0.5f, 1.0f};
constexpr float kPanelWidth = 600.0f;
constexpr float kWideButton = 480.0f;
// Two of these at x = -124 and 124 fill the same width as one wide button: each reaches from 8 to
// 240 off the centre, which leaves 16 between them and lines up with the 480 wide button's edges.
constexpr float kHalfButton = 232.0f;

// Makes a label from finished words. It gets no text component, so ui::SetTextValue is not for
// these; whoever keeps the object writes the label itself. This helper builds an object, while
// game::Text, spelled with its namespace further down, looks up the words of a key in a language.
platform::GameObject* Text(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           const Place& place, const std::string& text, float size, platform::Vec4 color,
                           bool bold = false) {
  platform::GameObject* object = ui::Node(engine, name, parent, place);
  ui::AddLabel(object, text, size, color, bold);
  return object;
}

// Makes a label from a text key. This is the overload to use when a number or amount is to be put
// into the words later with ui::SetTextValue, as for the failed stage's title and the hint's
// price.
platform::GameObject* Text(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           const Place& place, TextKey text, float size, platform::Vec4 color, bool bold = false) {
  platform::GameObject* object = ui::Node(engine, name, parent, place);
  ui::AddLabel(object, text, size, color, bold);
  return object;
}

// A centred panel with its title at the top, hidden.
platform::GameObject* Panel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                            TextKey title, float height) {
  // The width is the same for all panels here, so only the height is passed. Rows are placed from
  // the panel's centre: a height of 860 gives y from -430 to 430.
  platform::GameObject* panel = ui::TitledPanel(engine, parent, name, title, {kPanelWidth, height});
  panel->SetActive(false);
  return panel;
}

// Note the order: y comes first, then x. The height is left at 0, so the result is a place for a
// Button and not for a label or a picture, which need a height of their own.
Place Row(float y, float x = 0.0f, float width = kWideButton) { return Place{kCentre, {x, y}, {width, 0.0f}}; }

using ui::Button;
using ui::Veil;

// --- Success effect -------------------------------------------------------------------

platform::GameObject* Banner(platform::Engine& engine, platform::GameObject* canvas, const std::string& name,
                             TextKey text) {
  // Both banners hang at the same spot on the front canvas, so at most one should be shown at a
  // time. Their canvas differs from the shine's because the words must stand before the cube and
  // the light behind it.
  platform::GameObject* banner = Text(engine, name, canvas, Place{kTop, {0.0f, -250.0f}, {640.0f, 96.0f}, kTop}, text,
                                      theme::kTitleSize, theme::kGold, true);
  banner->SetActive(false);
  return banner;
}

// Must run first among these builders, since BuildPause copies the manager's SuccessShine. The
// effect it returns is only partly wired: its result references and its SetResultPopup action are
// set later, in BuildInGameScreens and BuildVersusResult.
ShineScript* BuildSuccess(platform::Engine& engine, platform::GameObject* behind, platform::GameObject* front,
                          const PlayScreen& screen) {
  // The offset of -83 centres the shine on the cube. The cube's band runs from 9 % to 78 % of a
  // canvas 1280 high, so its middle is at 43.5 %, or 557 up, which is 83 below the centre at 640.
  // The hint effect uses the same offset.
  platform::GameObject* shine =
      ui::Node(engine, "SuccessShine", behind, Place{kCentre, {0.0f, -83.0f}, {1100.0f, 1100.0f}});
  // The picture is larger than the 720 wide canvas, so it must not take taps.
  ui::AddImage(shine, theme::sprites::kShine, theme::Rgb(0xFFD54A, 0.75f))->raycastTarget = false;
  auto* effect = shine->AddComponent<ShineScript>();
  effect->Cubes = screen.rig->CubeBlock;
  effect->Cleartext = Banner(engine, front, "Cleartext", TextKey::StageClear);
  effect->ClearText_Simul = Banner(engine, front, "ClearText_Simul", TextKey::Solved);
  shine->SetActive(false);
  SetSuccessShine(screen, shine);
  return effect;
}

// --- Result -----------------------------------------------------------------------------

platform::GameObject* Star(platform::Engine& engine, platform::GameObject* parent, const std::string& name, float x,
                           float y, float size, const char* sprite) {
  // Also used for the coins: the sprite decides what is drawn. It takes no taps, so a picture laid
  // on a button, such as the coin on the continue button, leaves the click to the button.
  platform::GameObject* star = ui::Node(engine, name, parent, Place{kCentre, {x, y}, {size, size}});
  ui::AddImage(star, sprite, platform::Vec4{1.0f})->raycastTarget = false;
  return star;
}

// A time on its own row after its caption, the two meeting at the middle.
platform::GameObject* TimeRow(platform::Engine& engine, platform::GameObject* panel, const std::string& name, float y,
                              TextKey caption, float size, platform::Vec4 color) {
  constexpr float kHeight = 48.0f;
  constexpr float kGap = 12.0f;
  // The caption's right edge is at -12 and the value's left edge at 12, so they face each other
  // across 24 whatever their lengths. The caption covers -252 to -12 and the value 12 to 272,
  // inside the panel's 300 to each side.
  platform::GameObject* title =
      Text(engine, name + "Caption", panel, Place{kCentre, {-kGap, y}, {240.0f, kHeight}, {1.0f, 0.5f}}, caption,
           theme::kSmallSize, theme::kSecondaryText);
  title->GetComponent<platform::Label>()->alignment = platform::TextAnchor::MiddleRight;
  platform::GameObject* value =
      Text(engine, name, panel, Place{kCentre, {kGap, y}, {260.0f, kHeight}, {0.0f, 0.5f}}, "", size, color, true);
  value->GetComponent<platform::Label>()->alignment = platform::TextAnchor::MiddleLeft;
  // Only the value's object is returned, still empty; the caller attaches or hands over whatever
  // fills it.
  return value;
}

// One panel serves two outcomes. Each has a heading list and a button group: clearedHeading with
// StageSuccessBts, and failedHeading with StageFailBt. A part added for one outcome belongs in
// that outcome's list or group, or it will show for both. Needs the manager's timer, so the
// heads-up display must be built already.
void StageResult(platform::Engine& engine, ResultObject& result, const PlayScreen& screen) {
  platform::GameObject* popup = Panel(engine, result.gameObject(), "ResultPopup", TextKey::StageWord, 860.0f);
  result.ResultPopup = popup;
  platform::GameObject* number =
      Text(engine, "ResultStageText", popup, Place{kTop, {0.0f, -100.0f}, {300.0f, 56.0f}, kTop}, "1",
           theme::kHeadingSize, theme::kGold, true);
  number->AddComponent<ResultStageText>();

  // The shine turns behind three empty slots, which the earned stars cover one by one.
  platform::GameObject* stars = ui::Node(engine, "Stars", popup, Place{kCentre, {0.0f, 170.0f}, {560.0f, 220.0f}});
  result.ShineImg = ui::Node(engine, "ShineImg", stars, Place{kCentre, {0.0f, 0.0f}, {380.0f, 380.0f}});
  ui::AddImage(result.ShineImg, theme::sprites::kShine, theme::Rgb(0xFFD54A, 0.45f))->raycastTarget = false;
  const float xs[3] = {-150.0f, 0.0f, 150.0f};
  const float ys[3] = {-10.0f, 20.0f, -10.0f};
  for (int i = 0; i < 3; ++i) {
    // The middle slot is larger and 30 higher than the outer ones. Outer stars end at x = -90 and
    // 90 and the middle one at -75 and 75, which leaves 15 between them.
    Star(engine, stars, "EmptyStar" + std::to_string(i + 1), xs[i], ys[i], i == 1 ? 150.0f : 120.0f,
         theme::sprites::kStarLost);
  }
  // The earned stars repeat the slots' positions and sizes so that they cover them exactly; change
  // both together. They are created after the slots, so that they are drawn over them.
  result.OneStar = Star(engine, stars, "OneStar", xs[0], ys[0], 120.0f, theme::sprites::kStar);
  result.TwoStar = Star(engine, stars, "TwoStar", xs[1], ys[1], 150.0f, theme::sprites::kStar);
  result.ThreeStar = Star(engine, stars, "ThreeStar", xs[2], ys[2], 120.0f, theme::sprites::kStar);

  // A failed stage says so where a clear's title, number and stars stand.
  platform::GameObject* failTitle =
      Text(engine, "FailTitle", popup, Place{kTop, {0.0f, -36.0f}, {kPanelWidth - 60.0f, 64.0f}, kTop},
           TextKey::StageFailed, theme::kHeadingSize, theme::kDanger, true);
  // The stage number is read once, while the scene is built, and is not followed afterwards.
  ui::SetTextValue(failTitle, std::to_string(CurrentGame(engine).stage));
  platform::GameObject* reason = Text(engine, "FailReason", popup, Place{kCentre, {0.0f, 170.0f}, {520.0f, 64.0f}},
                                      TextKey::OutOfMoves, theme::kHeadingSize, theme::kSecondaryText);
  // Title is the name ui::TitledPanel gives the panel's own heading, found here by name because
  // Panel returns only the panel.
  result.clearedHeading = {popup->Find("Title"), number, stars};
  result.failedHeading = {failTitle, reason};

  platform::GameObject* time =
      TimeRow(engine, popup, "ResultTimeText", 20.0f, TextKey::TimeCaption, theme::kBodySize, theme::kPanelText);
  auto* timeText = time->AddComponent<ResultTimeText>();
  // The result reads the time from the same TimerText that ran during play, so no copy of the time
  // is passed along.
  timeText->timer = screen.manager->timer;
  timeText->BestTime =
      TimeRow(engine, popup, "BestTime", -30.0f, TextKey::BestCaption, theme::kSmallSize, theme::kSecondaryText);
  // Looked up once in the session's language, because the component takes plain words here and not
  // a key.
  timeText->noBest = std::string(game::Text(TextKey::RecordsNoneYet, CurrentSession(engine).languageCode));

  // The first clear's gold: three coins and the amount.
  platform::GameObject* gold = ui::Node(engine, "Gold", popup, Place{kCentre, {0.0f, -90.0f}, {320.0f, 56.0f}});
  for (std::size_t i = 0; i < result.GoldImgs.size(); ++i) {
    // The coins overlap like a small pile: their centres are 36 apart but each is 48 wide. They
    // stand at -110, -74 and -38, and the amount is centred at 50 beside them.
    result.GoldImgs[i] = Star(engine, gold, "GoldImg" + std::to_string(i + 1), -110.0f + 36.0f * static_cast<float>(i),
                              0.0f, 48.0f, theme::sprites::kCoin);
  }
  result.ResultGoldText = Text(engine, "ResultGoldText", gold, Place{kCentre, {50.0f, 0.0f}, {140.0f, 56.0f}}, "1",
                               theme::kHeadingSize, theme::kGold, true);

  // The button is made with an empty action because AddServiceButton supplies the click. Where
  // adverts are absent the button is hidden, and the rows below keep their places.
  result._RewardAdBt = Button(engine, popup, "RewardAdBt", Row(-160.0f, 0.0f, 360.0f), TextKey::WatchAd, false, {});
  AddServiceButton(result._RewardAdBt->gameObject(), NativeService::Adverts, WhenAbsent::Hide,
                   [&result] { result.RewardADBt(); });

  platform::GameObject* success = ui::Fill(engine, "StageSuccessBts", popup);
  // Holds the buttons of a cleared stage. Unlike the failed group it is left active, so it shows
  // along with the popup unless it is switched off.
  result.StageSuccessBts = success;
  // Previous and next, centred together: the first stage has no previous, the last no next.
  platform::GameObject* moveOn =
      ui::Node(engine, "StageMoveRow", success, Place{kCentre, {0.0f, -270.0f}, {kWideButton, theme::kButtonHeight}});
  // The row places the buttons itself, so the places given to them carry no position. Of its 480
  // width, 344 for Next and the gap of 24 leave 112 for the back button. With one of the two
  // hidden, the other is centred.
  moveOn->AddComponent<ButtonRow>()->gap = 24.0f;
  platform::Button* before = ui::IconButton(engine, "beforeStageBt", moveOn, Place{}, "icon/back");
  before->AddOnClick([&result] { result.beforeStageBt(); });
  result.beforeStageButton = before->gameObject();
  // Stored as an object, so that it can be hidden on the last stage. BuildResult later takes the
  // Button from it as the main button of the whole result.
  result.nextStageButton =
      Button(engine, moveOn, "NextStageBt", Row(0.0f, 0.0f, 344.0f), TextKey::NextButton, true, [&result] {
        result.NextStageBt();
      })->gameObject();
  Button(engine, success, "RetryBt", Row(-375.0f, -124.0f, kHalfButton), TextKey::RetryButton, false,
         [&result] { result.RetryBt(); });
  Button(engine, success, "StageSelectBt", Row(-375.0f, 124.0f, kHalfButton), TextKey::Stages, false,
         [&result] { result.GoStageSelectSceneBt(); });

  platform::GameObject* fail = ui::Fill(engine, "StageFailBt", popup);
  result.StageFailBt = fail;
  // This group has its own retry and stage select buttons, with the same names as those in the
  // success group. Find them through their group, not by name from the popup.
  platform::Button* retry =
      Button(engine, fail, "RetryBt", Row(-270.0f), TextKey::RetryButton, true, [&result] { result.RetryBt(); });
  // The failed stage is a state of its own, with its own main button.
  ui::AddPopup(
      fail, [&result] { result.GoMainBt(); }, retry)
      ->movesOn = true;
  Button(engine, fail, "StageSelectBt", Row(-375.0f, -124.0f, kHalfButton), TextKey::Stages, false,
         [&result] { result.GoStageSelectSceneBt(); });
  Button(engine, fail, "GoMainBt", Row(-375.0f, 124.0f, kHalfButton), TextKey::MenuButton, false,
         [&result] { result.GoMainBt(); });
  // Hidden until a stage fails. Its popup entry belongs to this object and not to the panel, so
  // the failed state's back action and main button go with the group.
  fail->SetActive(false);
}

// The result of classic play, on a panel of its own under the same veil as the stage result. Back
// and the menu button both leave through GoMainBt, while the main button starts a new cube.
void ClassicResult(platform::Engine& engine, ResultObject& result) {
  platform::GameObject* popup = Panel(engine, result.gameObject(), "SimulResultPopup", TextKey::Solved, 960.0f);
  result.SimulResultPopup = popup;
  result._cubeSizeImg = Text(engine, "CubeSizeImg", popup, Place{kTop, {0.0f, -104.0f}, {500.0f, 56.0f}, kTop}, "",
                             theme::kHeadingSize, theme::kGold, true);
  result._missionImg = Text(engine, "MissionName", popup, Place{kTop, {0.0f, -164.0f}, {440.0f, 44.0f}, kTop}, "",
                            theme::kBodySize, theme::kSecondaryText);
  // Words in place of pictures, ordered by size: the list starts at 2, so a size stands at its
  // number less two, as 5x5x5 does at index 3.
  result._sizeSprite = {"2x2x2", "3x3x3", "4x4x4", "5x5x5", "6x6x6", "7x7x7", "8x8x8"};
  // The mission pictures are words here: in the player's language when the screen is built.
  const int language = CurrentSession(engine).languageCode;
  constexpr TextKey kMissionKinds[] = {TextKey::WholeCube,        TextKey::OneFace,    TextKey::TwoFaces,
                                       TextKey::TwoOppositeFaces, TextKey::ThreeFaces, TextKey::ThreeInARow,
                                       TextKey::FourFaces,        TextKey::FourInARing};
  // A word's place in this list is all that ties it to its mission, so the order of the keys above
  // must not change on its own. The loop appends, so it has to run once on a fresh ResultObject.
  for (const TextKey kind : kMissionKinds) result._missionSprite.emplace_back(game::Text(kind, language));
  // Just before the mission's name, its picture as play showed it.
  MissionPicture* picture =
      BuildMissionPicture(engine, result._missionImg, Place{kCentre, {}, {}, {1.0f, 0.5f}}, 13.0f);
  // The style is read while the scene is built, so the picture belongs to the game this scene was
  // built for.
  picture->Show(CurrentGame(engine).style);
  // The last argument puts the picture before the words; the coin in ContinueOffer passes false to
  // stand after them. The picture's pivot is its right edge, so it grows away from the text.
  KeepBesideText(picture->gameObject(), result._missionImg->GetComponent<platform::Label>(), true);
  Text(engine, "TimeCaption", popup, Place{kCentre, {0.0f, 250.0f}, {500.0f, 40.0f}}, TextKey::TimeCaption,
       theme::kSmallSize, theme::kSecondaryText);
  result.Simul_CrtText = Text(engine, "Simul_CrtText", popup, Place{kCentre, {0.0f, 200.0f}, {500.0f, 64.0f}}, "",
                              theme::kHudNumberSize, theme::kPanelText, true);
  Text(engine, "BestCaption", popup, Place{kCentre, {0.0f, 140.0f}, {500.0f, 40.0f}}, TextKey::BestCaption,
       theme::kSmallSize, theme::kSecondaryText);
  result.Simul_BestText = Text(engine, "Simul_BestText", popup, Place{kCentre, {0.0f, 96.0f}, {500.0f, 52.0f}}, "",
                               theme::kHeadingSize, theme::kGold, true);
  // The chart covers y from 5 down to -145, between the best time, which ends at 70, and the first
  // button's row at -250.
  result.classicStats =
      BuildClassicStatsPanel(engine, popup, Place{kCentre, {0.0f, -70.0f}, {540.0f, 150.0f}}, TextKey::StatsChartTitle);
  platform::Button* retry =
      Button(engine, popup, "SimulRetry", Row(-250.0f), TextKey::NewCube, true, [&result] { result.SimulRetry(); });
  Button(engine, popup, "GoMainBt", Row(-355.0f), TextKey::MenuButton, false, [&result] { result.GoMainBt(); });
  ui::AddPopup(
      popup, [&result] { result.GoMainBt(); }, retry)
      ->movesOn = true;
}

// Offered when the moves run out. There are up to three ways on: pay gold, watch an advert, or
// decline. Declining with the button and going back run the same method, so the two cannot drift
// apart.
void ContinueOffer(platform::Engine& engine, ResultObject& result) {
  platform::GameObject* offer = Panel(engine, result.gameObject(), "ContinuePopup", TextKey::OutOfMoves, 620.0f);
  result.ContinueObject = offer;
  Text(engine, "Body", offer, Place{kCentre, {0.0f, 120.0f}, {520.0f, 96.0f}}, TextKey::KeepGoing, theme::kBodySize,
       theme::kPanelText);
  platform::Button* buy = Button(engine, offer, "ContinueBt", Row(10.0f), TextKey::ContinueForGold, true,
                                 [&result] { result.ContinueBt(); });
  // The price shown comes from the constant in ResultObject, so a new price needs no change here.
  ui::SetTextValue(buy->gameObject(), std::to_string(ResultObject::kContinuePrice));
  // The coin just after the price, however long the words before it are.
  platform::GameObject* coin = Star(engine, buy->gameObject(), "Coin", 0.0f, 0.0f, 44.0f, theme::sprites::kCoin);
  // The last value limits how far right the coin may go: 480 / 2 - 8 = 232 from the button's
  // centre, 8 short of its edge.
  KeepBesideText(coin, ui::LabelOf(buy->gameObject()), false, kWideButton * 0.5f - 8.0f);
  result._RewardAdBt2 = Button(engine, offer, "RewardAdBt2", Row(-100.0f), TextKey::WatchAd, false, {});
  // Without adverts "No thanks" moves up into the advert's row.
  const bool adverts = AddServiceButton(result._RewardAdBt2->gameObject(), NativeService::Adverts, WhenAbsent::Hide,
                                        [&result] { result.RewardADBt(); });
  // Rows are 110 apart: 10, -100 and -210. AddServiceButton's answer decides the row, so the
  // advert button has to be set up before this one is placed.
  Button(engine, offer, "ContinuePopupClose", Row(adverts ? -210.0f : -100.0f), TextKey::NoThanks, false,
         [&result] { result.ContinuePopupClose(); });
  // No main button: Enter never spends gold.
  ui::AddPopup(offer, [&result] { result.ContinuePopupClose(); })->movesOn = true;
}

// Builds a two-button question and returns only its root, which the owner keeps in order to show
// and hide it. The yes and no callbacks are wired here, so a caller has nothing else to connect.
platform::GameObject* YesNoPopup(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                                 TextKey title, TextKey body, TextKey yes, TextKey no,
                                 const std::function<void()>& onYes, const std::function<void()>& onNo) {
  // Over the veil of the screen it belongs to.
  return QuestionPopup(engine, parent, name, {title, body, yes, no}, onYes, onNo, {.veil = false}).root;
}

// The review prompt, only where the game can be rated.
void ReviewPrompt(platform::Engine& engine, ResultObject& result, PlayPopups& popups) {
  // Without a rating service nothing is built, and both review references stay as they were. Code
  // that opens the prompt must allow for its absence.
  if (!HasService(engine, NativeService::Rating)) return;
  auto* prompt = QuestionPopupOf<ReviewPopup>(engine, result.gameObject(), "ReviewObject",
                                              {TextKey::RateTheGame, TextKey::Review, TextKey::RateIt, TextKey::NotNow},
                                              &ReviewPopup::ReviewYesBt, &ReviewPopup::ReviewNoBt, {.veil = false});
  platform::GameObject* review = prompt->gameObject();
  result.ReviewPopup = review;
  popups._ReviewObject = review;
}

// Whichever branch runs has to set result.GoldLackObject, because the last line passes it on to
// the play popups. Both branches use the same object name, so the rest of the program need not
// know which one was built.
void SmallPopups(platform::Engine& engine, ResultObject& result, PlayPopups& popups) {
  ReviewPrompt(engine, result, popups);
  // In place of the continue offer: the gold-lack pair, or where gold cannot be bought, how to earn it.
  if (HasService(engine, NativeService::Store)) {
    // Yes leads to the shop and No declines; the two have separate handlers in the result.
    result.GoldLackObject = YesNoPopup(
        engine, result.gameObject(), "GoldLackObject", TextKey::NotEnoughGold, TextKey::ContinueGoldLack, TextKey::Shop,
        TextKey::Close, [&result] { result.GoldLackYesBt(); }, [&result] { result.GoldLackNoBt(); });
  } else {
    const Dialog dialog = BuildMessage(engine, result.gameObject(), "GoldLackObject",
                                       {TextKey::NotEnoughGold, TextKey::GoldLackEarn, TextKey::Ok}, {.veil = false});
    const auto close = [&result] { result.GoldLackNoBt(); };
    // The message has a single button, so both of its answers do the same. GoldLackYesBt, the way
    // to the shop, is never reached from here.
    Answer(dialog, close, close);
    result.GoldLackObject = dialog.root;
  }
  popups.GoldLackObject = result.GoldLackObject;
}

// Needs the heads-up display and the in-game popups built before it: it reads SingleObject,
// StageImg and shopObject as it runs. It builds one veil whose children are the stage, classic,
// continue, review and gold-lack panels, with a ResultObject on the root that the buttons call.
ResultObject* BuildResult(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  PlayPopups& popups = *screen.popups;
  platform::GameObject* root = Veil(engine, canvas, "ResultObject");
  // The result's entry comes before the result itself: the review it shows as
  // it opens goes above it on the stack.
  platform::Popup* entry = ui::AddPopup(root);
  auto* result = root->AddComponent<ResultObject>();
  result->gameManager = screen.manager;
  result->shopObject = popups.shopObject;
  platform::GameObject* single = screen.manager->SingleObject;
  // These paths repeat the names given in BuildMoveCount. The lookup starts at SingleObject, so
  // the counter must remain its direct child.
  result->moveText = single->Find("MoveCounter/MoveText");
  result->moveTextImg = single->Find("MoveCounter/MoveText/MoveTextImg");
  result->infinityImg = single->Find("MoveCounter/InfinityImg");
  result->StageStarImg = screen.manager->StageImg;
  StageResult(engine, *result, screen);
  ClassicResult(engine, *result);
  ContinueOffer(engine, *result);
  SmallPopups(engine, *result, popups);
  // The entry was added empty, to fix its place on the stack. Its action and button can be set
  // only now, since the result and the Next button did not exist then.
  entry->onBack = [result] { result->GoMainBt(); };
  entry->movesOn = true;
  entry->mainButton = result->nextStageButton->GetComponent<platform::Button>();

  // The play popups hold the same objects as the result, not copies, so showing one through either
  // is seen by both.
  popups.ResultObject = root;
  popups.ResultPopup = result->ResultPopup;
  popups.ContinuePopup = result->ContinueObject;
  return result;
}

// --- Pause --------------------------------------------------------------------------------

void BuildPause(platform::Engine& engine, platform::GameObject* canvas, const PlayScreen& screen) {
  // Builds the pause menu and its two questions. It must follow BuildSuccess and BuildResult,
  // because it copies the shine and the result object as they are at this moment; built earlier,
  // it would keep empty references.
  PlayPopups& popups = *screen.popups;
  // On an object of its own that always shows: it keeps the classic game when the program ends.
  auto* pause = ui::Fill(engine, "PauseBt", canvas)->AddComponent<PauseBt>();
  pause->gameManager = screen.manager;
  pause->timer = screen.manager->timer;
  pause->resultObject = popups.ResultObject;
  pause->_SuccessShine = screen.manager->SuccessShine;

  // The veil is a separate object from the one that carries PauseBt. Hiding the menu therefore
  // leaves PauseBt active.
  platform::GameObject* layer = Veil(engine, canvas, "PauseObject");
  pause->PauseObject = layer;
  auto* labels = layer->AddComponent<PauseObject>();
  platform::GameObject* popup = Panel(engine, layer, "PausePopup", TextKey::Paused, 640.0f);
  pause->PausePopup = popup;
  platform::Button* resume =
      Button(engine, popup, "continueBt", Row(110.0f), TextKey::ContinueButton, true, [pause] { pause->ContinueBt(); });
  labels->continueBt = resume->gameObject();
  // Going back does the same as the Continue button. The entry is on the veil and not on the
  // panel, so it covers the whole layer.
  ui::AddPopup(
      layer, [pause] { pause->ContinueBt(); }, resume);
  labels->retryBt = Button(engine, popup, "retryBt", Row(0.0f), TextKey::RetryButton, false, [pause] {
                      pause->RetryBt();
                    })->gameObject();
  labels->exitBt = Button(engine, popup, "exitBt", Row(-110.0f), TextKey::ExitButton, false, [pause] {
                     pause->ExitBt();
                   })->gameObject();
  platform::Button* music = ui::IconButton(engine, "BGMBt", popup, Place{kCentre, {-80.0f, -225.0f}}, "icon/music_on");
  platform::Button* effects =
      ui::IconButton(engine, "EffectBt", popup, Place{kCentre, {80.0f, -225.0f}}, "icon/sound_on");
  // Both buttons are handed to one helper with the game's own music, so the music toggle acts on
  // the track of this scene.
  AddSoundToggles(layer, music, effects, sounds::kGameMusic);
  // The Korean and Japanese picture sets; the labels then show every language.
  for (std::size_t set = 0; set < PauseObject::kLanguageSets; ++set) {
    // The set's index is used directly as the language code: set 0 gets the words of language 0.
    // Reordering the sets would mix the languages up.
    const int language = static_cast<int>(set);
    labels->continueBtSprite[set] = std::string(game::Text(TextKey::ContinueButton, language));
    labels->retryBtSprite[set] = std::string(game::Text(TextKey::RetryButton, language));
    labels->exitBtSprite[set] = std::string(game::Text(TextKey::ExitButton, language));
  }

  // The panel's Retry and Exit buttons do not call the yes actions themselves. RetryPopupYes and
  // ExitPopupYes hang only on these questions, so a stray tap on the panel cannot confirm by
  // itself.
  pause->RetryPopup = YesNoPopup(
      engine, layer, "RetryPopup", TextKey::RetryTitle, TextKey::Retry, TextKey::RetryButton, TextKey::Back,
      [pause] { pause->RetryPopupYes(); }, [pause] { pause->RetryPopupNo(); });
  pause->ExitPopup = YesNoPopup(
      engine, layer, "ExitPopup", TextKey::ExitTitle, TextKey::IngameExit, TextKey::ExitButton, TextKey::Back,
      [pause] { pause->ExitPopupYes(); }, [pause] { pause->ExitPopupNo(); });

  popups.PauseObject = layer;
  popups._RetryPopup = pause->RetryPopup;
  popups._ExitPopup = pause->ExitPopup;
  // Fills the action that the heads-up display's pause button looks up at each click; until then
  // that button does nothing.
  popups.screens.PauseBtClick = [pause] { pause->PauseBtClick(); };
}

// --- Hint purchase ----------------------------------------------------------------------------

void BuildGoldBuy(platform::Engine& engine, platform::GameObject* canvas, PlayPopups& popups) {
  // Two panels share one veil: buying a hint with gold, and buying gold when there is too little.
  // Each has its own popup entry, so back closes the one that is open with its own method.
  platform::GameObject* layer = Veil(engine, canvas, "GoldBuyObject");
  auto* buy = layer->AddComponent<GoldBuyPopup>();
  platform::GameObject* item = Panel(engine, layer, "ItemBuyPopup", TextKey::Hint, 460.0f);
  // As with the continue offer, the price in the sentence comes from the constant the purchase
  // code owns.
  ui::SetTextValue(Text(engine, "Body", item, Place{kCentre, {0.0f, 60.0f}, {520.0f, 80.0f}}, TextKey::OneHintFor,
                        theme::kBodySize, theme::kPanelText),
                   std::to_string(GoldBuyPopup::kHintPrice));
  platform::Button* hint =
      Button(engine, item, "HintBuyBt", Row(-40.0f), TextKey::Buy, true, [buy] { buy->HintBuyBt(); });
  Button(engine, item, "CloseBt", Row(-150.0f), TextKey::Close, false, [buy] { buy->CloseBt(); });
  ui::AddPopup(
      item, [buy] { buy->CloseBt(); }, hint);
  platform::GameObject* gold = Panel(engine, layer, "GoldBuyPopup", TextKey::NotEnoughGold, 460.0f);
  // The store's price replaces the amount when it is known, so this label has no text component.
  const int language = CurrentSession(engine).languageCode;
  const std::string pack = "300";  // the gold of pack 0
  // The words are put together here with the pack's amount, giving the label something to show
  // before a store price is known.
  buy->priceText = Text(engine, "PriceText", gold, Place{kCentre, {0.0f, 60.0f}, {520.0f, 80.0f}},
                        TextWith(TextKey::GoldAmount, language, pack), theme::kBodySize, theme::kPanelText);
  platform::Button* goldPack =
      Button(engine, gold, "Buy300GoldBt", Row(-40.0f), TextKey::BuyGold, true, [buy] { buy->Buy300GoldBt(); });
  // The button was made from a key, so the amount goes in as its value. It uses the same string as
  // the label above, which keeps the two in agreement.
  ui::SetTextValue(goldPack->gameObject(), pack);
  Button(engine, gold, "goldBuyCloseBt", Row(-150.0f), TextKey::Back, false, [buy] { buy->goldBuyCloseBt(); });
  ui::AddPopup(
      gold, [buy] { buy->goldBuyCloseBt(); }, goldPack);
  buy->itemBuyPopup = item;
  buy->goldBuyPopup = gold;
  popups.goldBuyObject = layer;
  popups._itemBuyPopup = item;
  popups._goldBuyPopup = gold;
}

// --- Versus result ---------------------------------------------------------------------------

platform::GameObject* BuildVersusResult(platform::Engine& engine, ResultObject& result, ShineScript& effect,
                                        PlayPopups& popups) {
  // The versus result lives on the same root as the other results, so a second component is added
  // beside ResultObject. It is given all the sibling panels as well as its own, because they share
  // the veil and would otherwise lie over one another.
  platform::GameObject* root = result.gameObject();
  platform::GameObject* panel = Panel(engine, root, "Result_Multi", TextKey::Versus, 720.0f);
  auto* multi = root->AddComponent<MultiResultObject>();
  multi->_BlackPanel = root;
  multi->_ContinuePopup = result.ContinueObject;
  multi->_ResultPopup_stage = result.ResultPopup;
  multi->_ResultPopup_Simul = result.SimulResultPopup;
  multi->_ResultPopup_Multi = panel;
  multi->_WinLoseTextImg =
      ui::AddLabel(ui::Node(engine, "WinLoseText", panel, Place{kCentre, {0.0f, 170.0f}, {520.0f, 90.0f}}), "",
                   theme::kTitleSize, theme::kGold, true);
  // Makes one column: the caption at y = 90 and its number at 40. With x at -120 and 120 and a
  // width of 220, the columns reach from 10 to 230 off the centre. It returns the number's label
  // and captures by reference, so it must not be kept beyond this function.
  const auto count = [&](const char* name, float x, TextKey caption) {
    Text(engine, std::string(name) + "Caption", panel, Place{kCentre, {x, 90.0f}, {220.0f, 44.0f}}, caption,
         theme::kSmallSize, theme::kSecondaryText);
    return ui::AddLabel(ui::Node(engine, name, panel, Place{kCentre, {x, 40.0f}, {220.0f, 64.0f}}), "0",
                        theme::kHeadingSize, theme::kPanelText, true);
  };
  multi->_winCount = count("WinCount", -120.0f, TextKey::VersusWins);
  multi->_loseCount = count("LoseCount", 120.0f, TextKey::VersusLosses);
  multi->goldImgs = Text(engine, "GoldReward", panel, Place{kCentre, {0.0f, -30.0f}, {400.0f, 56.0f}},
                         TextKey::GoldAmount, theme::kBodySize, theme::kGold, true);
  // The reward's amount is fixed text here and is not read from the game.
  ui::SetTextValue(multi->goldImgs, "+1");
  multi->_Note = ui::AddLabel(ui::Node(engine, "ResultNote", panel, Place{kCentre, {0.0f, -85.0f}, {560.0f, 44.0f}}),
                              "", theme::kSmallSize, theme::kSecondaryText);
  // Assigned before the popup entry is added below, which takes it as the main button.
  multi->_RetryBt =
      Button(engine, panel, "MultiRetryBt", Row(-160.0f), TextKey::Rematch, true, [multi] { multi->MultiRetryBt(); });
  Button(engine, panel, "GoMainBt", Row(-270.0f), TextKey::MenuButton, false, [&result] { result.GoMainBt(); });
  ui::AddPopup(
      panel, [&result] { result.GoMainBt(); }, multi->_RetryBt)
      ->movesOn = true;
  // The same action goes to the success effect and to the play popups, so a race's result opens
  // through one path whichever of them asks. It captures the pointer, not this function's
  // variables, and so stays usable after the builder returns.
  const auto open = [multi](int code) { multi->SetResultPopup(code); };
  effect.SetResultPopup = open;
  popups.screens.SetResultPopup = open;
  popups.screens.ForfeitRace = [multi] { multi->Forfeit(); };
  return panel;
}

}  // namespace

// The order of the calls is part of the design. The success effect comes first, the result needs
// the shop and the heads-up display, the pause needs the result and the shine, and the versus
// result needs the finished result panels. BuildVersus, called after this, connects to what is
// made here.
void BuildInGameScreens(platform::Engine& engine, platform::GameObject* behind, platform::GameObject* front,
                        platform::GameObject* popupCanvas, const PlayScreen& screen) {
  ShineScript* effect = BuildSuccess(engine, behind, front, screen);
  ResultObject* result = BuildResult(engine, popupCanvas, screen);
  BuildPause(engine, popupCanvas, screen);
  BuildGoldBuy(engine, popupCanvas, *screen.popups);

  // Completes the effect that BuildSuccess returned, now that the panels exist. BuildVersusResult
  // also sets the effect's SetResultPopup, so leaving that call out would cost more than its
  // panel.
  effect->ResultObject = result->gameObject();
  effect->ResultPopup = result->ResultPopup;
  effect->ContinuePopup = result->ContinueObject;
  effect->Result_Multi = BuildVersusResult(engine, *result, *effect, *screen.popups);

  // The stars belong to the stage badge at the top of the screen, not to the result. They are
  // found by the names BuildStageBadge gives them, so that function must have run before.
  auto* stars = screen.manager->StageImg->AddComponent<StarDisplay>();
  stars->OneStar = screen.manager->StageImg->Find("Star1");
  stars->TwoStar = screen.manager->StageImg->Find("Star2");
  stars->ThreeStar = screen.manager->StageImg->Find("Star3");
}

}  // namespace game
