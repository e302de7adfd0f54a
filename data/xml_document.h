#pragma once
// The shape every file of the store shares: the declaration version "1.0",
// encoding "utf-8", standalone "yes", a root "DataInfo" holding one "Data"
// whose child elements carry the values as text.
//
// An element's text is the text of its content joined, comments left out and
// nested elements ignored, so "<Gold>12<!-- x -->34</Gold>" reads as "1234"
// and is written back so.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

struct DataElement {
  std::string name;
  std::string text;
};

// The elements of a file's "Data", the first of each name, in file order.
struct DataElements {
  // The text parsed as a document with "DataInfo/Data"; else the elements are
  // the ones salvaged from it.
  bool whole = false;
  std::vector<DataElement> elements;
  std::unordered_map<std::string, std::size_t> index;

  const std::string* Find(const std::string& name) const;
  void Add(std::string name, std::string text);
};

// Reads "Data" of a document in any encoding pugixml detects. Text that does
// not parse is salvaged element by element: every "<name>text</name>" whole
// on its own counts, so one wrong byte loses only the element it falls in.
// Text that parses without "DataInfo/Data" holds no elements.
DataElements ReadDataElements(std::string_view text);

// A whole UTF-8 document: the `known` elements in their order; after each, the
// elements of `existing` not among them that followed it there, once each,
// with their text only (the ones before any known element come first).
std::string WriteDataDocument(const std::vector<DataElement>& known, const DataElements& existing = {});

// Text every XML parser reads: valid UTF-8 without control characters
// (tab and line ends stay); anything else is left out.
std::string CleanText(std::string_view text);

}  // namespace game
