#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {
namespace {

constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Without a text rasteriser a label shows as a bar of about its text's length.
constexpr float kPlaceholderAdvance = 0.55f;  // of the font size, per character
constexpr float kPlaceholderAlpha = 0.45f;
constexpr long kPictureRetryFrames = 80;

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
         name != "..";
}

Rect ToPixels(const Rect& canvasRect, float scale) { return Rect{canvasRect.min * scale, canvasRect.max * scale}; }

}  // namespace

UiRenderer::UiRenderer(const GlApi& gl, const SpriteAtlas& atlas, TextRasterizer* text,
                       std::filesystem::path pictureFolder)
    : gl_(gl),
      atlas_(atlas),
      program_(gl, kUiVertex, kUiFragment),
      atlasTexture_(gl, atlas.picture()),
      text_(gl, text),
      pictureFolder_(std::move(pictureFolder)) {
  screenUniform_ = program_.Uniform("uScreen");
  textureUniform_ = program_.Uniform("uTexture");
  gl_.GenVertexArrays(1, &vertexArray_);
  gl_.GenBuffers(1, &vertexBuffer_);
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
  gl_.BindVertexArray(0);
  batch_.reserve(4096);
  points_.reserve(64);
}

UiRenderer::~UiRenderer() {
  gl_.DeleteBuffers(1, &vertexBuffer_);
  gl_.DeleteVertexArrays(1, &vertexArray_);
}

void UiRenderer::Draw(const Engine& engine, int width, int height) {
  ++frame_;
  gl_.Viewport(0, 0, width, height);
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl_.UseProgram(program_.id());
  gl_.Uniform1i(textureUniform_, 0);
  gl_.Uniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  gl_.ActiveTexture(GL_TEXTURE0);
  for (const Canvas* canvas : engine.ui().canvases()) {
    if (!canvas->isActiveAndEnabled()) continue;
    DrawObject(*canvas->gameObject(), canvas->scaleFactor(), Clip{});
  }
  Flush();
  gl_.Disable(GL_SCISSOR_TEST);
  text_.EndFrame();
}

void UiRenderer::DrawObject(const GameObject& object, float scale, Clip clip) {
  if (!object.activeSelf()) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr) {
    const Rect pixels = ToPixels(rect->CanvasRect(), scale);
    if (object.GetComponent<RectMask>() != nullptr) {
      clip.pixels = clip.active ? Intersect(clip.pixels, pixels) : pixels;
      clip.active = true;
    }
    Vec4 tint{1.0f};
    if (const Button* button = object.GetComponent<Button>()) tint = button->CurrentTint();
    if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
      DrawImage(*image, pixels, scale, image->color * tint, clip);
    }
    if (const Label* label = object.GetComponent<Label>(); label != nullptr && label->enabled()) {
      DrawLabel(*label, pixels, scale, label->color * tint, clip);
    }
  }
  if (clip.active && (clip.pixels.size().x <= 0.0f || clip.pixels.size().y <= 0.0f)) return;
  for (const GameObject* child : object.children()) DrawObject(*child, scale, clip);
}

void UiRenderer::DrawImage(const Image& image, const Rect& pixels, float scale, Vec4 color, const Clip& clip) {
  const SpriteFrame* frame = image.sprite.empty() ? &atlas_.white() : atlas_.Find(image.sprite);
  GLuint texture = atlasTexture_.id();
  if (frame == nullptr && image.sprite.starts_with(kPicturePrefix)) {
    const LoadedPicture* picture = FindPicture(image.sprite);
    if (picture == nullptr) return;  // not downloaded (yet): nothing to show
    frame = &picture->frame;
    texture = picture->texture->id();
  }
  if (frame == nullptr) frame = &atlas_.white();
  Use(texture, clip);
  const Rect area = image.preserveAspect ? FitPreservingAspect(pixels, frame->size) : pixels;
  points_.clear();
  if (image.filled) {
    AppendFilled(area, *frame, image.fillMethod, image.fillAmount, points_);
  } else {
    AppendSliced(area, *frame, frame->border * scale, points_);
  }
  Emit(points_, color);
}

void UiRenderer::DrawLabel(const Label& label, const Rect& pixels, float scale, Vec4 color, const Clip& clip) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
  const Vec2 room = pixels.size();
  if (!text_.available()) {
    if (label.text().empty()) return;
    const float glyphs = static_cast<float>(label.text().size());
    Vec2 bar{std::min(room.x, glyphs * kPlaceholderAdvance * static_cast<float>(pixelSize)),
             std::min(room.y, static_cast<float>(pixelSize) * 0.7f)};
    Use(atlasTexture_.id(), clip);
    points_.clear();
    AppendSliced(Align(pixels, bar, label.alignment), atlas_.white(), 0.0f, points_);
    Emit(points_, Vec4{Vec3{color}, color.a * kPlaceholderAlpha});
    return;
  }
  const TextCache::Entry* entry = text_.Get(label, pixelSize, std::max(1, static_cast<int>(room.x)));
  if (entry == nullptr) return;
  Vec2 size = entry->size;
  if (label.shrinkToFit && (size.x > room.x || size.y > room.y) && size.x > 0.0f && size.y > 0.0f) {
    size *= std::min(room.x / size.x, room.y / size.y);
  }
  Use(entry->texture->id(), clip);
  SpriteFrame whole;
  whole.uvMin = Vec2{0.0f};
  whole.uvMax = Vec2{1.0f};
  whole.size = entry->size;
  points_.clear();
  AppendSliced(Align(pixels, size, label.alignment), whole, 0.0f, points_);
  Emit(points_, color);
}

const UiRenderer::LoadedPicture* UiRenderer::FindPicture(const std::string& name) {
  LoadedPicture& entry = pictures_[name];
  if (!entry.texture && frame_ >= entry.retryFrame) {
    // A picture still downloading is looked for again now and then, not every frame.
    entry.retryFrame = frame_ + kPictureRetryFrames;
    const std::string file = name.substr(std::string_view(kPicturePrefix).size());
    if (IsPlainFileName(file)) {
      if (auto picture = LoadPicture(pictureFolder_ / file)) {
        entry.texture = std::make_unique<GlTexture>(gl_, *picture);
        entry.frame.uvMin = Vec2{0.0f};
        entry.frame.uvMax = Vec2{1.0f};
        entry.frame.size = Vec2{static_cast<float>(picture->width), static_cast<float>(picture->height)};
      }
    }
  }
  return entry.texture ? &entry : nullptr;
}

void UiRenderer::Use(GLuint texture, const Clip& clip) {
  const GLuint wanted = texture == 0 ? atlasTexture_.id() : texture;
  const bool sameClip =
      clip.active == batchClip_.active &&
      (!clip.active || (clip.pixels.min == batchClip_.pixels.min && clip.pixels.max == batchClip_.pixels.max));
  if (wanted == batchTexture_ && sameClip) return;
  Flush();
  batchTexture_ = wanted;
  batchClip_ = clip;
}

void UiRenderer::Emit(const std::vector<UiPoint>& points, Vec4 color) {
  for (const UiPoint& point : points) batch_.push_back(Vertex{point.position, point.uv, color});
}

void UiRenderer::Flush() {
  if (batch_.empty()) return;
  if (batchClip_.active) {
    gl_.Enable(GL_SCISSOR_TEST);
    const Rect& clip = batchClip_.pixels;
    gl_.Scissor(static_cast<GLint>(std::floor(clip.min.x)), static_cast<GLint>(std::floor(clip.min.y)),
                static_cast<GLsizei>(std::ceil(clip.size().x)), static_cast<GLsizei>(std::ceil(clip.size().y)));
  } else {
    gl_.Disable(GL_SCISSOR_TEST);
  }
  gl_.BindTexture(GL_TEXTURE_2D, batchTexture_);
  gl_.BindVertexArray(vertexArray_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex));
  if (batch_.size() > bufferCapacity_) {
    bufferCapacity_ = batch_.size() * 2;
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  }
  gl_.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch_.data());
  gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
  batch_.clear();
}

}  // namespace platform::sdl
