/*
 * Keeps the look of every skin in one constant table and hands out entries by number. The small
 * constexpr helpers only shape the rows: they put colours and patterns into sticker order, where
 * position 0 is +Z and position 5 is -Y. Callers get a reference into the table, which lives as
 * long as the program, and a number out of range leads to Classic instead of a failure.
 */
#include "scenes/cube_skins.h"

#include "platform/render.h"

namespace game {
namespace {

using platform::theme::Rgb;
namespace patterns = platform::patterns;

constexpr std::array<int, 6> Plain{patterns::kNone, patterns::kNone, patterns::kNone,
                                   patterns::kNone, patterns::kNone, patterns::kNone};
// The same pattern on all six faces, for skins whose material shows everywhere, such as Wood.
constexpr std::array<int, 6> All(int pattern) { return {pattern, pattern, pattern, pattern, pattern, pattern}; }

// Argument order becomes array order, and so decides which sticker gets which colour.
constexpr std::array<platform::Vec4, 6> Colors(unsigned plusZ, unsigned minusZ, unsigned plusX, unsigned minusX,
                                               unsigned plusY, unsigned minusY) {
  return {Rgb(plusZ), Rgb(minusZ), Rgb(plusX), Rgb(minusX), Rgb(plusY), Rgb(minusY)};
}

// A row's place is its skin number, so inserting or reordering rows changes the look behind
// existing numbers. Each row closes with gloss, sticker emission and body emission: Night ends in
// 0.4, 0.25 and 0.8. The array size is fixed, so a missing row would still compile and leave a
// zeroed skin at the end. Monochrome and Colour-blind safe vary the pattern from face to face, so
// their faces differ by more than colour.
const std::array<CubeSkin, kCubeSkinCount> kSkins{{
    {"Classic", Colors(0xB71234, 0xFF5800, 0x009B48, 0x0046AD, 0xF7F7F2, 0xFFD500), Plain, kCubieBody, 0.35f, 0.0f,
     0.0f},
    {"Pastel", Colors(0xFF8FA3, 0xC890E8, 0x86DDA8, 0x70B8E8, 0xF7F3EA, 0xF7DC6F), Plain, Rgb(0x4A4E69), 0.3f, 0.0f,
     0.0f},
    {"Neon", Colors(0xFF2E88, 0xFF8A00, 0x39FF14, 0x00E5FF, 0xF5F5F5, 0xFFF200), Plain, Rgb(0x050507), 0.5f, 0.6f,
     0.0f},
    {"Ocean", Colors(0x1D4ED8, 0x22D3EE, 0x0F9D8A, 0xFF7B6B, 0xF1F5F9, 0xF2D49B), Plain, Rgb(0x0B2239), 0.45f, 0.0f,
     0.0f},
    {"Forest", Colors(0xB23A2E, 0xD9A441, 0x2E8B3E, 0xA6D86B, 0xEFE8D8, 0x7A4A24), Plain, Rgb(0x1E1A14), 0.25f, 0.0f,
     0.0f},
    {"Candy", Colors(0xFF4F9A, 0xFF9F1C, 0x7BE495, 0x5BC0EB, 0xFDFDFD, 0xFDE74C), Plain, Rgb(0x2B2033), 0.6f, 0.0f,
     0.0f},
    {"Metallic", Colors(0xC26A3D, 0x6E4E22, 0x6D95C4, 0x3C3F45, 0xD9DCE1, 0xE2B93B), All(patterns::kBrushed),
     kCubieBody, 0.85f, 0.0f, 0.0f},
    {"Wood", Colors(0xA8452A, 0xE8B04F, 0x7D8C5A, 0x5A3920, 0xF3E7C9, 0x8796A8), All(patterns::kWoodGrain),
     Rgb(0x2A1D14), 0.2f, 0.0f, 0.0f},
    {"Marble", Colors(0xC97B84, 0xE3C88F, 0x7FA99B, 0x4F6D9A, 0xF2F0EB, 0xA0522D), All(patterns::kMarble),
     Rgb(0x2A2A30), 0.7f, 0.0f, 0.0f},
    {"Night", Colors(0xF72585, 0xFFD166, 0x06D6A0, 0x7209B7, 0xF1F1FF, 0x4CC9F0), Plain, Rgb(0x0A0C1A), 0.4f, 0.25f,
     0.8f},
    {"Sunset", Colors(0xFF5E5B, 0xFF9A3C, 0xD94C8A, 0x3E7CB1, 0xFFE08A, 0x6C4A8C), All(patterns::kGradient),
     Rgb(0x1C1426), 0.35f, 0.0f, 0.0f},
    {"Monochrome",
     Colors(0x3A3A3A, 0x5F5F5F, 0x858585, 0xABABAB, 0xF5F5F5, 0xD0D0D0),
     {patterns::kSquare, patterns::kCross, patterns::kCircle, patterns::kStripes, patterns::kNone, patterns::kDots},
     kCubieBody,
     0.3f,
     0.0f,
     0.0f},
    {"Retro", Colors(0xD9482B, 0xF2A541, 0x6A994E, 0x2A9D8F, 0xF1E3C8, 0x7B3F61), Plain, Rgb(0x2B211B), 0.25f, 0.0f,
     0.0f},
    {"Jewel", Colors(0xC3142D, 0xF2A900, 0x0F9B5A, 0x1F4FB8, 0xEDE8E0, 0x8E44AD), Plain, kCubieBody, 0.9f, 0.1f, 0.0f},
    {"Ice", Colors(0xFF7FB0, 0xB36CF0, 0x4CD6A0, 0x1846C8, 0xF5FBFF, 0x3FD0F0), Plain, Rgb(0xCFE8F7, 0.45f), 0.8f, 0.0f,
     0.0f},
    {"Lava", Colors(0xFF3B1F, 0xFF8C1A, 0xA3201B, 0x6B5B55, 0xF2E2D2, 0xFFD23F), Plain, Rgb(0x1A0E0A), 0.3f, 0.45f,
     0.3f},
    {"Colour-blind safe",
     Colors(0xE69F00, 0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xD55E00),
     {patterns::kCircle, patterns::kTriangle, patterns::kSquare, patterns::kCross, patterns::kDiamond, patterns::kStar},
     kCubieBody,
     0.35f,
     0.0f,
     0.0f},
}};

}  // namespace

const CubeSkin& CubeSkinLook(int skin) {
  // Checked while still signed, since a negative number cast to size_t would become a huge index:
  // 16 is the last row, 17 and -1 give row 0.
  if (skin < 0 || skin >= kCubeSkinCount) return kSkins[0];
  return kSkins[static_cast<std::size_t>(skin)];
}

}  // namespace game
