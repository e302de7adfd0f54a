// The part of the window a frame redraws over a still scene must cover every
// piece of the UI that moved or changed, where it was and where it is.

#include "platform/sdl/changed_area.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::sdl::ChangedArea;
using platform::sdl::PieceStamp;
using platform::sdl::PixelBox;

struct AreaCase {
  std::string name;
  std::vector<PieceStamp> before;
  std::vector<PieceStamp> now;
  // No value asks for the whole frame to be drawn, while an empty box means nothing needs
  // redrawing.
  std::optional<PixelBox> expected;
};

class ChangedAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(ChangedAreaTest, BoundsEveryChangedPieceOrAsksForTheWholeFrame) {
  EXPECT_EQ(ChangedArea(GetParam().before, GetParam().now), GetParam().expected);
}

// A stamp pairs a box, given as left, top, right, bottom, with a number for its look; a case
// changes the number to stand for a new look in the same place.
const PieceStamp kPanel{{0, 0, 100, 100}, 1};
const PieceStamp kButton{{10, 10, 30, 20}, 2};
const PieceStamp kRays{{40, 40, 60, 60}, 3};

// Pieces are matched by their place in the list, so a swap counts as two changes and a different
// length gives no box. The answer is one box around old and new places: a button going from
// 10,10,30,20 to 50,70,70,80 gives 10,10,70,80, the lowest left and top with the highest right and
// bottom.
INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedAreaTest,
    testing::Values(
        AreaCase{"NothingChanged", {kPanel, kButton}, {kPanel, kButton}, PixelBox{}},
        AreaCase{"OnePieceChangedLook", {kPanel, kRays}, {kPanel, PieceStamp{kRays.box, 4}}, kRays.box},
        AreaCase{"APieceMovedCoversBothPlaces",
                 {kPanel, kButton},
                 {kPanel, PieceStamp{{50, 70, 70, 80}, 2}},
                 PixelBox{10, 10, 70, 80}},
        AreaCase{"TwoPiecesApartAreBoundTogether",
                 {kButton, kRays},
                 {PieceStamp{kButton.box, 7}, PieceStamp{kRays.box, 8}},
                 PixelBox{10, 10, 60, 60}},
        AreaCase{"AnUnderlyingPieceChangedToo", {kPanel, kRays}, {PieceStamp{kPanel.box, 9}, kRays}, kPanel.box},
        AreaCase{"APieceCameDrawsAll", {kPanel}, {kPanel, kRays}, std::nullopt},
        AreaCase{"APieceWentDrawsAll", {kPanel, kRays}, {kPanel}, std::nullopt},
        AreaCase{"TwoPiecesSwappedPlacesInOrder", {kButton, kRays}, {kRays, kButton}, PixelBox{10, 10, 60, 60}}),
    [](const testing::TestParamInfo<AreaCase>& param) { return param.param.name; });

}  // namespace
