/*
 * Paints the UI's sprites in memory and hands them to the atlas by name. PaintSprites drives it: a
 * small function per shape makes its own Painter, lays the shapes down from back to front and
 * returns the finished Picture, so these functions share no mutable state. Icons come from a table
 * of names and stroke functions, and Icon puts the same disc beneath each. Colours and corner
 * sizes come from the theme, while most other coordinates are fixed pixels with y growing
 * downwards, so a change of canvas size means moving them by hand.
 */
#include "platform/sdl/sprite_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/sdl/painter.h"
#include "platform/theme.h"

namespace platform::sdl {
namespace {

namespace t = platform::theme;
const Vec4 kWhite{1.0f};
const Vec4 kInk = t::kPanelText;

// Scales red, green and blue and keeps alpha. A factor above 1 lightens instead, as the rim of the
// lost star does with 1.35. Nothing is clamped here, so at that factor a channel stays within 1
// only if it starts at about 0.74 or less.
Vec4 Darker(Vec4 color, float factor) { return Vec4{Vec3{color} * factor, color.a}; }

// The picture is just large enough for two corners and 16 pixels between them, because the
// nine-slice drawing stretches the middle. The darker shape fills the whole square and the face
// stops kButtonDepth short of the bottom, which leaves the dark strip that reads as thickness.
Picture Button(Vec4 face) {
  const float size = 2.0f * t::kCornerRadius + 16.0f;
  Painter painter(static_cast<int>(size), static_cast<int>(size));
  painter.FillRoundedRect(Vec2{0.0f}, Vec2{size}, t::kCornerRadius, Darker(face, 0.72f));
  painter.FillRoundedRect(Vec2{0.0f}, Vec2{size, size - t::kButtonDepth}, t::kCornerRadius, face);
  return painter.Finish();
}

Picture SavedButton() {
  const float size = 2.0f * t::kCornerRadius + 16.0f;
  Painter painter(static_cast<int>(size), static_cast<int>(size));
  painter.FillRoundedRect(Vec2{0.0f}, Vec2{size}, t::kCornerRadius, t::kGold);
  // The inset is 5 pixels on the sides and top and 5 plus the button depth at the bottom. The
  // corner radius shrinks by the same 5, so both curves share a centre and the gold rim keeps an
  // even width round the top corners.
  painter.FillRoundedRect(Vec2{5.0f}, Vec2{size - 5.0f, size - 5.0f - t::kButtonDepth}, t::kCornerRadius - 5.0f,
                          t::kSecondaryButton);
  return painter.Finish();
}

Picture Panel() {
  const float size = 2.0f * t::kCornerRadius + 16.0f;
  Painter painter(static_cast<int>(size), static_cast<int>(size));
  painter.FillRoundedRect(Vec2{0.0f}, Vec2{size}, t::kCornerRadius, t::kPanelBorder);
  // A 3 pixel border, with the radius reduced by 3 so that it is as wide in the corners as on the
  // straight sides.
  painter.FillRoundedRect(Vec2{3.0f}, Vec2{size - 3.0f}, t::kCornerRadius - 3.0f, t::kPanel);
  return painter.Finish();
}

Picture Rounded() {
  const float size = 2.0f * t::kCornerRadius + 16.0f;
  Painter painter(static_cast<int>(size), static_cast<int>(size));
  painter.FillRoundedRect(Vec2{0.0f}, Vec2{size}, t::kCornerRadius, kWhite);
  return painter.Finish();
}

Picture Circle() {
  Painter painter(128, 128);
  // Radius 63 in a half-width of 64 leaves one clear pixel, so the edge is not cut off by the
  // picture's bounds.
  painter.FillCircle(Vec2{64.0f}, 63.0f, kWhite);
  return painter.Finish();
}

Picture Star(Vec4 fill, Vec4 rim) {
  Painter painter(128, 128);
  const Vec2 centre{64.0f, 68.0f};
  // The rim is a larger star beneath the fill, so it has to be painted first; its points reach 10
  // pixels beyond those of the fill.
  painter.FillStar(centre, 62.0f, 27.0f, rim);
  painter.FillStar(centre, 52.0f, 22.0f, fill);
  return painter.Finish();
}

Picture Coin() {
  Painter painter(96, 96);
  const Vec2 centre{48.0f};
  painter.FillCircle(centre, 46.0f, Darker(t::kGold, 0.75f));
  painter.FillCircle(centre, 40.0f, t::kGold);
  painter.StrokeLine(Vec2{48.0f, 28.0f}, Vec2{48.0f, 68.0f}, 8.0f, Darker(t::kGold, 0.7f));
  // Arc angles are in degrees, clockwise from straight up, so 290 to 340 puts this translucent
  // highlight at the upper left.
  painter.StrokeArc(centre, 30.0f, 4.0f, 290.0f, 340.0f, Vec4{1.0f, 1.0f, 1.0f, 0.7f});
  return painter.Finish();
}

Picture Shine() {
  Painter painter(256, 256);
  const Vec2 centre{128.0f};
  constexpr int kRays = 12;
  for (int ray = 0; ray < kRays; ++ray) {
    // Twelve rays stand 30 degrees apart, here in radians. A ray spans 0.24 of the 0.52 radians
    // between neighbours, so the gaps are slightly wider than the rays.
    const float angle = 6.2831853f * static_cast<float>(ray) / kRays;
    const float spread = 0.12f;
    // Angle 0 points up and grows clockwise, hence the sine for x and the negated cosine for y.
    const auto at = [&](float a, float r) { return centre + Vec2{std::sin(a), -std::cos(a)} * r; };
    // A wedge that widens outwards: about 1 pixel across at radius 20 and about 30 at radius 126,
    // two pixels short of the picture's edge.
    painter.FillPolygon({at(angle - spread * 0.2f, 20.0f), at(angle - spread, 126.0f), at(angle + spread, 126.0f),
                         at(angle + spread * 0.2f, 20.0f)},
                        Vec4{1.0f, 1.0f, 1.0f, 0.35f});
  }
  // Discs of radius 60, 46, 32 and 18 lie on top of one another, so the glow builds up in steps:
  // the outer ring is covered once and the centre four times.
  for (int ring = 0; ring < 4; ++ring) {
    painter.FillCircle(centre, 60.0f - 14.0f * static_cast<float>(ring), Vec4{1.0f, 1.0f, 1.0f, 0.14f});
  }
  return painter.Finish();
}

Picture Hand() {
  Painter painter(128, 160);
  const Vec4 outline = Darker(t::kPanel, 0.8f);
  // Draws the whole hand, every part pushed outwards by `grow` with its corner radius enlarged to
  // match. The lower ends of the pointing finger and the folded ones do not grow, since they end
  // inside the palm, which spans 70 to 150.
  const auto shape = [&](float grow, Vec4 color) {
    painter.FillRoundedRect(Vec2{52.0f - grow, 8.0f - grow}, Vec2{76.0f + grow, 96.0f}, 12.0f + grow, color);
    painter.FillRoundedRect(Vec2{28.0f - grow, 70.0f - grow}, Vec2{112.0f + grow, 150.0f + grow}, 26.0f + grow, color);
    for (int finger = 0; finger < 3; ++finger) {
      // Fingers start 12 pixels apart but are 14 wide, so neighbours overlap by 2 and no gap shows
      // between them.
      const float x = 78.0f + 12.0f * static_cast<float>(finger);
      painter.FillRoundedRect(Vec2{x - 1.0f - grow, 60.0f - grow}, Vec2{x + 13.0f + grow, 104.0f}, 7.0f + grow, color);
    }
    painter.FillRoundedRect(Vec2{14.0f - grow, 86.0f - grow}, Vec2{40.0f + grow, 128.0f + grow}, 12.0f + grow, color);
  };
  // The complete outline goes down before the white pass. Outlining part by part would leave dark
  // lines where the fingers and thumb meet the palm.
  shape(5.0f, outline);
  shape(0.0f, kWhite);
  return painter.Finish();
}

// --- Stage buttons ------------------------------------------------------------------

// A round face with a darker bottom edge and three stars, `earned` of them gold.
Picture StageFace(Vec4 face, int earned) {
  Painter painter(128, 128);
  // The dark disc reaches y 128 and the face only 122, so 6 pixels of edge show at the bottom. At
  // the top the face starts at 2 and the dark disc at 4, so none shows there.
  painter.FillCircle(Vec2{64.0f, 66.0f}, 62.0f, Darker(face, 0.7f));
  painter.FillCircle(Vec2{64.0f, 62.0f}, 60.0f, face);
  for (int star = 0; star < 3; ++star) {
    // Centres at x 40, 64 and 88, the middle star 4 pixels lower to follow the curve of the disc.
    const Vec2 centre{40.0f + 24.0f * static_cast<float>(star), star == 1 ? 98.0f : 94.0f};
    // Stars fill from the left: `earned` of 2 colours stars 0 and 1, and 0 leaves all three in the
    // lost colour.
    painter.FillStar(centre, 13.0f, 5.5f, star < earned ? t::kStar : t::kStarLost);
  }
  return painter.Finish();
}

Picture StageLock() {
  Painter painter(128, 128);
  painter.FillCircle(Vec2{64.0f, 66.0f}, 62.0f, Darker(t::kPanelBorder, 0.8f));
  painter.FillCircle(Vec2{64.0f, 62.0f}, 60.0f, t::kPanel);
  // The end angle runs past 360 so that one arc goes from left (270) over the top to right (450).
  // Its ends lie at y 90, exactly where the body begins.
  painter.StrokeArc({64, 90}, 8.0f, 4.0f, 270.0f, 450.0f, t::kSecondaryText);
  painter.FillRoundedRect({53, 90}, {75, 106}, 3.0f, t::kSecondaryText);
  return painter.Finish();
}

Picture StageRing() {
  Painter painter(128, 128);
  painter.StrokeCircle(Vec2{64.0f}, 58.0f, 7.0f, t::kGold);
  return painter.Finish();
}

// Three dots along the piece, in the secondary text colour.
Picture PathDots(int width, int height) {
  Painter painter(width, height);
  const bool across = width > height;
  const auto length = static_cast<float>(across ? width : height);
  const float radius = static_cast<float>(across ? height : width) * 0.3f;
  for (int dot = 0; dot < 3; ++dot) {
    const float along = length * (0.5f + static_cast<float>(dot)) / 3.0f;
    const Vec2 centre =
        across ? Vec2{along, static_cast<float>(height) * 0.5f} : Vec2{static_cast<float>(width) * 0.5f, along};
    painter.FillCircle(centre, radius, t::kSecondaryText);
  }
  return painter.Finish();
}

// --- Icons: strokes on the 112 circle ----------------------------------------------

using IconStrokes = std::function<void(Painter&)>;

// The disc goes first because the strokes lie on top of it. They use fixed coordinates around (56,
// 56), so they are centred only while kIconButtonSize is 112.
Picture Icon(const IconStrokes& strokes) {
  const int size = static_cast<int>(t::kIconButtonSize);
  Painter painter(size, size);
  painter.FillCircle(Vec2{t::kIconButtonSize * 0.5f}, t::kIconButtonSize * 0.5f - 1.0f, t::kSecondaryButton);
  strokes(painter);
  return painter.Finish();
}

constexpr float kStroke = t::kIconStroke;
const Vec2 kMiddle{56.0f};

// The front edge is the vertical at x 56, and the sound_on arcs are centred on its middle.
void Speaker(Painter& p) { p.FillPolygon({{30, 46}, {42, 46}, {56, 34}, {56, 78}, {42, 66}, {30, 66}}, kInk); }

void Note(Painter& p) {
  p.StrokeLine({62, 32}, {62, 72}, kStroke, kInk);
  p.StrokeLine({62, 34}, {78, 42}, kStroke, kInk);
  p.FillCircle({52, 74}, 11.0f, kInk);
}

// Meant to be called after the symbol it crosses out, so that it stays on top.
void Slash(Painter& p) { p.StrokeLine({30, 30}, {82, 82}, kStroke, t::kDanger); }

// The four corners of a screen, pointing out.
void ScreenCorners(Painter& p) {
  constexpr float kNear = 32.0f, kFar = 80.0f, kArm = 14.0f;
  for (const float x : {kNear, kFar}) {
    for (const float y : {kNear, kFar}) {
      // Arms run inwards from their corner: from 32 to 46 on the near side, from 80 to 66 on the
      // far side. The exact float comparison holds because x and y are copies of these constants.
      const float inX = x == kNear ? kArm : -kArm;
      const float inY = y == kNear ? kArm : -kArm;
      p.StrokeLine({x, y}, {x + inX, y}, kStroke, kInk);
      p.StrokeLine({x, y}, {x, y + inY}, kStroke, kInk);
    }
  }
}

void CoinIcon(Painter& p) {
  p.StrokeCircle(kMiddle, 24.0f, kStroke, t::kGold);
  p.StrokeLine({56, 44}, {56, 68}, kStroke, t::kGold);
}

// PaintSprites walks this whole table, so a new icon needs only a row here. The name is the key it
// gets in the atlas.
const std::pair<const char*, IconStrokes> kIcons[] = {
    {"icon/pause",
     [](Painter& p) {
       p.StrokeLine({46, 38}, {46, 74}, kStroke, kInk);
       p.StrokeLine({66, 38}, {66, 74}, kStroke, kInk);
     }},
    {"icon/undo",
     [](Painter& p) {
       // The arc begins at its leftmost point, x 58 - 22 = 36, where the two arrowhead strokes
       // meet.
       p.StrokeArc({58, 58}, 22.0f, kStroke, 270.0f, 495.0f, kInk);
       p.StrokeLine({36, 60}, {26, 48}, kStroke, kInk);
       p.StrokeLine({36, 60}, {46, 49}, kStroke, kInk);
     }},
    {"icon/hint",
     [](Painter& p) {
       p.StrokeCircle({56, 48}, 17.0f, kStroke, kInk);
       p.StrokeLine({48, 74}, {64, 74}, kStroke, kInk);
       p.StrokeLine({51, 84}, {61, 84}, kStroke, kInk);
     }},
    {"icon/reset",
     [](Painter& p) {
       // Leaves an 80 degree gap at the top. The end at 320 degrees falls at about (42, 39), the
       // tip of the arrowhead, so a new radius or angle means moving those two lines as well.
       p.StrokeArc(kMiddle, 22.0f, kStroke, 40.0f, 320.0f, kInk);
       p.StrokeLine({42, 39}, {40, 24}, kStroke, kInk);
       p.StrokeLine({42, 39}, {56, 34}, kStroke, kInk);
     }},
    {"icon/help",
     [](Painter& p) {
       p.StrokeArc({56, 44}, 13.0f, kStroke, 270.0f, 500.0f, kInk);
       p.StrokeLine({56, 57}, {56, 66}, kStroke, kInk);
       p.FillCircle({56, 80}, 5.5f, kInk);
     }},
    {"icon/skip",
     [](Painter& p) {
       p.FillPolygon({{32, 38}, {54, 56}, {32, 74}}, kInk);
       p.FillPolygon({{54, 38}, {76, 56}, {54, 74}}, kInk);
       p.StrokeLine({80, 38}, {80, 74}, kStroke, kInk);
     }},
    {"icon/sound_on",
     [](Painter& p) {
       Speaker(p);
       // 50 to 130 degrees is centred on 90, which points right, away from the speaker.
       p.StrokeArc({56, 56}, 14.0f, 6.0f, 50.0f, 130.0f, kInk);
       p.StrokeArc({56, 56}, 26.0f, 6.0f, 50.0f, 130.0f, kInk);
     }},
    {"icon/sound_off",
     [](Painter& p) {
       Speaker(p);
       Slash(p);
     }},
    {"icon/music_on", [](Painter& p) { Note(p); }},
    {"icon/music_off",
     [](Painter& p) {
       Note(p);
       Slash(p);
     }},
    {"icon/shop",
     [](Painter& p) {
       p.StrokeLine({26, 36}, {36, 36}, kStroke, kInk);
       p.StrokeLine({36, 36}, {44, 68}, kStroke, kInk);
       p.StrokeLine({44, 68}, {78, 68}, kStroke, kInk);
       p.StrokeLine({40, 46}, {84, 46}, kStroke, kInk);
       p.StrokeLine({84, 46}, {78, 68}, kStroke, kInk);
       p.FillCircle({48, 82}, 6.0f, kInk);
       p.FillCircle({74, 82}, 6.0f, kInk);
     }},
    {"icon/coin", CoinIcon},
    {"icon/lock",
     [](Painter& p) {
       // The arc ends at x 43 and 69, 13 either side of its centre. The short legs continue from
       // there into the body, which starts at y 54 and covers their lower ends.
       p.StrokeArc({56, 52}, 13.0f, kStroke, 270.0f, 450.0f, kInk);
       p.StrokeLine({43, 52}, {43, 56}, kStroke, kInk);
       p.StrokeLine({69, 52}, {69, 56}, kStroke, kInk);
       p.FillRoundedRect({34, 54}, {78, 86}, 6.0f, kInk);
     }},
    {"icon/back",
     [](Painter& p) {
       p.StrokeLine({62, 34}, {40, 56}, kStroke, kInk);
       p.StrokeLine({40, 56}, {62, 78}, kStroke, kInk);
     }},
    {"icon/close",
     [](Painter& p) {
       p.StrokeLine({38, 38}, {74, 74}, kStroke, kInk);
       p.StrokeLine({74, 38}, {38, 74}, kStroke, kInk);
     }},
    {"icon/fullscreen_on", ScreenCorners},
    {"icon/fullscreen_off",
     [](Painter& p) {
       ScreenCorners(p);
       Slash(p);
     }},
};

}  // namespace

void PaintSprites(SpriteAtlas& atlas) {
  // The button depth is included so that the dark bottom strip is not stretched. The pictures
  // measure two radii plus 16, which leaves 16 minus twice the depth to stretch: 4 pixels at a
  // depth of 6. A depth of 8 or more would leave nothing.
  const float border = t::kCornerRadius + t::kButtonDepth;
  atlas.Add(t::sprites::kRounded, Rounded(), border);
  atlas.Add(t::sprites::kPanel, Panel(), border);
  atlas.Add(t::sprites::kPrimaryButton, Button(t::kPrimaryButton), border);
  atlas.Add(t::sprites::kSecondaryButton, Button(t::kSecondaryButton), border);
  atlas.Add(t::sprites::kSavedButton, SavedButton(), border);
  atlas.Add(t::sprites::kCircle, Circle());
  atlas.Add(t::sprites::kStar, Star(t::kStar, kWhite));
  atlas.Add(t::sprites::kStarLost, Star(t::kStarLost, Darker(t::kStarLost, 1.35f)));
  atlas.Add(t::sprites::kShine, Shine());
  atlas.Add(t::sprites::kHand, Hand());
  atlas.Add(t::sprites::kCoin, Coin());
  for (int stars = 0; stars < 4; ++stars) {
    // The index is the number of stars earned, 0 to 3, so kStageOpen needs at least four names in
    // that order.
    atlas.Add(t::sprites::kStageOpen[static_cast<std::size_t>(stars)], StageFace(t::kSecondaryButton, stars));
  }
  atlas.Add(t::sprites::kStageLock, StageLock());
  atlas.Add(t::sprites::kStageNext, StageRing());
  atlas.Add(t::sprites::kPathAcross, PathDots(36, 14));
  atlas.Add(t::sprites::kPathUp, PathDots(14, 58));
  for (const auto& [name, strokes] : kIcons) atlas.Add(name, Icon(strokes));
  PaintFlags(atlas);
}

}  // namespace platform::sdl
