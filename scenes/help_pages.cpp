#include "scenes/help_pages.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "help/help_inner_bt.h"
#include "help/help_manager.h"
#include "help/help_object.h"
#include "help/help_texts.h"
#include "platform/theme.h"
#include "scenes/cube_skins.h"
#include "scenes/ui_builder.h"
#include "sound/sound_manager.h"
#include "text/languages.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr float kPictureWidth = 600.0f;
constexpr float kTextWidth = 560.0f;
constexpr float kMargin = 20.0f;
constexpr float kBarHeight = 140.0f;  // the page's top bar with its buttons
constexpr float kGap = 10.0f;
// Measured a little narrower and shorter than the box: the window's pixel sizes round.
constexpr float kWrapRoom = 0.95f;
constexpr float kHeightRoom = 1.05f;

// Every text of a page draws at its own size, wrapped, in a box as tall as the wrapped text.
float FitToText(platform::Engine& engine, platform::Label& label, float width, platform::HanForms forms) {
  // The label keeps its full font size and the box adapts instead. At width 560 the text is
  // measured against 532, and a measured height of 100 gives a box of 105, which leaves room for
  // an extra pixel of rounding either way.
  label.shrinkToFit = false;
  const platform::TextSize size = engine.textMeasure().Measure(label, static_cast<int>(std::lround(label.fontSize)),
                                                               static_cast<int>(width * kWrapRoom), forms);
  return std::ceil(static_cast<float>(size.height) * kHeightRoom);
}

// Stacks the picture's parts downwards from its top edge.
class Column {
 public:
  Column(platform::Engine& engine, platform::GameObject* picture, platform::HanForms forms)
      : engine_(engine), picture_(picture), forms_(forms) {}

  void Text(const std::string& text, float size, platform::Vec4 color, bool bold = false) {
    platform::GameObject* node = Open("Text");
    platform::Label* label = ui::AddLabel(node, text, size, color, bold);
    label->alignment = platform::TextAnchor::UpperLeft;
    Close(node, FitToText(engine_, *label, kTextWidth, forms_));
  }
  // A part at the next free place, its height given when it is built.
  platform::GameObject* Open(const std::string& name) {
    // Placed at the current depth, but the depth moves only in Close and Space, so a part must be
    // closed before the next is opened or the two overlap.
    return ui::Node(engine_, name, picture_, Place{kTop, {0.0f, -y_}, {kTextWidth, 0.0f}, kTop});
  }
  // The part is pivoted at its top edge, so the height set here extends it downwards. The depth
  // then moves by that height plus the gap: a first part 100 high takes it from 20 to 130.
  void Close(platform::GameObject* node, float height) {
    node->GetComponent<platform::RectTransform>()->sizeDelta.y = height;
    y_ += height + kGap;
  }
  void Space(float height) { y_ += height; }
  // Adds a bottom margin to match the top one; the gap after the last part stays in.
  float height() const { return y_ + kMargin; }
  platform::Engine& engine() { return engine_; }
  platform::HanForms forms() const { return forms_; }

 private:
  platform::Engine& engine_;
  platform::GameObject* picture_;
  platform::HanForms forms_;
  float y_ = kMargin;
};

void Links(platform::Engine& engine, Column& column, int cubeSize) {
  platform::GameObject* row = column.Open("Links");
  column.Close(row, 96.0f);
  auto* inner = row->AddComponent<HelpInnerBt>();
  constexpr float kLink = 72.0f;
  // Counts the links drawn, not the sizes, so skipping the page's own size leaves no hole. Six
  // links remain, 90 apart and centred on slot 2.5: x runs from -225 to 225.
  int slot = 0;
  for (int size = 2; size <= 8; ++size) {
    if (size == cubeSize) continue;
    const std::string n = std::to_string(size);
    const float x = (static_cast<float>(slot) - 2.5f) * (kLink + 18.0f);
    platform::Button* link = ui::TextButton(engine, "Link" + n, row, Place{Vec2{0.5f}, {x, 0.0f}, {kLink, 0.0f}}, n);
    link->AddOnClick([inner, size] { inner->ButtonClick(size); });
    ++slot;
  }
}

// The front face after a step: lit stickers green, the rest the body colour.
void FaceDiagram(platform::Engine& engine, platform::GameObject* parent, int n, const HelpStep& step) {
  constexpr float kFace = 150.0f;
  platform::GameObject* face =
      ui::Node(engine, "Face", parent, Place{{0.0f, 0.5f}, {kFace / 2.0f, 0.0f}, {kFace, kFace}});
  ui::AddImage(face, theme::sprites::kRounded, kCubieBody);
  // A border of 4 on each side leaves 142 for the cells: 71 each at size 2, where the top left
  // sticker's centre is at (-35.5, 35.5). Row 0 is the top row, since y falls as the row grows.
  const float cell = (kFace - 8.0f) / static_cast<float>(n);
  const platform::Vec4 lit = CubeSkinLook(0).stickerColors[2];
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      const Vec2 at{-kFace / 2.0f + 4.0f + cell * (static_cast<float>(column) + 0.5f),
                    kFace / 2.0f - 4.0f - cell * (static_cast<float>(row) + 0.5f)};
      platform::GameObject* sticker = ui::Node(engine, "Sticker", face, Place{Vec2{0.5f}, at, Vec2{cell * 0.86f}});
      ui::AddImage(sticker, theme::sprites::kRounded, step.lit(n, column, row) ? lit : theme::kStarLost)
          ->raycastTarget = false;
    }
  }
}

// Puts the diagram and its text side by side. The text is 390 wide, which leaves 20 between it and
// the 150 wide face.
void Step(Column& column, int n, const HelpStep& step) {
  constexpr float kTextBeside = kTextWidth - 170.0f;
  constexpr float kDiagramHeight = 160.0f;
  platform::GameObject* block = column.Open("Step");
  FaceDiagram(column.engine(), block, n, step);
  platform::GameObject* text = ui::Node(column.engine(), "StepText", block,
                                        Place{{1.0f, 1.0f}, {0.0f, 0.0f}, {kTextBeside, 0.0f}, {1.0f, 1.0f}});
  platform::Label* label = ui::AddLabel(text, step.text, theme::kSmallSize, theme::kPanelText);
  label->alignment = platform::TextAnchor::UpperLeft;
  // The block's height is not known until the text is measured. The taller of text and diagram
  // then sets it, so a long text pushes the next step down and a short one still leaves room for
  // the diagram.
  const float textHeight = FitToText(column.engine(), *label, kTextBeside, column.forms());
  text->GetComponent<platform::RectTransform>()->sizeDelta.y = textHeight;
  column.Close(block, std::max(kDiagramHeight, textHeight));
}

platform::GameObject* BuildPicture(platform::Engine& engine, int cubeSize) {
  const int language = CurrentSession(engine).languageCode;
  const HelpPage page = HelpPageFor(cubeSize, language);
  platform::GameObject* picture = ui::Node(engine, "totalImg" + std::to_string(cubeSize), nullptr,
                                           Place{kTop, {0.0f, 0.0f}, {kPictureWidth, 100.0f}, kTop});
  ui::AddImage(picture, theme::sprites::kRounded, theme::kPanel)->raycastTarget = false;
  Column column(engine, picture, HanFormsOf(language));
  column.Text(page.title, theme::kHeadingSize, theme::kGold, true);
  column.Text(std::string(Text(TextKey::HelpOtherSizes, language)), theme::kSmallSize, theme::kSecondaryText);
  Links(engine, column, cubeSize);
  for (const HelpSection& section : page.controls) {
    column.Text(section.heading, theme::kBodySize, theme::kGold, true);
    for (const std::string& paragraph : section.paragraphs)
      column.Text(paragraph, theme::kSmallSize, theme::kPanelText);
    column.Space(6.0f);
  }
  column.Text(std::string(Text(TextKey::HelpMethod, language)) + page.methodName, theme::kBodySize, theme::kGold, true);
  for (const HelpStep& step : page.steps) Step(column, cubeSize, step);
  picture->GetComponent<platform::RectTransform>()->sizeDelta.y = column.height();
  return picture;
}

platform::GameObject* BuildPopup(platform::Engine& engine) {
  platform::GameObject* popup = ui::Node(engine, "HelpPopup", nullptr, Place{});
  auto* page = popup->AddComponent<HelpObject>();
  // A veil past the page's edges over the whole screen, so no tap reaches the play screen.
  platform::GameObject* veil = ui::Fill(engine, "Veil", popup);
  veil->GetComponent<platform::RectTransform>()->SetOffsets(Vec2{-2000.0f}, Vec2{2000.0f});
  ui::AddImage(veil, theme::sprites::kRounded, theme::kVeil);
  ui::AddImage(ui::Fill(engine, "Page", popup), theme::sprites::kPanel, platform::Vec4{1.0f});

  platform::GameObject* range = ui::Fill(engine, "ScrollRange", popup);
  range->GetComponent<platform::RectTransform>()->SetOffsets({kMargin, kMargin}, {-kMargin, -kBarHeight});
  ui::AddImage(range, theme::sprites::kRounded, platform::Vec4{0.0f});  // catches the drags
  range->AddComponent<platform::RectMask>();
  auto* scroll = range->AddComponent<platform::ScrollRect>();
  scroll->horizontal = true;
  page->_scrollRange = scroll;

  const auto bar = [](float x) { return Place{kTopLeft, {x, -kBarHeight / 2.0f}, {112.0f, 0.0f}}; };
  ui::TextButton(engine, "MinusBt", popup, bar(90.0f), "−")->AddOnClick([page] { page->MinusBtClick(); });
  ui::TextButton(engine, "PlusBt", popup, bar(220.0f), "+")->AddOnClick([page] { page->PlusBtClick(); });
  ui::IconButton(engine, "CloseBt", popup, Place{{1.0f, 1.0f}, {-90.0f, -kBarHeight / 2.0f}}, "icon/close")
      ->AddOnClick([page] { page->CloseBtClick(); });
  ui::AddPopup(popup, [page] { page->CloseBtClick(); });
  return popup;
}

}  // namespace

void RegisterHelpTemplates(platform::Engine& engine) {
  engine.RegisterTemplate(kHelpPopupTemplate, BuildPopup);
  for (int size = 2; size <= 8; ++size) {
    // Each builder holds its own copy of `size`, because it can run after the loop has ended.
    engine.RegisterTemplate(HelpPictureTemplate(size),
                            [size](platform::Engine& host) { return BuildPicture(host, size); });
  }
}

HelpManager* BuildHelpPages(platform::Engine& engine, platform::GameObject* canvas) {
  auto* help = ui::Fill(engine, "HelpManager", canvas)->AddComponent<HelpManager>();
  help->lettersOpenPages = false;
  return help;
}

std::function<void()> OpenHelpPages(HelpManager& help) {
  return [&help] {
    platform::Engine& engine = help.engine();
    SoundManager::Play(engine, sounds::kClick);
    help.AddPopup(std::clamp(hDataManager::getInstance(engine).stageSelectKind(), 2, 8));
  };
}

}  // namespace game
