/*
 * Collects the text lines and screen marks that registered providers write for the debug overlay.
 * Collect resets the counts, then lets each provider write through a DebugWriter under its own
 * heading. The buffers never shrink: the counts say how much of them belongs to the current
 * collection. A DebugRegistration takes its provider out again when it is destroyed.
 */
#include "platform/debug_info.h"

#include <algorithm>
#include <utility>

namespace platform {

// --- DebugWriter ------------------------------------------------------------------

DebugLine& DebugWriter::NextLine() {
  // Grows only when all slots are in use. After 12 lines and then a collection of 5, there are
  // still 12 slots, and lines() shows the first 5.
  if (buffers_.lineCount == buffers_.lines.size()) buffers_.lines.emplace_back();
  return buffers_.lines[buffers_.lineCount++];
}

void DebugWriter::Line(std::string_view key, std::string_view value) {
  DebugLine& line = NextLine();
  line.key.assign(key);
  line.value.assign(value);
  // Slots are reused, so this one may have been a heading last time.
  line.heading = false;
}

void DebugWriter::Line(std::string_view key, double value, int decimals) {
  char digits[64];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, std::clamp(decimals, 0, 9));
  // A number too long for the buffer shows as "?": 1e60 with 9 decimals needs 71 characters.
  Line(key, error == std::errc{} ? std::string_view(digits, static_cast<std::size_t>(end - digits)) : "?");
}

void DebugWriter::AddMark(DebugMark::Shape shape, const Rect& area, std::string_view label) {
  if (buffers_.markCount == buffers_.marks.size()) buffers_.marks.emplace_back();
  DebugMark& mark = buffers_.marks[buffers_.markCount++];
  mark.shape = shape;
  mark.area = area;
  mark.label.assign(label);
}

void DebugWriter::HorizontalLine(float y, std::string_view label) {
  AddMark(DebugMark::Shape::HorizontalLine, Rect{Vec2{0.0f, y}, Vec2{0.0f, y}}, label);
}

void DebugWriter::Box(const Rect& area, std::string_view label) { AddMark(DebugMark::Shape::Box, area, label); }

void DebugWriter::Point(Vec2 at, std::string_view label) { AddMark(DebugMark::Shape::Point, Rect{at, at}, label); }

// --- DebugRegistration -------------------------------------------------------------

DebugRegistration::DebugRegistration(DebugRegistration&& other) noexcept
    : info_(std::exchange(other.info_, nullptr)), id_(other.id_) {}

DebugRegistration& DebugRegistration::operator=(DebugRegistration&& other) noexcept {
  if (this != &other) {
    // The entry held so far goes first, or nothing would be left to unregister it.
    if (info_ != nullptr) info_->Unregister(id_);
    info_ = std::exchange(other.info_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

DebugRegistration::~DebugRegistration() {
  if (info_ != nullptr) info_->Unregister(id_);
}

// --- DebugInfo --------------------------------------------------------------------------

DebugRegistration DebugInfo::Register(std::string name, DebugProvider provider) {
  const int id = nextId_++;
  providers_.push_back(Entry{id, std::move(name), std::move(provider)});
  return {this, id};
}

void DebugInfo::Unregister(int id) {
  std::erase_if(providers_, [id](const Entry& entry) { return entry.id == id; });
}

void DebugInfo::SetShown(bool shown) {
  shown_ = shown;
  if (!shown) {
    buffers_.lineCount = 0;
    buffers_.markCount = 0;
  }
}

void DebugInfo::Collect() {
  buffers_.lineCount = 0;
  buffers_.markCount = 0;
  DebugWriter writer(buffers_);
  for (const Entry& entry : providers_) {
    // Filled in before the provider runs, because its lines may grow the vector and invalidate
    // this reference. Providers must not register or unregister during this loop.
    DebugLine& heading = writer.NextLine();
    heading.key.assign(entry.name);
    heading.value.clear();
    heading.heading = true;
    entry.provider(writer);
  }
}

std::optional<std::string_view> DebugInfo::Value(std::string_view provider, std::string_view key) const {
  bool inProvider = false;
  for (const DebugLine& line : lines()) {
    if (line.heading) {
      // Each heading switches the search on or off, so equal keys of other providers are passed
      // over. The view returned points into the buffer, which the next Collect overwrites.
      inProvider = line.key == provider;
    } else if (inProvider && line.key == key) {
      return line.value;
    }
  }
  return std::nullopt;
}

}  // namespace platform
