/*
 * Turns the engine's canvases into textured quads, either drawn or only hashed. Draw and Hash both
 * go through Walk, so a hash is taken over the same pieces a frame would draw. Walk first takes in
 * finished pictures, then DrawObject goes down each canvas's tree, handing the scale and a
 * narrowing clip to the children. DrawImage and DrawLabel build their triangles in the shared
 * points_ and pass them to the quad batch. A frame calls Draw with behindScene first, since that
 * pass resets the counts and the other one ends the text cache's frame.
 */
#include "platform/sdl/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {
namespace {

// Without a text rasteriser a label shows as a bar of about its text's length.
constexpr float kPlaceholderAdvance = 0.55f;  // of the font size, per character
constexpr float kPlaceholderAlpha = 0.45f;
// Counted in calls of Hash, which advances frame_: a picture asked for at frame 10 and not found
// is asked for again from frame 90.
constexpr long kPictureRetryFrames = 80;

// Turns down names with either slash and the two dot names, so that joining one to the picture
// folder cannot step up through a parent.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
         name != "..";
}

Rect ToPixels(const Rect& canvasRect, float scale) { return Rect{canvasRect.min * scale, canvasRect.max * scale}; }

// An image whose object is turned `angle` about z is drawn turned about its pivot.
void TurnAboutPivot(const Image& image, float angle, const Rect& pixels, std::vector<UiPoint>& points) {
  // Below this angle a point 1000 pixels from the pivot would move only about a tenth of a pixel.
  if (std::abs(angle) < 1e-4f) return;
  const RectTransform* rect = image.gameObject()->GetComponent<RectTransform>();
  // The pivot is a fraction of the object's whole rectangle, not of the fitted picture, so a
  // picture with its aspect preserved still turns about the object's own pivot.
  const Vec2 pivot = pixels.min + pixels.size() * (rect != nullptr ? rect->pivot : Vec2{0.5f});
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  for (UiPoint& point : points) {
    const Vec2 d = point.position - pivot;
    point.position = pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
  }
}

}  // namespace

UiRenderer::UiRenderer(const GlApi& gl, const FrameScissor& scissor, const SpriteAtlas& atlas,
                       const Picture& atlasPicture, TextRasterizer* text, std::filesystem::path pictureFolder, Log& log)
    : gl_(gl),
      atlas_(atlas),
      quads_(gl, scissor),
      atlasTexture_(gl, atlasPicture),
      text_(gl, text),
      pictureFolder_(std::move(pictureFolder)),
      log_(log) {
  points_.reserve(64);
}

UiRenderer::~UiRenderer() = default;

void UiRenderer::Draw(const Engine& engine, int width, int height, bool behindScene) {
  if (behindScene) counts_ = {};
  Walk(engine, width, height, nullptr, behindScene);
  if (!behindScene) text_.EndFrame();
}

// Counts frames too: a picture still loading is retried by frames, drawn or not.
void UiRenderer::Hash(const Engine& engine, int width, int height, FrameHash& hash) {
  ++frame_;
  // Cleared once for both passes, which append to the same list.
  stamps_.clear();
  hash.Add(width);
  hash.Add(height);
  for (const bool behindScene : {true, false}) Walk(engine, width, height, &hash, behindScene);
}

void UiRenderer::Walk(const Engine& engine, int width, int height, FrameHash* hash, bool behindScene) {
  // Done before the tree is walked, so that a picture decoded since the last walk already has its
  // texture when its image comes up.
  TakeDecodedPictures();
  hanForms_ = engine.hanForms();
  quads_.Begin(width, height, behindScene, hash, &stamps_);
  for (const Canvas* canvas : engine.ui().canvases()) {
    if (!canvas->isActiveAndEnabled() || canvas->behindScene != behindScene) continue;
    DrawObject(*canvas->gameObject(), canvas->scaleFactor(), QuadClip{});
  }
  quads_.End();
  // A hashing walk draws nothing and so leaves the counts of the last drawn frame alone.
  if (hash == nullptr) counts_ += quads_.counts();
}

// The clip comes by value: a mask narrows it for this object and its descendants, while siblings
// keep the caller's.
void UiRenderer::DrawObject(const GameObject& object, float scale, QuadClip clip) {
  if (!object.activeSelf()) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr) {
    const Rect canvasRect = rect->CanvasRect();
    const Rect pixels = ToPixels(before_ != nullptr ? before_->At(&object, canvasRect, blend_) : canvasRect, scale);
    if (object.GetComponent<RectMask>() != nullptr) {
      // Nested masks only shrink the clip: one spanning 0 to 100 inside one spanning 50 to 200
      // leaves 50 to 100.
      clip.pixels = clip.active ? Intersect(clip.pixels, pixels) : pixels;
      clip.active = true;
    }
    // The button's tint colours the image and label on the same object; children start again from
    // white.
    Vec4 tint{1.0f};
    if (const Button* button = object.GetComponent<Button>()) tint = button->CurrentTint();
    if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->enabled()) {
      DrawImage(*image, pixels, scale, image->color * tint, clip);
    }
    if (const Label* label = object.GetComponent<Label>(); label != nullptr && label->enabled()) {
      DrawLabel(*label, pixels, scale, label->color * tint, clip);
    }
  }
  // Nothing below an empty clip could show, so the whole subtree is skipped.
  if (clip.active && (clip.pixels.size().x <= 0.0f || clip.pixels.size().y <= 0.0f)) return;
  for (const GameObject* child : object.children()) DrawObject(*child, scale, clip);
}

void UiRenderer::DrawImage(const Image& image, const Rect& pixels, float scale, Vec4 color, const QuadClip& clip) {
  // A clear image only catches pointer events; drawing it would cost fill for nothing.
  if (color.a <= 0.0f) return;
  // An image without a sprite name is a plain rectangle in its colour, drawn from the atlas's
  // white frame.
  const SpriteFrame* frame = image.sprite.empty() ? &atlas_.white() : atlas_.Find(image.sprite);
  GLuint texture = atlasTexture_.id();
  // The atlas is asked first; the prefix matters only for a name it lacks. Other unknown names
  // fall through to the white frame below.
  if (frame == nullptr && image.sprite.starts_with(kPicturePrefix)) {
    const LoadedPicture* picture = FindPicture(image.sprite);
    if (picture == nullptr) return;  // not downloaded (yet): nothing to show
    frame = &picture->frame;
    texture = picture->texture->id();
  }
  if (frame == nullptr) frame = &atlas_.white();
  quads_.Use(texture, clip);
  const Rect area = image.preserveAspect ? FitPreservingAspect(pixels, frame->size) : pixels;
  points_.clear();
  if (image.filled) {
    AppendFilled(area, *frame, image.fillMethod, image.fillAmount, points_);
  } else {
    AppendSliced(area, *frame, frame->border * scale, points_);
  }
  const float turn = UiTurnOf(*image.gameObject());
  TurnAboutPivot(image, before_ != nullptr ? before_->TurnAt(image.gameObject(), turn, blend_) : turn, pixels, points_);
  quads_.Emit(points_, color);
}

void UiRenderer::DrawLabel(const Label& label, const Rect& pixels, float scale, Vec4 color, const QuadClip& clip) {
  const int pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
  const Vec2 room = pixels.size();
  if (!text_.available()) {
    if (label.text().empty()) return;
    // Ten characters at 20 pixels give a bar 110 wide and 14 high, unless the box is smaller.
    const auto glyphs = static_cast<float>(label.text().size());
    Vec2 bar{std::min(room.x, glyphs * kPlaceholderAdvance * static_cast<float>(pixelSize)),
             std::min(room.y, static_cast<float>(pixelSize) * 0.7f)};
    quads_.Use(atlasTexture_.id(), clip);
    points_.clear();
    AppendSliced(Align(pixels, bar, label.alignment), atlas_.white(), 0.0f, points_);
    quads_.Emit(points_, Vec4{Vec3{color}, color.a * kPlaceholderAlpha});
    return;
  }
  const TextCache::Entry* entry = text_.Get(label, pixelSize, std::max(1, static_cast<int>(room.x)),
                                            std::max(1, static_cast<int>(room.y)), hanForms_);
  if (entry == nullptr) return;
  Vec2 size = entry->size;
  // A text that fits no way is scaled into its box rather than cut.
  if (label.shrinkToFit && (size.x > room.x || size.y > room.y) && size.x > 0.0f && size.y > 0.0f) {
    // One factor for both sides keeps the letters' shape: 200 by 40 in a box of 100 by 30 is
    // halved to 100 by 20.
    size *= std::min(room.x / size.x, room.y / size.y);
  }
  quads_.Use(entry->texture->id(), clip);
  SpriteFrame whole;
  whole.uvMin = Vec2{0.0f};
  whole.uvMax = Vec2{1.0f};
  whole.size = entry->size;
  points_.clear();
  AppendSliced(Align(pixels, size, label.alignment), whole, 0.0f, points_);
  quads_.Emit(points_, color, static_cast<std::uint64_t>(entry->generation));
}

const UiRenderer::LoadedPicture* UiRenderer::FindPicture(const std::string& name) {
  // Makes an empty entry on the first request, whose retryFrame of 0 lets it be looked for at
  // once. Map entries stay in place as others are added, so the returned pointer outlives later
  // lookups.
  LoadedPicture& entry = pictures_[name];
  if (!entry.texture && !entry.decoding && !entry.refused && frame_ >= entry.retryFrame) {
    // A picture still downloading is looked for again now and then, not every frame.
    entry.retryFrame = frame_ + kPictureRetryFrames;
    const std::string file = name.substr(std::string_view(kPicturePrefix).size());
    if (IsPlainFileName(file)) {
      // Blocks a second request for the same name until TakeDecodedPictures clears it.
      entry.decoding = true;
      decoder_.Request(name, pictureFolder_ / file);
    }
  }
  return entry.texture ? &entry : nullptr;
}

void UiRenderer::TakeDecodedPictures() {
  decoder_.TakeFinished([this](PictureDecoder::Done& done) {
    LoadedPicture& entry = pictures_[done.name];
    entry.decoding = false;
    if (!done.refusal.empty()) {
      entry.refused = true;
      log_.Warning("ui", "the downloaded picture " + done.name + " is not drawn: " + done.refusal);
    }
    // With neither a refusal nor a picture the entry stays empty, and FindPicture asks again once
    // retryFrame is reached.
    if (!done.picture) return;
    entry.texture = std::make_unique<GlTexture>(gl_, *done.picture);
    entry.frame.uvMin = Vec2{0.0f};
    entry.frame.uvMax = Vec2{1.0f};
    entry.frame.size = Vec2{static_cast<float>(done.picture->width), static_cast<float>(done.picture->height)};
  });
}

}  // namespace platform::sdl
