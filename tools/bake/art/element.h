// An element of an SVG document, as a plain tree that can be walked, copied and changed.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bake {

struct Element {
  // Throws ContentError, naming `file` and the line.
  static Element Parse(std::string_view xml, std::string_view file);

  bool Has(std::string_view attribute) const;
  // Empty when it is absent.
  const std::string& Get(std::string_view attribute) const;
  void Set(std::string_view attribute, std::string value);
  void Remove(std::string_view attribute);

  // This element or the first below it with that id, or null.
  const Element* FindId(std::string_view id) const;
  Element* FindId(std::string_view id) { return const_cast<Element*>(std::as_const(*this).FindId(id)); }
  // False for what only defines or describes: defs, gradients, clip paths, styles and the like.
  bool IsDrawn() const;
  std::string ToXml() const;

  std::string tag;  // empty for a run of text
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string text;
  int line = 0;
};

}  // namespace bake
