#pragma once
// What the debug overlay shows besides the picture: named providers append
// "key: value" lines and simple screen marks. Providers run only while the
// overlay is shown, once a frame at its end, so a hidden overlay costs nothing.
// Lines and marks live in buffers kept from frame to frame: a provider that
// writes the same amount each frame allocates nothing.
//
//   debugLines_ = engine().debug().Register("store", [this](platform::DebugWriter& out) {
//     out.Line("gold", iGold);
//     out.HorizontalLine(0.78f * height, "top band");
//   });

#include <charconv>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/ui.h"

namespace platform {

struct DebugLine {
  std::string key;  // the provider's name on a heading
  std::string value;
  bool heading = false;
};

// In screen pixels, y up.
struct DebugMark {
  enum class Shape { HorizontalLine, Box, Point };
  Shape shape = Shape::Point;
  Rect area;  // a line's height is area.min.y; a point sits at area.min
  std::string label;
};

class DebugWriter {
 public:
  void Line(std::string_view key, std::string_view value);
  template <std::same_as<bool> T>
  void Line(std::string_view key, T value) {
    Line(key, std::string_view(value ? "true" : "false"));
  }
  template <std::integral T>
  requires(!std::same_as<T, bool>) void Line(std::string_view key, T value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Line(key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  void Line(std::string_view key, double value, int decimals = 2);

  // A line across the screen at height y.
  void HorizontalLine(float y, std::string_view label);
  void Box(const Rect& area, std::string_view label);
  void Point(Vec2 at, std::string_view label);

 private:
  friend class DebugInfo;
  struct Buffers {
    std::vector<DebugLine> lines;
    std::vector<DebugMark> marks;
    std::size_t lineCount = 0;
    std::size_t markCount = 0;
  };
  explicit DebugWriter(Buffers& buffers) : buffers_(buffers) {}
  DebugLine& NextLine();
  void AddMark(DebugMark::Shape shape, const Rect& area, std::string_view label);
  Buffers& buffers_;
};

using DebugProvider = std::function<void(DebugWriter&)>;

class DebugInfo;

// Keeps a provider registered while it lives; the owner holds it as a member.
// It must not outlive the engine, which components never do.
class [[nodiscard]] DebugRegistration {
 public:
  DebugRegistration() = default;
  DebugRegistration(DebugRegistration&& other) noexcept;
  DebugRegistration& operator=(DebugRegistration&& other) noexcept;
  ~DebugRegistration();
  DebugRegistration(const DebugRegistration&) = delete;
  DebugRegistration& operator=(const DebugRegistration&) = delete;

 private:
  friend class DebugInfo;
  DebugRegistration(DebugInfo* info, int id) : info_(info), id_(id) {}
  DebugInfo* info_ = nullptr;
  int id_ = 0;
};

class DebugInfo {
 public:
  static constexpr Key kToggleKey = Key::F3;

  DebugRegistration Register(std::string name, DebugProvider provider);

  bool shown() const { return shown_; }
  // Hiding drops the last lines and marks, so nobody reads stale ones.
  void SetShown(bool shown);

  // Runs every provider, in registration order, each under a heading with its name.
  void Collect();
  std::span<const DebugLine> lines() const { return {buffers_.lines.data(), buffers_.lineCount}; }
  std::span<const DebugMark> marks() const { return {buffers_.marks.data(), buffers_.markCount}; }
  // The value a provider wrote for `key` in the last collection.
  std::optional<std::string_view> Value(std::string_view provider, std::string_view key) const;

 private:
  friend class DebugRegistration;
  struct Entry {
    int id = 0;
    std::string name;
    DebugProvider provider;
  };
  void Unregister(int id);

  std::vector<Entry> providers_;
  DebugWriter::Buffers buffers_;
  int nextId_ = 1;
  bool shown_ = false;
};

}  // namespace platform
