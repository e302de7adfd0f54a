#include "data/xml_document.h"

#include <sstream>

namespace game {

pugi::xml_node BuildDataDocument(pugi::xml_document& document) {
  document.reset();
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  declaration.append_attribute("standalone") = "yes";
  return document.append_child("DataInfo").append_child("Data");
}

pugi::xml_node ParseDataDocument(std::string_view text, pugi::xml_document& document) {
  if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration)) {
    document.reset();
    return {};
  }
  return document.child("DataInfo").child("Data");
}

pugi::xml_node SalvageDataDocument(std::string_view text, pugi::xml_document& document) {
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
  pugi::xml_node data = document.child("DataInfo").child("Data");
  if (!result && data) data.remove_child(data.last_child());
  return data;
}

const char* ChildText(pugi::xml_node parent, const char* name) {
  const pugi::xml_node child = parent.child(name);
  return child ? child.text().get() : nullptr;
}

void SetChildText(pugi::xml_node parent, const char* name, const std::string& text) {
  pugi::xml_node child = parent.child(name);
  if (!child) child = parent.append_child(name);
  child.text().set(text.c_str());
}

std::string DocumentText(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
  return out.str();
}

}  // namespace game
