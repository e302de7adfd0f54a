#pragma once
// Named sprites packed into one RGBA picture, so the UI draws from a single
// texture. Sprites are in canvas units at one pixel each; a sprite with a
// border stretches only its middle (nine-slice), keeping its corners round.

#include <map>
#include <string>

#include "platform/math.h"
#include "platform/sdl/picture.h"

namespace platform::sdl {

struct SpriteFrame {
  Vec2 uvMin{0.0f};
  Vec2 uvMax{0.0f};
  Vec2 size{0.0f};      // pixels
  float border = 0.0f;  // pixels kept unstretched on each side
};

class SpriteAtlas {
 public:
  // The name "white" is always present: one opaque white pixel.
  SpriteAtlas();
  void Add(const std::string& name, Picture picture, float border = 0.0f);
  // Packs everything added into one picture, for upload; the atlas keeps
  // only the frames, which are valid afterwards.
  Picture Pack();
  const SpriteFrame* Find(const std::string& name) const;
  const SpriteFrame& white() const { return *Find("white"); }

 private:
  struct Pending {
    Picture picture;
    float border;
  };
  std::map<std::string, Pending> pending_;
  std::map<std::string, SpriteFrame> frames_;
};

}  // namespace platform::sdl
