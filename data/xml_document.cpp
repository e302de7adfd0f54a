/*
 * Reads and writes the name and text pairs that sit under "DataInfo/Data". Reading first tries a
 * full parse with pugixml and falls back to scanning the raw bytes for elements that are complete
 * on their own; both ways fill a DataElements, where the first of each name wins. Writing builds a
 * fresh document from the known elements, puts the unknown ones back behind their old neighbours
 * and cleans every text, so that the result can be parsed again.
 */
#include "data/xml_document.h"

#include <algorithm>
#include <pugixml.hpp>
#include <unordered_set>

namespace game {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

// pugixml may hand over the output in several chunks, so each call appends.
struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

bool IsTextNode(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// A comment or CDATA section splits the content into several text nodes, so taking just the first
// would cut the value short.
std::string JoinedText(pugi::xml_node element) {
  std::string text;
  for (const pugi::xml_node child : element.children()) {
    if (IsTextNode(child)) text += child.value();
  }
  return text;
}

// Only ASCII names are recognised here, so the salvage passes over an element whose name holds
// other characters.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Where the text of an element that opens before `from` ends: the next "<"
// that starts neither a comment nor a CDATA section; npos when none does.
std::size_t ValueEnd(std::string_view text, std::size_t from) {
  // In "12<!-- < -->34</Gold>" the first "<" opens a comment, so the search resumes after "-->"
  // and stops at "</Gold>". The "<" inside the comment is never looked at.
  for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', from)) {
    std::string_view close;
    if (text.substr(at).starts_with("<!--")) {
      close = "-->";
    } else if (text.substr(at).starts_with("<![CDATA[")) {
      close = "]]>";
    } else {
      return at;
    }
    const std::size_t end = text.find(close, at);
    if (end == std::string_view::npos) return std::string_view::npos;
    from = end + close.size();
  }
  return std::string_view::npos;
}

// Every "<name>text</name>" of a broken text that parses on its own.
void Salvage(std::string_view text, DataElements& out) {
  std::size_t at = text.find('<');
  while (at != std::string_view::npos) {
    // By default the scan moves on by a single character, so a container that does not match is
    // entered rather than skipped: "<Data>" is followed by another tag instead of "</Data>", and
    // the elements inside it are tried next.
    std::size_t next = at + 1;
    // A comment's content is no element.
    if (text.substr(at).starts_with("<!--")) {
      const std::size_t end = text.find("-->", at);
      // Everything after an unclosed comment would belong to it, so the scan ends here.
      if (end == std::string_view::npos) return;
      next = end + 3;
    } else if (at + 1 < text.size() && IsNameStart(text[at + 1])) {
      std::size_t nameEnd = at + 1;
      while (nameEnd < text.size() && IsNameChar(text[nameEnd])) ++nameEnd;
      const std::string_view name = text.substr(at + 1, nameEnd - at - 1);
      // The name must be followed directly by ">", so an opening tag with attributes or spaces is
      // not salvaged.
      const std::size_t valueEnd =
          nameEnd < text.size() && text[nameEnd] == '>' ? ValueEnd(text, nameEnd + 1) : std::string_view::npos;
      const std::string closing = "</" + std::string(name) + ">";
      if (valueEnd != std::string_view::npos && text.substr(valueEnd).starts_with(closing)) {
        // The jump past the closing tag is set before the parse, so the element's inside is not
        // scanned again whether or not the piece parses.
        next = valueEnd + closing.size();
        pugi::xml_document piece;
        const std::string_view element = text.substr(at, next - at);
        if (piece.load_buffer(element.data(), element.size(), pugi::parse_default, pugi::encoding_utf8)) {
          out.Add(std::string(name), JoinedText(piece.first_child()));
        }
      }
    }
    at = text.find('<', next);
  }
}

// The number of bytes of the valid UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  // The lead byte gives the length, and for some leads a narrower range for the second byte. That
  // range rules out overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4). E2 82
  // AC gives 3, while ED A0 80 gives 0. `at` must lie inside the text.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and the test also keeps the loop below
  // within bounds.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  // U+FFFE and U+FFFF are no XML characters.
  if (length == 3 && lead == 0xEF && byte(at + 1) == 0xBF && byte(at + 2) >= 0xBE) return 0;
  return length;
}

}  // namespace

const std::string* DataElements::Find(const std::string& name) const {
  const auto found = index.find(name);
  // The pointer leads into `elements`, so a later Add may invalidate it.
  return found != index.end() ? &elements[found->second].text : nullptr;
}

void DataElements::Add(std::string name, std::string text) {
  if (index.contains(name)) return;
  // The index entry is made first: it needs the size before the push, and the name before it is
  // moved away.
  index.emplace(name, elements.size());
  elements.push_back({std::move(name), std::move(text)});
}

DataElements ReadDataElements(std::string_view text) {
  DataElements out;
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size(), kParseOptions)) {
    Salvage(text, out);
    return out;
  }
  const pugi::xml_node data = document.child("DataInfo").child("Data");
  // Returns with `whole` still false and no elements, so callers see the same result as for a text
  // from which nothing could be salvaged.
  if (!data) return out;
  out.whole = true;
  for (const pugi::xml_node child : data.children()) {
    if (child.type() == pugi::node_element) out.Add(child.name(), JoinedText(child));
  }
  return out;
}

std::string WriteDataDocument(const std::vector<DataElement>& known, const DataElements& existing) {
  // All known names are gathered before the walk over `existing`, so that the test does not depend
  // on the order of either list.
  std::unordered_set<std::string> knownNames;
  for (const DataElement& element : known) knownNames.insert(element.name);
  // Unknown elements by the known one they followed ("" for none).
  std::unordered_map<std::string, std::vector<const DataElement*>> following;
  // The last known element seen so far. If the old file holds A, x, B, y and the known order is B,
  // A, the output is B, y, A, x: each unknown element moves with its anchor.
  std::string anchor;
  for (const DataElement& element : existing.elements) {
    if (knownNames.contains(element.name)) {
      anchor = element.name;
    } else {
      following[anchor].push_back(&element);
    }
  }

  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node data = document.append_child("DataInfo").append_child("Data");
  const auto append = [&](const DataElement& element) {
    // Cleaning comes first because pugixml escapes markup characters when saving but does not
    // repair invalid UTF-8.
    data.append_child(element.name.c_str()).text().set(CleanText(element.text).c_str());
  };
  const auto appendFollowing = [&](const std::string& name) {
    if (const auto found = following.find(name); found != following.end()) {
      for (const DataElement* element : found->second) append(*element);
    }
  };
  appendFollowing("");
  for (const DataElement& element : known) {
    append(element);
    appendFollowing(element.name);
  }
  StringWriter out;
  // Empty elements are written as an opening and a closing tag, the only form that Salvage can
  // recover from a file damaged later.
  document.save(out, "  ", pugi::format_indent | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
  return std::move(out.text);
}

std::string CleanText(std::string_view text) {
  // Most texts are printable ASCII, kept whole without decoding.
  const auto printable = [](char c) { return static_cast<unsigned char>(c - 0x20) < 0x5F; };
  if (std::all_of(text.begin(), text.end(), printable)) return std::string(text);
  std::string clean;
  clean.reserve(text.size());
  // Runs of kept characters are copied at once.
  std::size_t kept = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    const auto lead = static_cast<unsigned char>(text[at]);
    // Valid longer sequences all stay; a single byte stays if it is no control character below
    // 0x20 other than tab or a line end.
    if (length > 1 || (length == 1 && (lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r'))) {
      at += length;
      continue;
    }
    clean.append(text, kept, at - kept);
    // An invalid byte has length 0, so at least 1 is added to keep the loop moving. For "ab", a
    // byte 0x01 and "cd", the run "ab" is copied, `kept` becomes 3, and "cd" is added after the
    // loop.
    at += std::max<std::size_t>(length, 1);
    kept = at;
  }
  clean.append(text, kept, text.size() - kept);
  return clean;
}

}  // namespace game
