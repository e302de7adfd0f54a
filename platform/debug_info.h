#pragma once
// What the debug overlay shows besides the picture: named providers append
// "key: value" lines and simple screen marks. Providers run only while the
// overlay is shown, once a frame at its end, so a hidden overlay costs nothing.
// The providers make the first page, the state; a page of its own (the object
// tree) has one provider, and kPageKey turns the pages while the overlay shows.
// A page longer than the room the display has shows a window of its lines
// under its first heading, between "N above, PageUp" and "+N more, PageDown"
// lines, that kScrollUpKey and kScrollDownKey move.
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
#include <limits>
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
  static constexpr Key kPageKey = Key::F4;
  static constexpr Key kScrollUpKey = Key::PageUp;
  static constexpr Key kScrollDownKey = Key::PageDown;
  static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

  DebugInfo() { WriteHint(); }

  // A provider of the state page.
  DebugRegistration Register(std::string name, DebugProvider provider);
  // A page of its own after the state page, in registration order.
  DebugRegistration AddPage(std::string name, DebugProvider provider);

  bool shown() const { return shown_; }
  // Hiding drops the last lines and marks, so nobody reads stale ones.
  void SetShown(bool shown);

  // Page 0 is the state; the turn after the last page comes back to it.
  int page() const { return page_; }
  int pageCount() const { return static_cast<int>(pages_.size()) + 1; }
  void SetPage(int page);
  void NextPage() { SetPage((page_ + 1) % pageCount()); }
  // The key that turns the pages and which page shows, for the display's first row.
  const std::string& pageHint() const { return pageHint_; }
  // The headings the shown page writes, so a display can reckon its room.
  std::size_t pageHeadings() const { return page_ == 0 ? providers_.size() : 1; }

  // How many lines the display has room for, headings included; kNoLimit by default.
  void SetLineRoom(std::size_t lines) { lineRoom_ = lines; }
  // Moves a long page's window by `screens` roomfuls, down when positive; a
  // new page starts at its top.
  void Scroll(int screens);

  // Runs the shown page's providers, in registration order, each under a
  // heading with its name, and cuts the lines to the room.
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
  void WriteHint();
  void CutToRoom();

  std::vector<Entry> providers_;
  std::vector<Entry> pages_;
  DebugWriter::Buffers buffers_;
  std::string pageHint_;
  std::size_t lineRoom_ = kNoLimit;
  std::size_t scrolled_ = 0;  // lines of the page under its first heading that are above the window
  int page_ = 0;
  int nextId_ = 1;
  bool shown_ = false;
};

}  // namespace platform
