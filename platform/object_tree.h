#pragma once
// The scene's objects as lines of text, for the debug overlay's objects page
// and --print-tree: parents before their children, roots in creation order.
// A line's name is the object's, indented two spaces a level; its state is
// the active flags (self/in hierarchy) and the components by type name.
// Type names are kept once found, and the line buffers are reused, so a
// steady tree costs no allocation after its first writing.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Component;
class Engine;
class GameObject;

// A type's name as the compiler spells it, without its namespaces:
// "game::Holder<platform::Image>" reads "Holder<Image>".
std::string ReadableTypeName(std::string_view demangled);

class ObjectTree {
 public:
  static constexpr std::string_view kLegend = "active self/in hierarchy, components";
  using LineSink = std::function<void(std::string_view name, std::string_view state)>;

  void Write(Engine& engine, const LineSink& line);

 private:
  void WriteObject(Engine& engine, const GameObject& object, int depth, const LineSink& line);
  const std::string& TypeName(Engine& engine, const Component& component);

  std::unordered_map<std::type_index, std::string> typeNames_;
  std::string name_;
  std::string state_;
};

}  // namespace platform
