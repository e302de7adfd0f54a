// The first window on the display it opens on: a size that does not fit the
// usable area (with the title bar's room above it) shrinks keeping its shape,
// one that fits keeps its size, and either is centred in that area.

#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform::sdl {
namespace {

struct FitCase {
  const char* name;
  int width;
  int height;
  WindowRect usable;
  WindowRect expected;
};
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, PlacesTheWindow) {
  const FitCase& c = GetParam();
  EXPECT_EQ(FitWindow(c.width, c.height, c.usable), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(
        // 540x960 on a 1366x768 laptop opened at y = -96 with its bottom cut off.
        FitCase{"PortraitOnALaptopShrinksToItsHeight", 540, 960, {0, 0, 1366, 768}, {478, 40, 409, 728}},
        FitCase{"PortraitOnAFullHdScreenKeepsItsSize", 540, 960, {0, 0, 1920, 1080}, {690, 80, 540, 960}},
        FitCase{"APanelAtTheTopMovesTheAreaDown", 540, 960, {0, 27, 1366, 741}, {486, 67, 394, 701}},
        FitCase{"ASecondDisplayToTheRightIsItsOwnArea", 540, 960, {1920, 0, 1366, 768}, {2398, 40, 409, 728}},
        FitCase{"LandscapeWiderThanANarrowScreenShrinksToItsWidth", 1600, 900, {0, 0, 1024, 768}, {0, 116, 1024, 576}},
        FitCase{"AWindowThatFitsExactlyStaysWhole", 800, 600, {0, 0, 800, 640}, {0, 40, 800, 600}}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace platform::sdl
