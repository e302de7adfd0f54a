#pragma once
// The play screen's texts, in English and all in this one place until the
// texts subsystem translates them.

#include <string_view>

namespace game::play_texts {

inline constexpr std::string_view kStage = "Stage";  // before the stage number
inline constexpr std::string_view kSkip = "Skip";

// The tutorial's captions name the touch way and the mouse way.
inline constexpr std::string_view kZoomCaption = "Pinch to zoom\nMouse: turn the wheel or right-drag";
inline constexpr std::string_view kRotateCaption = "Drag beside the cube to turn it\nMouse: left-drag beside the cube";
inline constexpr std::string_view kTwistCaption = "Twist with two fingers\nMouse: right-drag around the centre";
inline constexpr std::string_view kTurnCaption = "Swipe on the cube to turn a layer\nMouse: left-drag across the cube";

// What classic mode `gameStyle` (1 ... 8) asks; nothing for other modes.
constexpr std::string_view MissionDescription(int gameStyle) {
  switch (gameStyle) {
    case 1: return "Match all 6 sides.";
    case 2: return "Match only 1 sides.";
    case 3:
    case 4: return "Match only 2 sides.";
    case 5:
    case 6: return "Match only 3 sides.";
    case 7:
    case 8: return "Match only 4 sides.";
    default: return "";
  }
}

}  // namespace game::play_texts
