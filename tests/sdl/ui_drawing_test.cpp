// The UI pass in a real (offscreen) window: fills, clipping, tints, sprites,
// and that labels are rasterised once, not per frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/recording_log.h"
#include "platform/sdl/picture.h"
#include "platform/sdl/sdl_game.h"
#include "platform/sdl/text_cache.h"
#include "platform/theme.h"
#include "tests/platform/png_header.h"
#include "tests/sdl/test_window.h"

namespace {

using platform::Vec2;
using platform::Vec4;
using platform::sdl::Picture;

class UiDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    game = platform::sdl::testing::OpenTestWindow(folder, 1, error, {}, &log);
    ASSERT_NE(game, nullptr) << error;
    platform::Engine& engine = game->engine();
    // A canvas of one unit per pixel, so canvas rectangles are screen rectangles.
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
  }
  void TearDown() override {
    game.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  platform::GameObject* AddImage(platform::GameObject* parent, Vec2 low, Vec2 high, Vec4 color) {
    platform::GameObject* object = game->engine().CreateObject("Image", parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2{0.0f};
    rect->anchoredPosition = low;
    rect->sizeDelta = high - low;
    object->AddComponent<platform::Image>()->color = color;
    return object;
  }

  Picture Frame() {
    platform::sdl::RunOptions run;
    run.frames = 1;
    run.screenshot = folder / "frame.png";
    EXPECT_TRUE(game->Run(run).screenshotSaved);
    return platform::sdl::LoadPicture(run.screenshot).value_or(Picture{});
  }

  // Pixel at canvas point (x, y up).
  static std::uint32_t At(const Picture& picture, int x, int y) {
    return picture.PixelAt(x, picture.height - 1 - y) >> 8;
  }

  // One folder per test and process: runs side by side (other builds, other worktrees) must not share it.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      (std::string("brindleton-ui-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
       std::to_string(::getpid()));
  platform::RecordingLog log;
  std::unique_ptr<platform::sdl::SdlGame> game;
  platform::GameObject* canvas = nullptr;
};

TEST_F(UiDrawingTest, LaterSiblingsDrawOnTopAndMasksClipTheirChildren) {
  AddImage(canvas, {0, 0}, {200, 200}, Vec4{1, 0, 0, 1});
  AddImage(canvas, {100, 0}, {300, 200}, Vec4{0, 0, 1, 1});  // over the red one's right half
  platform::GameObject* mask = AddImage(canvas, {0, 300}, {100, 400}, Vec4{0, 1, 0, 1});
  mask->AddComponent<platform::RectMask>();
  AddImage(mask, {0, 0}, {300, 200}, Vec4{1, 1, 1, 1});  // laid out in the mask, and larger than it
  const Picture shot = Frame();
  EXPECT_EQ(At(shot, 50, 100), 0xFF0000u);
  EXPECT_EQ(At(shot, 150, 100), 0x0000FFu);
  EXPECT_EQ(At(shot, 50, 350), 0xFFFFFFu);   // inside the mask
  EXPECT_EQ(At(shot, 150, 350), 0x000000u);  // clipped away beside it
  EXPECT_EQ(At(shot, 50, 450), 0x000000u);   // and above it
}

TEST_F(UiDrawingTest, FillAmountsShowTheRightPart) {
  const struct {
    platform::FillMethod method;
    Vec2 shown, hidden;  // offsets inside a 100x100 image
  } cases[] = {
      {platform::FillMethod::Horizontal, {20, 50}, {80, 50}},
      {platform::FillMethod::Vertical, {50, 20}, {50, 80}},
      // Radial from the bottom, clockwise: a quarter covers the lower-left.
      {platform::FillMethod::Radial360, {20, 20}, {80, 80}},
  };
  std::vector<platform::GameObject*> images;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Vec2 low{static_cast<float>(i) * 120.0f, 0.0f};
    platform::GameObject* object = AddImage(canvas, low, low + Vec2{100.0f}, Vec4{1.0f});
    auto* image = object->GetComponent<platform::Image>();
    image->filled = true;
    image->fillMethod = cases[i].method;
    image->fillAmount = cases[i].method == platform::FillMethod::Radial360 ? 0.25f : 0.5f;
  }
  const Picture shot = Frame();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int left = static_cast<int>(i) * 120;
    EXPECT_EQ(At(shot, left + static_cast<int>(cases[i].shown.x), static_cast<int>(cases[i].shown.y)), 0xFFFFFFu) << i;
    EXPECT_EQ(At(shot, left + static_cast<int>(cases[i].hidden.x), static_cast<int>(cases[i].hidden.y)), 0x000000u)
        << i;
  }
}

TEST_F(UiDrawingTest, ButtonTintsItsGraphicAndMissingSpritesDrawPlain) {
  platform::GameObject* object = AddImage(canvas, {0, 0}, {100, 100}, Vec4{1.0f});
  auto* button = object->AddComponent<platform::Button>();
  button->disabledTint = Vec4{0.5f, 0.5f, 0.5f, 1.0f};
  button->SetInteractable(false);
  AddImage(canvas, {200, 0}, {300, 100}, Vec4{0, 1, 0, 1})->GetComponent<platform::Image>()->sprite = "no/such";
  // A downloaded picture that is not there (yet), and one whose name tries to leave its folder: nothing drawn.
  AddImage(canvas, {400, 0}, {500, 100}, Vec4{1.0f})->GetComponent<platform::Image>()->sprite = "picture:missing.png";
  AddImage(canvas, {400, 200}, {500, 300}, Vec4{1.0f})->GetComponent<platform::Image>()->sprite = "picture:../x.png";
  const Picture shot = Frame();
  const std::uint32_t tinted = At(shot, 50, 50);
  EXPECT_NEAR(static_cast<int>(tinted >> 16), 128, 2);
  EXPECT_EQ(At(shot, 250, 50), 0x00FF00u);
  EXPECT_EQ(At(shot, 450, 50), 0x000000u);
  EXPECT_EQ(At(shot, 450, 250), 0x000000u);
}

TEST_F(UiDrawingTest, ThemeSpritesAreAllPaintedAndDownloadedPicturesShowOnceDecoded) {
  // A red PNG in the picture folder, drawn by its file name, and one whose header names 8192x8192.
  Picture red{4, 4, std::vector<std::uint8_t>(64, 0)};
  for (std::size_t i = 0; i < red.rgba.size(); i += 4) red.rgba[i] = red.rgba[i + 3] = 255;
  const std::filesystem::path pictures = folder / "cache" / "pictures";
  std::filesystem::create_directories(pictures);
  ASSERT_TRUE(platform::sdl::SavePng(red, pictures / "promo.png"));
  std::ofstream(pictures / "huge.png", std::ios::binary) << platform::testing::PngHeader(8192, 8192);
  AddImage(canvas, {0, 0}, {100, 100}, Vec4{1.0f})->GetComponent<platform::Image>()->sprite = "picture:promo.png";
  AddImage(canvas, {400, 0}, {500, 100}, Vec4{1.0f})->GetComponent<platform::Image>()->sprite = "picture:huge.png";
  AddImage(canvas, {200, 0}, {300, 100}, Vec4{1.0f})->GetComponent<platform::Image>()->sprite =
      platform::theme::sprites::kPrimaryButton;
  // The decoder's worker takes the two pictures in either order, and a loaded machine may keep it
  // waiting: frames go on until both are done (a generous bound, not a measure of speed).
  const auto refused = [&] {
    for (const std::string& line : log.Formatted()) {
      if (line.find("huge.png is not drawn") != std::string::npos) return true;
    }
    return false;
  };
  Picture shot = Frame();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while ((At(shot, 50, 50) != 0xFF0000u || !refused()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    shot = Frame();
  }
  EXPECT_EQ(At(shot, 50, 50), 0xFF0000u);
  EXPECT_EQ(At(shot, 450, 50), 0x000000u);
  EXPECT_EQ(At(shot, 250, 50), 0xFFB547u);  // the primary button's face
  EXPECT_EQ(At(shot, 201, 99), 0x000000u);  // outside its rounded corner
  EXPECT_TRUE(refused()) << ::testing::PrintToString(log.Formatted());
}

// Counts how often text is rasterised.
class CountingRasterizer : public platform::sdl::TextRasterizer {
 public:
  void Measure(std::string_view, const platform::sdl::TextStyle&, int, int& width, int& height) override {
    width = height = 8;
  }
  platform::sdl::TextBitmap Rasterize(std::string_view text, const platform::sdl::TextStyle& style, int) override {
    ++calls;
    lastSize = style.pixelSize;
    return {static_cast<int>(text.size()), 4, 1, std::vector<std::uint8_t>(text.size() * 4, 255)};
  }
  int calls = 0;
  int lastSize = 0;
};

TEST_F(UiDrawingTest, TextIsRasterisedOncePerChangeNotPerFrame) {
  CountingRasterizer rasterizer;
  platform::sdl::TextCache cache(game->gl(), &rasterizer);
  platform::GameObject* object = game->engine().CreateObject("Label", canvas);
  auto* label = object->AddComponent<platform::Label>();
  label->SetText("12:00");
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_NE(cache.Get(*label, 30, 200, 60, platform::HanForms::Korean), nullptr);
    cache.EndFrame();
  }
  EXPECT_EQ(rasterizer.calls, 1);
  label->SetText("12:01");
  EXPECT_NE(cache.Get(*label, 30, 200, 60, platform::HanForms::Korean), nullptr);
  EXPECT_EQ(rasterizer.calls, 2);
  EXPECT_NE(cache.Get(*label, 45, 200, 60, platform::HanForms::Korean), nullptr);  // the window was resized
  EXPECT_EQ(rasterizer.lastSize, 45);
  cache.EndFrame();
  cache.EndFrame();  // a frame without the label drops its texture
  EXPECT_NE(cache.Get(*label, 45, 200, 60, platform::HanForms::Korean), nullptr);
  EXPECT_EQ(rasterizer.calls, 4);
  label->SetText("");
  EXPECT_EQ(cache.Get(*label, 45, 200, 60, platform::HanForms::Korean), nullptr);
}

}  // namespace
