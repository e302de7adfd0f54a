#pragma once
// Inbound native messages from a fuzz input: every line is one message; its
// first byte picks the receiver and method from a table ("A" the first), the
// rest is the text.

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct NativeMessageKind {
  const char* object;
  const char* method;
};

template <typename Deliver>
void ForEachNativeMessage(std::string_view text, std::span<const NativeMessageKind> kinds, Deliver deliver) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    const NativeMessageKind& kind = kinds[static_cast<unsigned char>(line[0] - 'A') % kinds.size()];
    deliver(kind, std::string(line.substr(1)));
  }
}

}  // namespace fuzz
