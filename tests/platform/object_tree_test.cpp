// The object tree as text: every object under its parent, indented, with both
// active flags and its components by readable type name; an inactive parent
// makes its active child inactive in the hierarchy; objects on their way out
// are left out. Type names lose their namespaces, template arguments' too.

#include "platform/object_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_game.h"

namespace tree_probe {
// Builds small scenes in a headless game and compares the tree's text line by line, then checks
// the shortening of type names on its own from a table. The fixture turns each name and state the
// tree hands over into one string, so both the order and the indentation are compared. The empty
// component types exist for their names: they sit in a named namespace, in an anonymous one and in
// a template.
struct Panel : platform::Component {};
template <typename T>
struct Holder : platform::Component {};
}  // namespace tree_probe

namespace {

struct Marker : platform::Component {};

using platform::GameObject;

class ObjectTreeTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    // The views are copied into strings inside the callback, so the result does not depend on how
    // long the tree's text lives. The indentation arrives as part of the name.
    tree.Write(game.engine(), [&lines](std::string_view name, std::string_view state) {
      lines.push_back(std::string(name) + " | " + std::string(state));
    });
    return lines;
  }

  platform::headless::HeadlessGame game;
  platform::ObjectTree tree;
};

TEST_F(ObjectTreeTest, EveryObjectUnderItsParentWithItsFlagsAndComponents) {
  platform::Engine& engine = game.engine();
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<tree_probe::Panel>();
  canvas->AddComponent<Marker>()->SetEnabled(false);
  GameObject* menu = engine.CreateObject("Menu", canvas);
  menu->AddComponent<tree_probe::Holder<tree_probe::Panel>>();
  GameObject* label = engine.CreateObject("Label", menu);
  label->AddComponent<Marker>();
  engine.CreateObject("Hidden", menu)->SetActive(false);
  engine.CreateObject("Title", canvas);
  // No frame runs between this and the comparison, so the object must be left out as soon as its
  // destruction is asked for.
  engine.Destroy(engine.CreateObject("Gone", canvas));
  engine.CreateObject("Store");
  menu->SetActive(false);

  // The first flag is the object's own, the second its state in the hierarchy. Label reads on/off
  // because only its parent Menu is off, while Hidden reads off/off because it was switched off
  // itself.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Canvas | on/on  Panel, Marker (disabled)",
                         "  Menu | off/off  Holder<Panel>",
                         "    Label | on/off  Marker",
                         "    Hidden | off/off",
                         "  Title | on/on",
                         "Store | on/on",
                     }));

  // Switching Menu back on does not touch Hidden, whose own flag is still off.
  menu->SetActive(true);
  // Label becomes a root after Store was created, yet it is listed before Store because it was
  // created earlier.
  label->SetParent(nullptr);
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Canvas | on/on  Panel, Marker (disabled)",
                         "  Menu | on/on  Holder<Panel>",
                         "    Hidden | off/off",
                         "  Title | on/on",
                         "Label | on/on  Marker",  // a root by creation order
                         "Store | on/on",
                     }));
}

TEST_F(ObjectTreeTest, AnEmptySceneWritesNothing) { EXPECT_TRUE(Lines().empty()); }

struct TypeNameCase {
  const char* name;
  // Given as literal text, so the cases do not depend on how a compiler spells its type names.
  const char* demangled;
  const char* readable;
};

void PrintTo(const TypeNameCase& c, std::ostream* out) { *out << c.name; }

class ReadableTypeNameTest : public ::testing::TestWithParam<TypeNameCase> {};

TEST_P(ReadableTypeNameTest, DropsTheNamespaces) {
  EXPECT_EQ(platform::ReadableTypeName(GetParam().demangled), GetParam().readable);
}

// Each template argument must be shortened separately: cutting "game::Holder<platform::Image,
// game::ui::Label>" after its last "::" would leave "Label>". The anonymous namespace adds
// parentheses and a space inside a qualifier, and "3" is an argument with nothing to drop.
INSTANTIATE_TEST_SUITE_P(
    Names, ReadableTypeNameTest,
    ::testing::Values(TypeNameCase{"Plain", "Marker", "Marker"},
                      TypeNameCase{"OneNamespace", "game::PlayInput", "PlayInput"},
                      TypeNameCase{"Nested", "game::ui::Toggle", "Toggle"},
                      TypeNameCase{"Anonymous", "(anonymous namespace)::Marker", "Marker"},
                      TypeNameCase{"InsideAnonymous", "game::(anonymous namespace)::Probe", "Probe"},
                      TypeNameCase{"TemplateArguments", "game::Holder<platform::Image, game::ui::Label>",
                                   "Holder<Image, Label>"},
                      TypeNameCase{"Number", "game::Grid<3>", "Grid<3>"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
