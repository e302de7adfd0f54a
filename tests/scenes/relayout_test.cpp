// Every registered scene, started on one screen size and resized mid-scene,
// lays out as a fresh start at the new size: each UI object's rectangle on its
// canvas, shown and hidden ones alike, within a small tolerance.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "tests/scenes/scene_on_its_own.h"

namespace game::testing {
namespace {

// One tall and one wide size, so a resize between them changes the shape of the screen and not
// just its scale.
constexpr ScreenSize kPortrait{540, 960};
constexpr ScreenSize kLandscape{1280, 720};
constexpr float kTolerance = 0.5f;  // canvas units
constexpr int kSettleFrames = 20;   // half a second: a slide or a spring comes to rest

// The rectangle is kept for hidden objects too, so one that is laid out wrongly while hidden is
// still noticed.
struct Placed {
  platform::Rect rect;
  bool shown = false;
};

// Each UI object by its path, a repeated path numbered in creation order.
using Layout = std::map<std::string, Placed>;

Layout LayoutOf(const platform::Engine& engine) {
  Layout layout;
  std::map<std::string, int> seen;
  for (const auto& object : engine.objects()) {
    if (object->destroyed()) continue;
    const auto* rect = object->GetComponent<platform::RectTransform>();
    // Only objects on a canvas have a rectangle to compare.
    if (rect == nullptr || rect->canvas() == nullptr) continue;
    const std::string path = PathOf(object.get());
    // Three objects with the path Canvas/Row/Star get the keys ending in #0, #1 and #2. Pairing
    // them between two runs relies on both runs creating them in the same order.
    layout[path + "#" + std::to_string(seen[path]++)] = {rect->CanvasRect(), object->activeInHierarchy()};
  }
  return layout;
}

// Each axis is held to the tolerance separately, limit included: 10.0 and 10.5 are near, 10.0 and
// 10.6 are not.
bool Near(platform::Vec2 a, platform::Vec2 b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

std::string RectText(const platform::Rect& r) {
  std::ostringstream out;
  out << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
  return out.str();
}

// What differs, one line per object, at most `limit` lines.
std::vector<std::string> Differences(const Layout& resized, const Layout& fresh, std::size_t limit = 12) {
  std::vector<std::string> lines;
  const auto add = [&](const std::string& line) {
    // Lines past the limit are dropped, which keeps a failure readable; the list is still empty
    // only when nothing differs.
    if (lines.size() < limit) lines.push_back(line);
  };
  for (const auto& [path, placed] : fresh) {
    const auto found = resized.find(path);
    if (found == resized.end()) {
      add(path + ": only in the fresh start");
      continue;
    }
    const Placed& other = found->second;
    if (other.shown != placed.shown) add(path + (placed.shown ? ": hidden after the resize" : ": shown after it"));
    // Comparing both corners checks the size as well as the position.
    if (!Near(other.rect.min, placed.rect.min) || !Near(other.rect.max, placed.rect.max)) {
      add(path + ": " + RectText(other.rect) + " after the resize, " + RectText(placed.rect) + " fresh");
    }
  }
  // Objects in both layouts were compared above, so this pass only looks for ones the fresh start
  // lacks.
  for (const auto& [path, placed] : resized) {
    if (!fresh.contains(path)) add(path + ": only after the resize");
  }
  return lines;
}

std::string SizeName(ScreenSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Kept in the order RegisteredScenes returns, since the coverage test compares the two lists
// element by element.
const std::vector<int> kScenes = {eSCENE_Intro,  eSCENE_AGREE, eSCENE_MOREGAMES,  eSCENE_MAIN,
                                  eSCENE_INGAME, eSCENE_GDPR,  eSCENE_STAGESELECT};

struct ResizeCase {
  int scene;
  std::vector<ScreenSize> sizes;  // the first to start on, then each resize in turn

  std::string Name() const {
    std::string name = SceneName(scene) + "_" + SizeName(sizes.front());
    for (std::size_t i = 1; i < sizes.size(); ++i) name += "_to_" + SizeName(sizes[i]);
    // Test names allow only letters, digits and underscores, so the main menu's first case becomes
    // main_menu_540x960_to_1280x720. The cast is needed because isalnum is undefined for negative
    // char values.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return name;
  }
};
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.Name(); }

// Three cases for each of the seven scenes, 21 in all.
std::vector<ResizeCase> Cases() {
  std::vector<ResizeCase> cases;
  for (const int scene : kScenes) {
    cases.push_back({scene, {kPortrait, kLandscape}});
    // There and back again: anything the landscape layout leaves behind shows up against a fresh
    // portrait start.
    cases.push_back({scene, {kPortrait, kLandscape, kPortrait}});
    cases.push_back({scene, {kLandscape, kPortrait}});
  }
  return cases;
}

// Fails when a scene is registered without being added to kScenes, so a new scene cannot go
// untested here.
TEST(RelayoutScenes, TheCasesCoverEveryRegisteredScene) { EXPECT_EQ(RegisteredScenes(), kScenes); }

class RelayoutTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(RelayoutTest, AResizedSceneLaysOutAsAFreshStartAtTheNewSize) {
  const ResizeCase& c = GetParam();
  SceneOnItsOwn resized(c.scene, c.sizes.front());
  for (std::size_t i = 1; i < c.sizes.size(); ++i) {
    resized.game().ResizeScreen(c.sizes[i].width, c.sizes[i].height);
    resized.game().RunFrames(kSettleFrames);
  }
  SceneOnItsOwn fresh(c.scene, c.sizes.back());
  // Runs as many frames as the resized game did, 20 for one resize and 40 for two, so slides and
  // timers have had the same time in both.
  fresh.game().RunFrames(kSettleFrames * static_cast<int>(c.sizes.size() - 1));

  // Layouts are comparable only if both games are still on the same scene.
  ASSERT_EQ(resized.engine().activeScene(), fresh.engine().activeScene());
  const Layout after = LayoutOf(resized.engine());
  // Two empty layouts would show no differences, so an empty one must fail here.
  ASSERT_FALSE(after.empty());
  const std::vector<std::string> differences = Differences(after, LayoutOf(fresh.engine()));
  EXPECT_TRUE(differences.empty()) << ::testing::PrintToString(differences);
}

INSTANTIATE_TEST_SUITE_P(Scenes, RelayoutTest, ::testing::ValuesIn(Cases()), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
