// The agreement scene (two boxes and their ticks), the consent scene (the
// popup over the title) and the popup itself: a first page with agree and
// "more", a second with agree, disagree and the information page.

#include "scenes/consent_scenes.h"

#include "consent/agree_scene.h"
#include "consent/gdpr_popup.h"
#include "consent/gdpr_scene.h"
#include "data/game_kinds.h"
#include "platform/theme.h"
#include "scenes/moregames_scene.h"
#include "scenes/ui_builder.h"
#include "text/text_key.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr Vec2 kCentre{0.5f};
constexpr Vec2 kPopupSize{640.0f, 700.0f};
// The close button's corner, kept clear of the title on both sides so it stays centred.
constexpr float kCloseCorner = 144.0f;

platform::GameObject* Camera(platform::Engine& engine) {
  platform::GameObject* camera = engine.CreateObject("Main Camera");
  camera->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;
  return camera;
}

void Title(platform::Engine& engine, platform::GameObject* canvas) {
  ui::AddLabel(ui::Node(engine, "Title", canvas, Place{{0.5f, 1.0f}, {0.0f, -130.0f}, {640.0f, 110.0f}, {0.5f, 1.0f}}),
               TextKey::GameTitle, theme::kTitleSize * 1.25f, theme::kGold, true);
}

// Each page fills the panel and holds its own text and buttons, so switching pages is a matter of
// which page object is active. The text sits 90 above the centre, which leaves the lower part to
// the button rows at -150 and -270.
platform::GameObject* Page(platform::Engine& engine, platform::GameObject* panel, const char* name, TextKey text) {
  platform::GameObject* page = ui::Fill(engine, name, panel);
  auto* body = ui::AddLabel(ui::Node(engine, "Text", page, Place{kCentre, {0.0f, 90.0f}, {560.0f, 300.0f}}), text,
                            theme::kBodySize, theme::kPanelText);
  body->lineSpacing = 1.2f;
  return page;
}

// `x` moves a button off the centre line, which lets two share a row: at -140 and 140 with the
// default width of 260 they leave a gap of 20.
Place Row(float y, float x = 0.0f, float width = 260.0f) { return Place{kCentre, {x, y}, {width, 0.0f}}; }

void BuildAgreeScene(platform::Engine& engine) {
  Camera(engine);
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  Title(engine, canvas);
  auto* scene = canvas->AddComponent<AgreeScene>();
  scene->crossPromotionDue = CrossPromotionDue(engine);
  engine.popups().SetScreenBack([scene] { scene->QuitUnlessAgreed(); });
  platform::GameObject* panel =
      ui::TitledPanel(engine, canvas, "AgreePanel", TextKey::AgreementTitle, {640.0f, 560.0f});
  ui::AddLabel(ui::Node(engine, "Intro", panel, Place{kCentre, {0.0f, 130.0f}, {560.0f, 80.0f}}),
               TextKey::AgreementIntro, theme::kBodySize, theme::kSecondaryText);
  const auto box = [&](const char* name, float y, TextKey text, platform::GameObject*& tick, auto press) {
    platform::Button* button = ui::TextButton(engine, name, panel, Place{kCentre, {0.0f, y}, {560.0f, 112.0f}}, "");
    button->AddOnClick(press);
    platform::GameObject* frame =
        ui::Node(engine, "Box", button->gameObject(), Place{{0.0f, 0.5f}, {64.0f, 0.0f}, {64.0f, 64.0f}});
    ui::AddImage(frame, theme::sprites::kRounded, theme::kPanelText);
    tick = ui::Node(engine, "Tick", frame, Place{kCentre, {0.0f, 0.0f}, {44.0f, 44.0f}});
    ui::AddImage(tick, theme::sprites::kRounded, theme::kPrimaryButton);
    auto* label = ui::AddLabel(ui::Node(engine, "Label", button->gameObject(),
                                        Place{{0.0f, 0.5f}, {120.0f, 0.0f}, {420.0f, 96.0f}, {0.0f, 0.5f}}),
                               text, theme::kBodySize, theme::kPanelText);
    label->alignment = platform::TextAnchor::MiddleLeft;
  };
  box("AgreeUseBt", 10.0f, TextKey::AgreementTerms, scene->_imgAgreeUse, [scene] { scene->agreeUse(); });
  box("AgreeInfoBt", -140.0f, TextKey::AgreementPrivacy, scene->_imgAgreeInfo, [scene] { scene->agreeInfo(); });
}

void BuildGdprScene(platform::Engine& engine) {
  Camera(engine);
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  Title(engine, canvas);
  auto* scene = canvas->AddComponent<GdprScene>();
  scene->crossPromotionDue = CrossPromotionDue(engine);
  platform::GameObject* popups = ui::Canvas(engine, "PopupCanvas", 10);
  GdprPopup* popup = BuildGdprPopup(
      engine, popups,
      {[scene] { scene->setAgree(); }, [scene] { scene->setDisagree(); }, [scene] { scene->viewDetail(); }});
  scene->_gdprPopup = popup->gameObject();
  scene->_closeBt = popup->gameObject()->Find("Panel")->Find("CloseBt");
  // Here the back key quits, over the popup or not.
  popup->gameObject()->GetComponent<platform::Popup>()->onBack = [scene] { scene->QuitWithoutChoosing(); };
  engine.popups().SetScreenBack([scene] { scene->QuitWithoutChoosing(); });
}

}  // namespace

GdprPopup* BuildGdprPopup(platform::Engine& engine, platform::GameObject* parent, GdprPopupActions actions) {
  platform::GameObject* veil = ui::Veil(engine, parent, "GdprPopup");
  auto* popup = veil->AddComponent<GdprPopup>();
  if (!actions.agree) actions.agree = [popup] { popup->setAgree(); };
  if (!actions.disagree) actions.disagree = [popup] { popup->setDisagree(); };
  if (!actions.detail) actions.detail = [popup] { popup->viewDetail(); };
  platform::GameObject* panel = ui::TitledPanel(engine, veil, "Panel", TextKey::ConsentTitle, kPopupSize);
  ui::LabelOf(panel)->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta.x =
      kPopupSize.x - 2.0f * kCloseCorner;
  ui::IconButton(engine, "CloseBt", panel, Place{{1.0f, 1.0f}, {-68.0f, -68.0f}},
                 std::string(theme::sprites::kIcons[14]))
      ->AddOnClick([popup] { popup->closePopup(); });
  popup->_firstPage = Page(engine, panel, "FirstPage", TextKey::ConsentBody);
  platform::Button* agree =
      ui::Button(engine, popup->_firstPage, "AgreeBt", Row(-150.0f), TextKey::ConsentAgree, true, actions.agree);
  // Enter agrees on the first page; the second page's agree is a button of its own.
  ui::AddPopup(
      veil, [popup] { popup->closePopup(); }, agree);
  ui::Button(engine, popup->_firstPage, "MoreBt", Row(-270.0f), TextKey::ConsentMore, false,
             [popup] { popup->viewSeconePage(); });
  popup->_secondPage = Page(engine, panel, "SecondPage", TextKey::ConsentSecondPage);
  ui::Button(engine, popup->_secondPage, "AgreeBt", Row(-150.0f, -140.0f), TextKey::ConsentAgree, true, actions.agree);
  ui::Button(engine, popup->_secondPage, "DisagreeBt", Row(-150.0f, 140.0f), TextKey::ConsentDisagree, false,
             actions.disagree);
  ui::Button(engine, popup->_secondPage, "DetailBt", Row(-270.0f, 0.0f, 400.0f), TextKey::ConsentDetails, false,
             actions.detail);
  popup->_secondPage->SetActive(false);
  return popup;
}

// The builders are passed as functions, so a scene's objects are made when the engine runs its
// builder, not here.
void RegisterConsentScenes(platform::Engine& engine) {
  engine.RegisterScene(eSCENE_AGREE, BuildAgreeScene);
  engine.RegisterScene(eSCENE_GDPR, BuildGdprScene);
}

}  // namespace game
