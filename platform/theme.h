#pragma once
// The game's one look: palette, corner radius, type scale and the names of
// the sprites the drawing backend provides. It lives in the engine layer
// because the backend paints every sprite from these colours and sizes, and a
// screen that tints a plain shape must get the same colour as the painted
// button next to it. Screens take their colours and sizes from here, never as
// literals of their own. The cube's own colours are the game's (scenes/cube_skins.h).

#include <array>
#include <string_view>

#include "platform/math.h"

namespace platform::theme {

constexpr Vec4 Rgb(unsigned hex, float alpha = 1.0f) {
  return Vec4{static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
              static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}

// --- Palette ---------------------------------------------------------------
inline constexpr Vec4 kBackgroundTop = Rgb(0x1B2440);
inline constexpr Vec4 kBackgroundBottom = Rgb(0x0E1326);
inline constexpr Vec4 kPanel = Rgb(0x243056);
inline constexpr Vec4 kPanelBorder = Rgb(0x33427A);
inline constexpr Vec4 kPanelText = Rgb(0xF4F6FF);
inline constexpr Vec4 kSecondaryText = Rgb(0xA9B3D6);
inline constexpr Vec4 kPrimaryButton = Rgb(0xFFB547);
inline constexpr Vec4 kPrimaryButtonText = Rgb(0x3A2300);
inline constexpr Vec4 kPrimaryButtonPressed = Rgb(0xE89B2C);
inline constexpr Vec4 kSecondaryButton = Rgb(0x3C4C86);
inline constexpr Vec4 kSecondaryButtonText = Rgb(0xF4F6FF);
inline constexpr Vec4 kDanger = Rgb(0xFF4146);
inline constexpr Vec4 kCounterText = Rgb(0xFFFE9E);
inline constexpr Vec4 kGold = Rgb(0xFFC83D);
inline constexpr Vec4 kStar = Rgb(0xFFD54A);
inline constexpr Vec4 kStarLost = Rgb(0x5A6386);
inline constexpr Vec4 kLocked = Rgb(0xB4B4B4);
inline constexpr Vec4 kVeil = Vec4{0.0f, 0.0f, 0.0f, 0.6f};

// --- Debug overlay (F3) ------------------------------------------------------
inline constexpr Vec4 kDebugPanel = Rgb(0x0E1326, 0.9f);
inline constexpr Vec4 kDebugPanelBorder = kPanelBorder;
inline constexpr Vec4 kDebugKey = kSecondaryText;
inline constexpr Vec4 kDebugValue = kPanelText;
inline constexpr Vec4 kDebugHeading = kGold;
inline constexpr Vec4 kDebugMark = Rgb(0x56B4E9);  // sky blue: no sticker or button is

// --- Shapes (canvas units of the 720x1280 reference) -------------------------
inline constexpr float kCornerRadius = 24.0f;
inline constexpr float kButtonHeight = 96.0f;
inline constexpr float kButtonDepth = 4.0f;  // darker bottom edge
inline constexpr float kIconButtonSize = 112.0f;
inline constexpr float kIconStroke = 8.0f;
inline constexpr float kStageFaceSize = 104.0f;  // the stage buttons' pictures
inline constexpr Vec2 kPathAcrossSize{36.0f, 14.0f};
inline constexpr Vec2 kPathUpSize{14.0f, 58.0f};

// --- Type scale ---------------------------------------------------------------
inline constexpr float kTitleSize = 64.0f;
inline constexpr float kHeadingSize = 44.0f;
inline constexpr float kButtonTextSize = 36.0f;
inline constexpr float kBodySize = 30.0f;
inline constexpr float kSmallSize = 24.0f;
inline constexpr float kHudNumberSize = 48.0f;  // bold, tabular digits
inline constexpr float kDebugTextSize = 20.0f;  // the debug overlay's lines and labels

// --- Sprites ----------------------------------------------------------------------
// Nine-sliced shapes stretch to any rectangle and keep their rounded corners.
namespace sprites {
inline constexpr const char* kRounded = "ui/rounded";  // white, tint with Image::color
inline constexpr const char* kPanel = "ui/panel";      // panel colour with its border
inline constexpr const char* kPrimaryButton = "ui/button_primary";
inline constexpr const char* kSecondaryButton = "ui/button_secondary";
inline constexpr const char* kSavedButton = "ui/button_saved";  // secondary with a gold rim: a saved game
inline constexpr const char* kCircle = "ui/circle";             // white disc
inline constexpr const char* kStar = "ui/star";
inline constexpr const char* kStarLost = "ui/star_lost";
inline constexpr const char* kShine = "ui/shine";
inline constexpr const char* kHand = "ui/hand";
inline constexpr const char* kCoin = "ui/coin";
// Stage buttons: open faces by stars earned, the locked face, the next-stage
// ring, and the path pieces across a row and up to the row before.
inline constexpr std::array<const char*, 4> kStageOpen{"stage/open0", "stage/open1", "stage/open2", "stage/open3"};
inline constexpr const char* kStageLock = "stage/lock";
inline constexpr const char* kStageNext = "stage/next";
inline constexpr const char* kPathAcross = "stage/path_h";
inline constexpr const char* kPathUp = "stage/path_v";
// Icons: strokes on the 112 circle of a secondary button.
inline constexpr std::array<std::string_view, 17> kIcons{
    "icon/pause",    "icon/undo",      "icon/hint",     "icon/reset",         "icon/help",          "icon/skip",
    "icon/sound_on", "icon/sound_off", "icon/music_on", "icon/music_off",     "icon/shop",          "icon/coin",
    "icon/lock",     "icon/back",      "icon/close",    "icon/fullscreen_on", "icon/fullscreen_off"};
// Flags by nation code ("flag/kr"), and "flag/none" for no nation.
inline constexpr std::array<std::string_view, 15> kFlagCodes{"kr", "jp", "br", "pa", "pe", "pf", "zm",  "zw",
                                                             "as", "gr", "us", "gb", "au", "ca", "none"};
}  // namespace sprites

}  // namespace platform::theme
