#pragma once
// Draws the canvases behind the scene (Canvas::behindScene) on its far plane,
// then every other canvas on top of the 3D scene, in canvas order and then sibling
// order (later siblings on top): images with sprite, colour, fill and button
// tint, labels, and RectMask clipping. Quads are batched per texture and clip.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/gl_texture.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/quad_batch.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/transform_blend.h"
#include "platform/sdl/ui_geometry.h"

namespace platform::sdl {

class UiRenderer {
 public:
  // `atlasPicture` is what packing `atlas` gave; it is uploaded here and not kept.
  // `text` may be null: labels then show as placeholder bars.
  // Its scissors are cut to `scissor`'s box.
  UiRenderer(const GlApi& gl, const FrameScissor& scissor, const SpriteAtlas& atlas, const Picture& atlasPicture,
             TextRasterizer* text, std::filesystem::path pictureFolder, Log& log);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool valid() const { return quads_.valid(); }
  const std::string& error() const { return quads_.error(); }
  // Draws moving rectangles `blend` of the way from where `before` has them to
  // where they are (no `before`: where they are).
  void SetBlend(const TransformBlend* before, float blend) {
    before_ = before;
    blend_ = blend;
  }
  // Draws the canvases behind the scene, or (not behindScene) the others; a
  // frame draws both, behind first.
  void Draw(const Engine& engine, int width, int height, bool behindScene);
  // Adds what Draw would draw now to `hash`, drawing nothing; stamps() then
  // holds a stamp of every piece it would draw, in drawing order.
  void Hash(const Engine& engine, int width, int height, FrameHash& hash);
  const std::vector<PieceStamp>& stamps() const { return stamps_; }
  const DrawCounts& countsLastFrame() const { return counts_; }

  // Sprite names with this prefix name a PNG or WebP file in the picture
  // folder (downloaded pictures), decoded once off the frame (PictureDecoder)
  // and drawn from the first frame after that.
  static constexpr const char* kPicturePrefix = "picture:";

 private:
  struct LoadedPicture {
    std::unique_ptr<GlTexture> texture;  // null until it is decoded
    SpriteFrame frame;
    long retryFrame = 0;  // when a missing file is looked for again
    bool decoding = false;
    bool refused = false;  // never drawn this run
  };

  void DrawObject(const GameObject& object, float scale, QuadClip clip);
  void DrawImage(const Image& image, const Rect& pixels, float scale, Vec4 color, const QuadClip& clip);
  void DrawLabel(const Label& label, const Rect& pixels, float scale, Vec4 color, const QuadClip& clip);
  const LoadedPicture* FindPicture(const std::string& name);
  void TakeDecodedPictures();

  const GlApi& gl_;
  const SpriteAtlas& atlas_;
  QuadBatch quads_;
  GlTexture atlasTexture_;
  TextCache text_;
  std::filesystem::path pictureFolder_;
  std::unordered_map<std::string, LoadedPicture> pictures_;
  Log& log_;
  PictureDecoder decoder_;  // after pictures_: its worker stops before they go
  std::vector<UiPoint> points_;
  std::vector<PieceStamp> stamps_;
  const TransformBlend* before_ = nullptr;
  float blend_ = 1.0f;
  void Walk(const Engine& engine, int width, int height, FrameHash* hash, bool behindScene);

  long frame_ = 0;
  DrawCounts counts_;
  HanForms hanForms_ = HanForms::Korean;  // the frame's
};

}  // namespace platform::sdl
