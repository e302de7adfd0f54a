/*
 * Collects named pictures and packs them into a single texture, recording where each one landed.
 * Add only queues into pending_; Pack lays the queue out, copies the pixels, fills frames_ and
 * drops the queued pictures. Find reads frames_ alone, so it returns null for every name until
 * Pack has run.
 */
#include "platform/sdl/sprite_atlas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kPadding = 2;  // keeps filtering from bleeding between neighbours

}  // namespace

SpriteAtlas::SpriteAtlas() {
  // 3x3 so that sampling its middle never touches a neighbour.
  Picture white{3, 3, std::vector<std::uint8_t>(36, 255)};
  Add("white", std::move(white));
}

// A name added twice keeps only the later picture and border.
void SpriteAtlas::Add(const std::string& name, Picture picture, float border) {
  pending_[name] = Pending{std::move(picture), border};
}

Picture SpriteAtlas::Pack() {
  // Shelf packing, tallest first.
  std::vector<const std::pair<const std::string, Pending>*> order;
  for (const auto& entry : pending_) order.push_back(&entry);
  // Tall pictures first means the first one on a shelf sets its height, and little space is lost
  // above or below its neighbours.
  std::sort(order.begin(), order.end(),
            [](const auto* a, const auto* b) { return a->second.picture.height > b->second.picture.height; });
  struct Placed {
    int x, y;
  };
  std::vector<Placed> placed;
  int x = kPadding, y = kPadding, shelf = 0;
  for (const auto* entry : order) {
    const Picture& picture = entry->second.picture;
    // With pictures 256 wide, x steps by 258 and seven fit; the eighth would need 1808 + 258 =
    // 2066 and opens a new shelf. A picture may be at most 2044 wide, since even an empty shelf
    // cannot hold more.
    if (x + picture.width + kPadding > kAtlasWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    placed.push_back({x, y});
    x += picture.width + kPadding;
    shelf = std::max(shelf, picture.height);
  }
  int height = 1;
  while (height < y + shelf + kPadding) height *= 2;
  Picture atlas{kAtlasWidth, height, std::vector<std::uint8_t>(static_cast<std::size_t>(kAtlasWidth) * height * 4, 0)};
  // Frames from an earlier Pack are lost here, so everything, "white" included, has to go into the
  // same one.
  frames_.clear();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Picture& picture = order[i]->second.picture;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row) {
      // Rows are copied singly because the atlas row is longer than the picture's.
      std::memcpy(atlas.rgba.data() + (static_cast<std::size_t>(placed[i].y + row) * kAtlasWidth + placed[i].x) * 4,
                  picture.rgba.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
    }
    const Vec2 atlasSize{static_cast<float>(kAtlasWidth), static_cast<float>(height)};
    SpriteFrame frame;
    frame.size = Vec2{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    // Rows run top to bottom in the picture; v grows downward here and the UI flips it.
    frame.uvMin = Vec2{static_cast<float>(placed[i].x), static_cast<float>(placed[i].y)} / atlasSize;
    frame.uvMax = frame.uvMin + frame.size / atlasSize;
    frame.border = order[i]->second.border;
    frames_[order[i]->first] = frame;
  }
  if (const auto white = frames_.find("white"); white != frames_.end()) {
    // Sample the white sprite's centre only.
    const Vec2 centre = (white->second.uvMin + white->second.uvMax) * 0.5f;
    // With both corners on one point, a quad of any size samples the same spot.
    white->second.uvMin = white->second.uvMax = centre;
  }
  pending_.clear();
  return atlas;
}

// The pointer stays valid until the next Pack clears the frames.
const SpriteFrame* SpriteAtlas::Find(const std::string& name) const {
  const auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace platform::sdl
