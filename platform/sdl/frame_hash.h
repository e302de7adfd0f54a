#pragma once
// A 64-bit FNV-1a hash of what a frame would draw: two frames with equal
// hashes show the same picture, so the second need not be drawn.

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::sdl {

class FrameHash {
 public:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
  }
  template <typename T>
  void Add(const T& value) {
    AddBytes(&value, sizeof(T));
  }
  template <typename T>
  void AddAll(std::span<const T> values) {
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace platform::sdl
