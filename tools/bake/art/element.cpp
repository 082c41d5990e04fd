/*
 * Reads SVG text into plain Element trees by way of pugixml, and writes such trees back as XML.
 * Parse walks the nodes in document order, which the line counter depends on. ToXml builds a fresh
 * pugixml document, so a tree can be changed freely in between.
 */
#include "bake/art/element.h"

#include <pugixml.hpp>

#include "engine/core/value.h"

namespace bake {
namespace {

// Turns offsets, which must never go back, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int LineAt(size_t offset) {
    for (; _offset < std::min(offset, _text.size()); ++_offset) _line += _text[_offset] == '\n' ? 1 : 0;
    return _line;
  }

 private:
  std::string_view _text;
  size_t _offset = 0;
  int _line = 1;
};

Element Convert(pugi::xml_node node, LineCounter& lines) {
  // A run of text has no name in pugixml, which leaves the tag empty. The line is taken before the
  // children are converted, so that offsets keep rising.
  Element element{.tag = node.name(), .text = node.value(), .line = lines.LineAt(node.offset_debug())};
  for (const auto attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    // Both spellings become href, so that the search for references has one name to look for.
    element.Set(name == "xlink:href" ? "href" : name, attribute.value());
  }
  for (const auto child : node.children()) element.children.push_back(Convert(child, lines));
  return element;
}

void Write(const Element& element, pugi::xml_node parent) {
  if (element.tag.empty()) {
    parent.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    return;
  }
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
  for (const Element& child : element.children) Write(child, node);
}

struct TextWriter : pugi::xml_writer {
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

}  // namespace

Element Element::Parse(std::string_view xml, std::string_view file) {
  pugi::xml_document document;
  LineCounter lines(xml);
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw engine::ContentError(fmt::format("{}:{}: {}", file, lines.LineAt(result.offset), result.description()));
  }
  return Convert(document.document_element(), lines);
}

bool Element::Has(std::string_view attribute) const {
  return std::ranges::any_of(attributes, [&](const auto& pair) { return pair.first == attribute; });
}

const std::string& Element::Get(std::string_view attribute) const {
  static const std::string kAbsent;
  for (const auto& [name, value] : attributes) {
    if (name == attribute) return value;
  }
  return kAbsent;
}

void Element::Set(std::string_view attribute, std::string value) {
  // Removing first keeps names unique, and moves a changed attribute to the end.
  Remove(attribute);
  attributes.emplace_back(attribute, std::move(value));
}

void Element::Remove(std::string_view attribute) {
  std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
}

const Element* Element::FindId(std::string_view id) const {
  // An empty id matches the first element that has none, since Get returns an empty text for it.
  if (Get("id") == id) return this;
  for (const Element& child : children) {
    if (const Element* found = child.FindId(id)) return found;
  }
  return nullptr;
}

bool Element::IsDrawn() const {
  static const std::set<std::string_view> kDrawn = {"a",    "circle",  "ellipse",  "g",    "image", "line",   "path",
                                                    "rect", "polygon", "polyline", "text", "svg",   "switch", "use"};
  return kDrawn.contains(tag);
}

std::string Element::ToXml() const {
  pugi::xml_document document;
  Write(*this, document);
  TextWriter writer;
  // Without a declaration, since rendering puts this text inside another svg element.
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(writer.text);
}

}  // namespace bake
