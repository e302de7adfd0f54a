// Simplified flat flags, 3:2 with rounded corners, by nation code.

#include <cmath>
#include <functional>
#include <vector>

#include "platform/sdl/painter.h"
#include "platform/sdl/sprite_art.h"
#include "platform/theme.h"

namespace platform::sdl {
namespace {

using platform::theme::Rgb;
// Paints a small picture for each code in a table and adds it to the sprite atlas. Each entry
// pairs a code with a painting function made of filled shapes and strokes; PaintFlags gives it a
// fresh Painter, rounds the corners and stores the result under "flag/" plus the code. Painters
// work on a 96 by 64 canvas with the origin at the top left and y growing downwards. Later shapes
// cover earlier ones, so the order of calls inside a painter is part of the design.
constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr float kW = static_cast<float>(kWidth);
constexpr float kH = static_cast<float>(kHeight);
// 0.08 of the width, so 7.68 units.
constexpr float kCornerRadius = 0.08f * kW;

const Vec4 kWhite = Rgb(0xFFFFFF);
const Vec4 kYellow = Rgb(0xF7CE00);
const Vec4 kBlack = Rgb(0x111111);

void HorizontalStripes(Painter& p, std::initializer_list<Vec4> colors) {
  // The bands share the height equally: seven colours give 64 / 7, about 9.14 units each.
  const float band = kH / static_cast<float>(colors.size());
  float y = 0.0f;
  for (const Vec4& color : colors) {
    // The extra half unit overlaps the next band, so no seam shows where an edge falls between two
    // pixels. The next band then paints over the surplus.
    p.FillRect({0, y}, {kW, y + band + 0.5f}, color);
    y += band;
  }
}

// Each share is a fraction of the full width, and the shares should add up to 1, or a strip on the
// right stays unpainted. Shares of 0.25, 0.5 and 0.25 put the edges at 24 and 72.
void VerticalStripes(Painter& p, std::initializer_list<std::pair<float, Vec4>> parts) {
  float x = 0.0f;
  for (const auto& [share, color] : parts) {
    p.FillRect({x, 0}, {x + share * kW + 0.5f, kH}, color);
    x += share * kW;
  }
}

// Line widths scale with the width of the box alone, so the box has to keep the 3:2 shape. At half
// size the scale is 0.5 and the 13-unit diagonal becomes 6.5 units.
void UnionJack(Painter& p, Vec2 low, Vec2 high) {
  const float scale = (high.x - low.x) / kW;
  p.FillRect(low, high, Rgb(0x012169));
  p.StrokeLine(low, high, 13.0f * scale, kWhite);
  p.StrokeLine({low.x, high.y}, {high.x, low.y}, 13.0f * scale, kWhite);
  p.StrokeLine(low, high, 5.0f * scale, Rgb(0xC8102E));
  p.StrokeLine({low.x, high.y}, {high.x, low.y}, 5.0f * scale, Rgb(0xC8102E));
  // The upright cross comes after both pairs of diagonals, so it covers the point where they meet.
  const Vec2 centre = (low + high) * 0.5f;
  p.FillRect({low.x, centre.y - 10.0f * scale}, {high.x, centre.y + 10.0f * scale}, kWhite);
  p.FillRect({centre.x - 10.0f * scale, low.y}, {centre.x + 10.0f * scale, high.y}, kWhite);
  // Red reaches 6 units from the centre line and the white below it 10, which leaves a white edge
  // of 4 units on each side.
  p.FillRect({low.x, centre.y - 6.0f * scale}, {high.x, centre.y + 6.0f * scale}, Rgb(0xC8102E));
  p.FillRect({centre.x - 6.0f * scale, low.y}, {centre.x + 6.0f * scale, high.y}, Rgb(0xC8102E));
}

// The first member ends up in the sprite's name, so changing a code here changes the name under
// which the atlas holds the picture.
const std::pair<const char*, std::function<void(Painter&)>> kFlags[] = {
    {"kr",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, kWhite);
       p.FillCircle({48, 32}, 15.0f, Rgb(0xCD2E3A));
       std::vector<Vec2> lowerHalf;
       // Thirteen points trace the lower half of the disc: step 0 lies at (63, 32), step 6 at the
       // bottom (48, 47) and step 12 at (33, 32).
       for (int step = 0; step <= 12; ++step) {
         const float angle = 3.14159265f * (0.5f + static_cast<float>(step) / 12.0f);
         lowerHalf.emplace_back(48.0f + 15.0f * std::sin(angle), 32.0f - 15.0f * std::cos(angle));
       }
       p.FillPolygon(lowerHalf, Rgb(0x0047A0));
       // Two discs of half the radius bend the straight dividing line into an S. They have to
       // follow the polygon, since the left one covers part of it.
       p.FillCircle({40.5f, 32}, 7.5f, Rgb(0xCD2E3A));
       p.FillCircle({55.5f, 32}, 7.5f, Rgb(0x0047A0));
       for (const Vec2 at : {Vec2{16, 13}, Vec2{80, 13}, Vec2{16, 51}, Vec2{80, 51}}) {
         // Three parallel slanted bars, 3.5 units apart, each dropping 4 units over a width of 12.
         for (int bar = -1; bar <= 1; ++bar) {
           p.StrokeLine(at + Vec2{-6, 3.5f * static_cast<float>(bar) - 2},
                        at + Vec2{6, 3.5f * static_cast<float>(bar) + 2}, 2.2f, kBlack);
         }
       }
     }},
    {"jp",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, kWhite);
       p.FillCircle({48, 32}, 19.0f, Rgb(0xBC002D));
     }},
    {"br",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, Rgb(0x009C3B));
       p.FillPolygon({{48, 7}, {88, 32}, {48, 57}, {8, 32}}, Rgb(0xFFDF00));
       p.FillCircle({48, 32}, 14.0f, Rgb(0x002776));
       // The end angle runs past 360 so that the sweep of 120 degrees stays ascending across the
       // full turn.
       p.StrokeArc({48, 44}, 16.0f, 2.5f, 300.0f, 420.0f, kWhite);
     }},
    {"pa",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, kWhite);
       // The white ground shows through in the upper left and lower right quarters, where the two
       // stars go.
       p.FillRect({48, 0}, {kW, 32}, Rgb(0xDA121A));
       p.FillRect({0, 32}, {48, kH}, Rgb(0x072357));
       p.FillStar({24, 16}, 8.0f, 3.3f, Rgb(0x072357));
       p.FillStar({72, 48}, 8.0f, 3.3f, Rgb(0xDA121A));
     }},
    {"pe",
     [](Painter& p) {
       VerticalStripes(p, {{1.0f / 3, Rgb(0xD91023)}, {1.0f / 3, kWhite}, {1.0f / 3, Rgb(0xD91023)}});
     }},
    {"pf",
     [](Painter& p) {
       // White is listed twice to make the middle band double height: 16, 32 and 16 units.
       HorizontalStripes(p, {Rgb(0xCE1126), kWhite, kWhite, Rgb(0xCE1126)});
       p.FillCircle({48, 32}, 10.0f, Rgb(0xF7C600));
       p.FillRect({38, 33}, {58, 42}, Rgb(0x083D9C));
     }},
    {"zm",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, Rgb(0x198A00));
       p.FillRect({60, 28}, {72, kH}, Rgb(0xDE2010));
       p.FillRect({72, 28}, {84, kH}, kBlack);
       p.FillRect({84, 28}, {kW, kH}, Rgb(0xEF7D00));
       p.FillPolygon({{64, 16}, {78, 10}, {92, 16}, {78, 22}}, Rgb(0xEF7D00));
     }},
    {"zw",
     [](Painter& p) {
       HorizontalStripes(p, {Rgb(0x319208), kYellow, Rgb(0xDE2010), kBlack, Rgb(0xDE2010), kYellow, Rgb(0x319208)});
       // The white triangle lies inside the black one, so a black rim remains along the two
       // slanted sides.
       p.FillPolygon({{0, -1}, {38, 32}, {0, kH + 1}}, kBlack);
       p.FillPolygon({{0, 2}, {34, 32}, {0, kH - 2}}, kWhite);
       p.FillStar({12, 32}, 7.0f, 2.9f, Rgb(0xDE2010));
     }},
    {"as",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, Rgb(0x00205B));
       // Three nested triangles open towards the right edge, with their tips at x = 4, 18 and 32.
       // Each leaves a rim of the one before it, so they must be painted from the largest to the
       // smallest.
       p.FillPolygon({{kW, -2}, {4, 32}, {kW, kH + 2}}, kWhite);
       p.FillPolygon({{kW, 6}, {18, 32}, {kW, kH - 6}}, Rgb(0xBA0C2F));
       p.FillPolygon({{kW, 14}, {32, 32}, {kW, kH - 14}}, kWhite);
       p.StrokeLine({50, 40}, {82, 24}, 4.0f, Rgb(0xA67C52));
     }},
    {"gr",
     [](Painter& p) {
       const Vec4 blue = Rgb(0x0D5EAF);
       HorizontalStripes(p, {blue, kWhite, blue, kWhite, blue, kWhite, blue, kWhite, blue});
       const float band = kH / 9.0f;
       // Five bands make a square of about 35.6 units, so its lower edge meets the end of the
       // fifth stripe. The arms of the cross are one band thick and run through the third band
       // each way.
       p.FillRect({0, 0}, {band * 5, band * 5}, blue);
       p.FillRect({0, band * 2}, {band * 5, band * 3}, kWhite);
       p.FillRect({band * 2, 0}, {band * 3, band * 5}, kWhite);
     }},
    {"us",
     [](Painter& p) {
       const Vec4 red = Rgb(0xB22234);
       HorizontalStripes(p, {red, kWhite, red, kWhite, red, kWhite, red, kWhite, red, kWhite, red, kWhite, red});
       // Seven of the thirteen stripes, about 34.5 units, so the lower edge falls on a stripe
       // boundary.
       const float canton = kH * 7.0f / 13.0f;
       p.FillRect({0, 0}, {kW * 0.4f, canton}, Rgb(0x3C3B6E));
       for (int row = 0; row < 4; ++row) {
         for (int column = 0; column < 5; ++column) {
           // Odd rows shift by half the column spacing. Their last dot is centred at 36.5 and ends
           // at 38.1, just inside the 38.4 units of the blue field.
           p.FillCircle({5.0f + 7.0f * static_cast<float>(column) + 3.5f * static_cast<float>(row % 2),
                         5.0f + 7.5f * static_cast<float>(row)},
                        1.6f, kWhite);
         }
       }
     }},
    {"gb",
     [](Painter& p) {
       UnionJack(p, {0, 0}, {kW, kH});
     }},
    {"au",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, Rgb(0x012169));
       UnionJack(p, {0, 0}, {kW * 0.5f, kH * 0.5f});
       p.FillStar({24, 48}, 8.0f, 3.6f, kWhite, 7);
       for (const Vec2 at : {Vec2{72, 12}, Vec2{60, 30}, Vec2{84, 27}, Vec2{72, 52}, Vec2{78, 38}}) {
         p.FillStar(at, 4.5f, 2.0f, kWhite, 7);
       }
     }},
    {"ca",
     [](Painter& p) {
       VerticalStripes(p, {{0.25f, Rgb(0xD80621)}, {0.5f, kWhite}, {0.25f, Rgb(0xD80621)}});
       // The outline mirrors itself about x = 48, so a point moved on one side needs its partner
       // moved too: (58, 17) goes with (38, 17).
       p.FillPolygon({{48, 12}, {52, 20}, {58, 17}, {56, 30}, {64, 24}, {66, 28}, {62, 36},
                      {66, 38}, {54, 44}, {50, 44}, {50, 52}, {46, 52}, {46, 44}, {42, 44},
                      {30, 38}, {34, 36}, {30, 28}, {32, 24}, {40, 30}, {38, 17}, {44, 20}},
                     Rgb(0xD80621));
     }},
    {"none",
     [](Painter& p) {
       p.FillRect({0, 0}, {kW, kH}, theme::kSecondaryButton);
       const Vec4 line = theme::kSecondaryText;
       p.StrokeCircle({48, 32}, 22.0f, 3.0f, line);
       p.StrokeLine({26, 32}, {70, 32}, 2.5f, line);
       p.StrokeLine({48, 10}, {48, 54}, 2.5f, line);
       // At 11 units from the centre, the circle is about 19 units wide to each side, so these
       // lines of 18 end just inside it.
       p.StrokeLine({30, 21}, {66, 21}, 2.0f, line);
       p.StrokeLine({30, 43}, {66, 43}, 2.0f, line);
     }},
};

}  // namespace

void PaintFlags(SpriteAtlas& atlas) {
  for (const auto& [code, paint] : kFlags) {
    Painter painter(kWidth, kHeight);
    paint(painter);
    // Clipping has to wait until the painting is done, because the shapes fill the corners.
    painter.ClipToRoundedRect(kCornerRadius);
    atlas.Add(std::string("flag/") + code, painter.Finish());
  }
}

}  // namespace platform::sdl
