#pragma once
// Draws every canvas on top of the 3D scene, in canvas order and then sibling
// order (later siblings on top): images with sprite, colour, fill and button
// tint, labels, and RectMask clipping. Quads are batched per texture and clip.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/gl_program.h"
#include "platform/sdl/gl_texture.h"
#include "platform/sdl/sprite_atlas.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/ui_geometry.h"

namespace platform::sdl {

class UiRenderer {
 public:
  // `text` may be null: labels then show as placeholder bars.
  UiRenderer(const GlApi& gl, const SpriteAtlas& atlas, TextRasterizer* text, std::filesystem::path pictureFolder);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool valid() const { return program_.valid(); }
  const std::string& error() const { return program_.error(); }
  void Draw(const Engine& engine, int width, int height);

  // Sprite names with this prefix name a PNG or WebP file in the picture
  // folder (downloaded pictures), loaded once.
  static constexpr const char* kPicturePrefix = "picture:";

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
  };
  struct Clip {
    bool active = false;
    Rect pixels;
  };
  struct LoadedPicture {
    std::unique_ptr<GlTexture> texture;  // null when the file could not be read
    SpriteFrame frame;
    long retryFrame = 0;  // when a missing file is looked for again
  };

  void DrawObject(const GameObject& object, float scale, Clip clip);
  void DrawImage(const Image& image, const Rect& pixels, float scale, Vec4 color, const Clip& clip);
  void DrawLabel(const Label& label, const Rect& pixels, float scale, Vec4 color, const Clip& clip);
  const LoadedPicture* FindPicture(const std::string& name);
  void Use(GLuint texture, const Clip& clip);
  void Emit(const std::vector<UiPoint>& points, Vec4 color);
  void Flush();

  const GlApi& gl_;
  const SpriteAtlas& atlas_;
  GlProgram program_;
  GlTexture atlasTexture_;
  TextCache text_;
  std::filesystem::path pictureFolder_;
  std::unordered_map<std::string, LoadedPicture> pictures_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  std::size_t bufferCapacity_ = 0;
  GLint screenUniform_ = -1;
  GLint textureUniform_ = -1;
  std::vector<Vertex> batch_;
  std::vector<UiPoint> points_;
  GLuint batchTexture_ = 0;
  Clip batchClip_;
  long frame_ = 0;
};

}  // namespace platform::sdl
