// A strict little XML reader for the tests of the heat map: it accepts a
// well-formed document (one root, tags closed in order, quoted attributes,
// known entities only) and keeps each element's name, attributes, parent and
// text; anything else is a fault naming where it is.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace obs::report::test {

// Turns an XML string into a flat list of elements in one forward pass. read() calls step() until
// the input ends or a fault is set, and step() picks a handler by the characters at pos_. Start
// tags append to the document and push their index on open_, character data goes to the element on
// top of that stack, and end tags pop it. The first fault is kept and ends the pass, leaving the
// elements read so far in the result, so check fault before using them.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside, entities replaced
  int parent = -1;   // index in XmlDocument::elements; -1 for the root
  // An absent attribute and an empty one both give the empty string; search attributes to tell
  // them apart.
  std::string attribute(const std::string& key) const {
    auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
  }
};

struct XmlDocument {
  std::vector<XmlElement> elements;  // in document order
  std::string fault;                 // empty when well-formed
};

namespace xml_detail {

class Reader {
 public:
  // Holds only a reference, so the string must outlive the reader; read_xml() finishes within one
  // expression.
  explicit Reader(const std::string& xml) : xml_(xml) {}

  XmlDocument read() {
    while (fault_.empty() && pos_ < xml_.size()) step();
    if (fault_.empty() && !open_.empty())
      fail("<" + document_.elements[static_cast<std::size_t>(open_.back())].name + "> is never closed");
    if (fault_.empty() && document_.elements.empty()) fail("no root element");
    document_.fault = fault_;
    return document_;
  }

 private:
  void fail(const std::string& what) {
    // Later calls change nothing, so callers may go on after a failed name(). The offset is pos_
    // at the time of the call.
    if (fault_.empty()) fault_ = what + " at offset " + std::to_string(pos_);
  }

  void step() {
    // Comments and processing instructions are tested before the plain '<', or start_tag() would
    // fault on the '!' or '?' where it wants a name. A DOCTYPE or CDATA section does end that way.
    if (xml_.compare(pos_, 4, "<!--") == 0) return skip_past("-->");
    if (xml_.compare(pos_, 2, "<?") == 0) return skip_past("?>");
    if (xml_[pos_] == '<') return xml_.compare(pos_, 2, "</") == 0 ? end_tag() : start_tag();
    std::string text = character_data('<');
    if (open_.empty()) {
      for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return fail("text outside the root element");
      return;
    }
    document_.elements[static_cast<std::size_t>(open_.back())].text += text;
  }

  void skip_past(const std::string& end) {
    std::size_t found = xml_.find(end, pos_);
    if (found == std::string::npos) return fail("unterminated " + end);
    pos_ = found + end.size();
  }

  static bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
  }
  std::string name() {
    std::size_t first = pos_;
    while (pos_ < xml_.size() && name_char(xml_[pos_])) ++pos_;
    if (pos_ == first) fail("a name expected");
    return xml_.substr(first, pos_ - first);
  }
  void skip_space() {
    while (pos_ < xml_.size() && std::isspace(static_cast<unsigned char>(xml_[pos_]))) ++pos_;
  }

  // Text up to `stop`, with its entities replaced; a bare '&' or '<' is a fault.
  std::string character_data(char stop) {
    std::string text;
    while (pos_ < xml_.size() && xml_[pos_] != stop && fault_.empty()) {
      char c = xml_[pos_];
      if (c == '<') {
        fail("'<' inside a value");
        return text;
      }
      if (c != '&') {
        text += c;
        ++pos_;
        continue;
      }
      std::size_t end = xml_.find(';', pos_);
      // With no ';' the name is empty, which is not in the table, so it faults as unknown; so do
      // numeric references.
      std::string entity = end == std::string::npos ? "" : xml_.substr(pos_ + 1, end - pos_ - 1);
      static const std::map<std::string, char> known{
          {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
      auto found = known.find(entity);
      if (found == known.end()) {
        fail("unknown entity");
        return text;
      }
      text += found->second;
      pos_ = end + 1;
    }
    return text;
  }

  void start_tag() {
    ++pos_;
    XmlElement element;
    element.name = name();
    element.parent = open_.empty() ? -1 : open_.back();
    if (open_.empty() && !document_.elements.empty()) return fail("a second root element");
    while (fault_.empty()) {
      std::size_t before = pos_;
      skip_space();
      if (pos_ >= xml_.size()) return fail("a tag is not closed");
      if (xml_.compare(pos_, 2, "/>") == 0 || xml_[pos_] == '>') break;
      // An unmoved pos_ means no space was skipped, as when a="1" and b="2" are written together.
      if (pos_ == before) return fail("no space before an attribute");
      std::string key = name();
      // The length test comes first so that both characters can be read; spaces around '=' are not
      // accepted.
      if (pos_ + 1 >= xml_.size() || xml_[pos_] != '=' || (xml_[pos_ + 1] != '"' && xml_[pos_ + 1] != '\''))
        return fail("attribute " + key + " has no quoted value");
      char quote = xml_[pos_ + 1];
      pos_ += 2;
      std::string value = character_data(quote);
      if (pos_ >= xml_.size()) return fail("attribute " + key + " is not closed");
      ++pos_;
      if (!element.attributes.emplace(key, value).second) return fail("attribute " + key + " twice");
    }
    if (!fault_.empty()) return;
    bool empty = xml_[pos_] == '/';
    pos_ += empty ? 2 : 1;
    document_.elements.push_back(element);
    // Stores an index rather than a pointer, as a later push_back may move the elements. A
    // self-closed tag is not pushed, since no end tag will pop it.
    if (!empty) open_.push_back(static_cast<int>(document_.elements.size() - 1));
  }

  void end_tag() {
    pos_ += 2;
    std::string closed = name();
    skip_space();
    if (pos_ >= xml_.size() || xml_[pos_] != '>') return fail("</" + closed + " is not closed");
    ++pos_;
    // Only the innermost open element may close: with b open inside a, closing a is a fault.
    // Testing for empty first keeps back() off an empty vector.
    if (open_.empty() || document_.elements[static_cast<std::size_t>(open_.back())].name != closed)
      return fail("</" + closed + "> closes nothing open");
    open_.pop_back();
  }

  const std::string& xml_;
  std::size_t pos_ = 0;
  std::vector<int> open_;
  XmlDocument document_;
  std::string fault_;
};

}  // namespace xml_detail

inline XmlDocument read_xml(const std::string& xml) { return xml_detail::Reader(xml).read(); }

}  // namespace obs::report::test
