// Every text of every language fits its box with the real fonts: the labels
// of each screen in each language, and the texts of screens still to come in
// a popup's body. A text that fits no way fails with its screen, its label,
// its language and its box. The help pages, built with the real fonts as in
// the window, draw every text at its own size, wrapped, at the window's scales.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "consent/gdpr_popup.h"
#include "data/run_values.h"
#include "data/session.h"
#include "help/help_manager.h"
#include "platform/headless/headless_game.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_rasterizer.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "scenes/consent_scenes.h"
#include "scenes/play_launcher.h"
#include "scenes/ui_builder.h"
#include "screens/result_object.h"
#include "stats/classic_stats_view.h"
#include "text/localized_text.h"
#include "text/texts.h"

namespace game {
namespace {

using platform::sdl::FitLabel;

struct Screen {
  const char* name;
  std::optional<PlayChoice> choice;  // none: the main menu
  double seconds = 0.5;              // versus waits for the AI's offer
  bool helpPages = false;            // every size's help page opened over the play screen, built with the fonts
  // Opens what the screen hides at first, so that its labels are written in the language.
  void (*open)(platform::Engine&) = nullptr;
};

void OpenClassicResult(platform::Engine& engine) {
  auto* result = engine.FindIncludingInactive("ResultObject")->GetComponent<ResultObject>();
  result->SimulResultPopup->SetActive(true);
  // The longest times there are, so the lines are as wide as they get.
  std::vector<ClassicSolve> solves(ClassicStatsView::kChartBars, ClassicSolve{20261224, 35999999, 999});
  result->classicStats->Show(solves, RecordsOf(solves));
}

void OpenKeyMap(platform::Engine& engine) { engine.FindIncludingInactive("KeyMapPanel")->SetActive(true); }

// Both pages at once: only each label's own box counts here.
void OpenConsentPopup(platform::Engine& engine) {
  GdprPopup* popup = BuildGdprPopup(engine, ui::Canvas(engine, "PopupCanvas", 10), {});
  popup->_firstPage->SetActive(true);
  popup->_secondPage->SetActive(true);
}

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

std::string PathOf(const platform::GameObject* object) {
  std::string path = object->name();
  for (const platform::GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

class TextsFitTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override { ASSERT_NE(rasterizer, nullptr) << "no Noto Sans found through fontconfig"; }

  // Every label of the screen's objects, shown or not, in its box at the canvas's own scale.
  void ExpectEveryLabelFits(platform::Engine& engine, int language, std::set<TextKey>& seen) {
    for (const auto& object : engine.objects()) {
      auto* label = object->GetComponent<platform::Label>();
      auto* rect = object->GetComponent<platform::RectTransform>();
      if (label == nullptr || rect == nullptr || label->text().empty()) continue;
      if (auto* text = object->GetComponent<LocalizedText>()) seen.insert(text->key);
      const platform::Vec2 room = rect->CanvasRect().size();
      const auto width = static_cast<int>(room.x);
      const auto height = static_cast<int>(room.y);
      const auto size = static_cast<int>(label->fontSize);
      const platform::TextFit fit = FitLabel(*rasterizer, *label, size, width, height, HanFormsOf(language));
      EXPECT_TRUE(fit.fits) << GetParam().name << " " << PathOf(object.get()) << " in " << LanguageTagOf(language)
                            << ": \"" << label->text() << "\" in " << width << "x" << height << " at " << size;
    }
  }

  // A page's texts never shrink, so all of a kind share one size; at every
  // scale the window may draw them at, they wrap inside their boxes.
  void ExpectHelpTextsAtTheirOwnSize(platform::Engine& engine, int language) {
    static constexpr float kWindowScales[] = {0.6f, 0.75f, 0.8f, 1.0f, 1.2f, 1.5f, 2.0f};
    for (const auto& object : engine.objects()) {
      auto* label = object->GetComponent<platform::Label>();
      auto* rect = object->GetComponent<platform::RectTransform>();
      if (label == nullptr || rect == nullptr || label->text().empty()) continue;
      const std::string path = PathOf(object.get());
      if (path.rfind("totalImg", 0) != 0) continue;
      for (const float scale : kWindowScales) {
        const platform::Vec2 room = rect->CanvasRect().size() * scale;
        const auto size = static_cast<int>(std::lround(label->fontSize * scale));
        const platform::TextFit fit = FitLabel(*rasterizer, *label, size, static_cast<int>(room.x),
                                               static_cast<int>(room.y), HanFormsOf(language));
        EXPECT_TRUE(fit.fits && fit.pixelSize == size)
            << path << " in " << LanguageTagOf(language) << " at scale " << scale << ": drawn at " << fit.pixelSize
            << " of " << size << (fit.fits ? "" : ", cut") << " in " << room.x << "x" << room.y;
      }
    }
  }

  std::unique_ptr<platform::sdl::TextRasterizer> rasterizer = platform::sdl::CreateTextRasterizer();
};

TEST_P(TextsFitTest, EveryLabelFitsItsBoxInEveryLanguage) {
  std::set<TextKey> seen;
  for (int language = 0; language < kLanguageCount; ++language) {
    platform::headless::HeadlessGame game;
    CurrentSession(game.engine()).languageCode = language;
    if (GetParam().choice) {
      LaunchGame(game.engine(), *GetParam().choice);
      game.RunSeconds(GetParam().seconds);
    } else {
      LaunchMenu(game.engine());
      game.RunSeconds(1.6);
    }
    CurrentSession(game.engine()).languageCode = language;  // the start-up may have read another
    platform::sdl::FontTextMeasure fonts(*rasterizer);
    if (GetParam().helpPages) {
      game.engine().SetTextMeasure(&fonts);
      for (int size = 2; size <= 8; ++size) game.engine().Instantiate(HelpPictureTemplate(size));
    }
    if (GetParam().open != nullptr) GetParam().open(game.engine());
    game.RunFrames(1);
    ExpectEveryLabelFits(game.engine(), language, seen);
    if (GetParam().helpPages) ExpectHelpTextsAtTheirOwnSize(game.engine(), language);
    game.engine().SetTextMeasure(nullptr);
  }
  EXPECT_FALSE(seen.empty()) << "the screen has no text of the table";
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFitTest,
                         ::testing::Values(Screen{"MainMenu", std::nullopt},
                                           Screen{"StageSelect", PlayChoice{PlayChoice::Kind::StageSelect, 3, 1, 1}},
                                           Screen{"StagePlay", PlayChoice{PlayChoice::Kind::Stage, 3, 7, 1}},
                                           Screen{"HelpPages", PlayChoice{PlayChoice::Kind::Stage, 3, 7, 1}, 0.5, true},
                                           Screen{"ClassicPlay", PlayChoice{PlayChoice::Kind::Classic, 3, 1, 6}},
                                           Screen{"VersusPlay", PlayChoice{PlayChoice::Kind::Versus, 3, 1, 1}, 5.0},
                                           Screen{"ClassicResult", PlayChoice{PlayChoice::Kind::Classic, 3, 1, 1}, 0.5,
                                                  false, OpenClassicResult},
                                           Screen{"KeyMap", PlayChoice{PlayChoice::Kind::Stage, 3, 7, 1}, 0.5, false,
                                                  OpenKeyMap},
                                           Screen{"ConsentPopup", std::nullopt, 0.5, false, OpenConsentPopup}),
                         ::testing::PrintToStringParamName());

// The texts of screens still to come (consent, agreement, cross-promotion) get a popup's body.
TEST(TextsFitInAPopupTest, EveryTextFitsAPopupBodyInEveryLanguage) {
  auto rasterizer = platform::sdl::CreateTextRasterizer();
  ASSERT_NE(rasterizer, nullptr);
  platform::headless::HeadlessGame game;
  auto* label = game.engine().CreateObject("Body")->AddComponent<platform::Label>();
  label->fontSize = platform::theme::kBodySize;
  for (const TextKey key : kAllTextKeys) {
    for (int language = 0; language < kLanguageCount; ++language) {
      label->SetText(TextWith(key, language, "12345"));
      const platform::TextFit fit =
          FitLabel(*rasterizer, *label, static_cast<int>(label->fontSize), 520, 240, HanFormsOf(language));
      EXPECT_TRUE(fit.fits) << static_cast<int>(key) << " in " << LanguageTagOf(language) << ": \"" << label->text()
                            << "\"";
    }
  }
}

}  // namespace
}  // namespace game
