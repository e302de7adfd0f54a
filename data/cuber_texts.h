#pragma once
// The player-visible texts of keyboard turning and classic statistics, in
// English, kept together so they can move into the language table as a set.

#include <array>
#include <string_view>

namespace game::cuber_texts {

// --- Key map (the in-game overlay and the help pages) ---
inline constexpr std::string_view kKeyMapTitle = "Keys";
inline constexpr std::string_view kKeyMapToggle = "F1 shows or hides this key map.";
inline constexpr std::string_view kKeyMapFaces = "R L U D F B: turn that face clockwise as you see it.";
inline constexpr std::string_view kKeyMapPrime = "Hold Shift for the counter-clockwise turn (R').";
inline constexpr std::string_view kKeyMapWide = "Hold Ctrl for a wide turn (r): the face and the layer next to it.";
inline constexpr std::string_view kKeyMapDepth = "A number first turns an inner layer: 2 then R is 2R.";
inline constexpr std::string_view kKeyMapSlices = "M and E turn the middle slices, W the S slice (odd sizes).";
inline constexpr std::string_view kKeyMapRotations = "X Y Z rotate the whole cube, as R, U and F turn.";
inline constexpr std::string_view kKeyMapOthers = "Escape goes back; A and S open the help; F3 the debug overlay.";
// The key map, in the order it is shown.
inline constexpr std::array<std::string_view, 8> kKeyMapLines{kKeyMapFaces,  kKeyMapPrime,  kKeyMapWide,
                                                              kKeyMapDepth,  kKeyMapSlices, kKeyMapRotations,
                                                              kKeyMapOthers, kKeyMapToggle};

// --- Classic statistics (the classic result and the classic selection) ---
inline constexpr std::string_view kStatsBest = "Best";
inline constexpr std::string_view kStatsAo5 = "Ao5";
inline constexpr std::string_view kStatsAo12 = "Ao12";
inline constexpr std::string_view kStatsCurrent = "now";
inline constexpr std::string_view kStatsBestAverage = "best";
inline constexpr std::string_view kStatsSolves = "Solves";
inline constexpr std::string_view kStatsNone = "-";
inline constexpr std::string_view kStatsChartTitle = "Recent times";
// The classic selection shows the whole-cube mission's statistics of each size.
inline constexpr std::string_view kStatsWholeCubeChartTitle = "Whole cube, recent";

}  // namespace game::cuber_texts
