#pragma once
// The shape every file of the store shares: the declaration version "1.0",
// encoding "utf-8", standalone "yes", a root "DataInfo" holding one "Data"
// whose child elements carry the values as text.

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace game {

// Builds the declaration and "DataInfo/Data" into an empty document; returns "Data".
pugi::xml_node BuildDataDocument(pugi::xml_document& document);
// Parses the text; returns the first "Data" under "DataInfo", or an empty node
// when the text is not XML or lacks them.
pugi::xml_node ParseDataDocument(std::string_view text, pugi::xml_document& document);
// As above, but a text cut short or broken part-way keeps the elements of
// "Data" that were whole before the break; the one the break fell in is dropped.
pugi::xml_node SalvageDataDocument(std::string_view text, pugi::xml_document& document);
// The text of the first child so named, or null when there is none.
const char* ChildText(pugi::xml_node parent, const char* name);
// Sets the text of the first child so named, appending the child when missing.
void SetChildText(pugi::xml_node parent, const char* name, const std::string& text);
// The document as the game writes it: two-space indent, "\n" line ends.
std::string DocumentText(const pugi::xml_document& document);

}  // namespace game
