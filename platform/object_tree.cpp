/*
 * Walks the live objects depth first from the roots and passes each to a sink as a name text and a
 * state text. WriteObject builds both in buffers shared by the whole walk, and TypeName supplies
 * component names from a cache filled on first sight of a type.
 */
#include "platform/object_tree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine.h"

namespace platform {
namespace {

constexpr std::string_view kAnonymous = "(anonymous namespace)";

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string_view Flag(bool on) { return on ? "on" : "off"; }

}  // namespace

std::string ReadableTypeName(std::string_view demangled) {
  std::string name;
  name.reserve(demangled.size());
  for (std::size_t i = 0; i < demangled.size(); ++i) {
    if (demangled.compare(i, 2, "::") != 0) {
      name.push_back(demangled[i]);
      continue;
    }
    // A qualifier ends here: drop it back to where its name began.
    if (name.ends_with(kAnonymous)) {
      // The closing bracket is not a name character, so the loop below would remove nothing; this
      // qualifier has to be cut off as a whole.
      name.resize(name.size() - kAnonymous.size());
    } else {
      while (!name.empty() && IsNameCharacter(name.back())) name.pop_back();
    }
    ++i;
  }
  return name;
}

void ObjectTree::Write(Engine& engine, const LineSink& line) {
  for (const auto& object : engine.objects()) {
    // Children are reached through their parent, so everything below a destroyed object is left
    // out with it.
    if (object->parent() == nullptr && !object->destroyed()) WriteObject(engine, *object, 0, line);
  }
}

void ObjectTree::WriteObject(Engine& engine, const GameObject& object, int depth, const LineSink& line) {
  name_.assign(static_cast<std::size_t>(depth) * 2, ' ');
  name_.append(object.name());
  state_.assign(Flag(object.activeSelf()));
  state_.push_back('/');
  state_.append(Flag(object.activeInHierarchy()));
  const char* separator = "  ";
  for (const auto& component : object.components()) {
    state_.append(separator);
    state_.append(TypeName(engine, *component));
    if (!component->enabled()) state_.append(" (disabled)");
    separator = ", ";
  }
  // The sink gets views of buffers that the next object overwrites, so it must copy what it keeps.
  // Recursing only after this call is what lets all depths share them.
  line(name_, state_);
  for (const GameObject* child : object.children()) {
    if (!child->destroyed()) WriteObject(engine, *child, depth + 1, line);
  }
}

const std::string& ObjectTree::TypeName(Engine& engine, const Component& component) {
  const std::type_info& type = typeid(component);
  const auto known = typeNames_.find(type);
  if (known != typeNames_.end()) return known->second;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || demangled == nullptr) {
    engine.log().Warning("debug", std::string("cannot demangle the component type ") + type.name() +
                                      "; the object tree shows it as the compiler names it");
    // Caching the raw name as well keeps the warning to one per type, not one per writing.
    return typeNames_.emplace(type, type.name()).first->second;
  }
  return typeNames_.emplace(type, ReadableTypeName(demangled.get())).first->second;
}

}  // namespace platform
