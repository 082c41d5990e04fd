/*
 * Finds ids in attribute values and renames them, with IdOffsets as the one place that knows where
 * they stand. Isolate collects over the whole tree before it renames, since an element can be
 * referred to before or after it appears.
 */
#include "bake/art/references.h"

namespace bake {
namespace {

// Where the ids start in an attribute's value.
std::vector<size_t> IdOffsets(std::string_view attribute, std::string_view value) {
  if (attribute == "href" && value.starts_with('#')) return {1};
  std::vector<size_t> offsets;
  for (size_t at = 0; (at = value.find("url(", at)) != value.npos && (at = value.find('#', at)) != value.npos;) {
    // "url(#a) url(#b)" gives 5 and 13, the places just after each #.
    offsets.push_back(++at);
  }
  return offsets;
}

void Rename(Element& element, std::string_view prefix, const std::set<std::string>& referenced) {
  std::erase_if(element.attributes, [&](const auto& attribute) {
    return attribute.first.starts_with("data-") || (attribute.first == "id" && !referenced.contains(attribute.second));
  });
  for (auto& [name, value] : element.attributes) {
    const auto offsets = name == "id" ? std::vector<size_t>{0} : IdOffsets(name, value);
    // From the last to the first, because an insertion shifts all that stands behind it.
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset) value.insert(*offset, prefix);
  }
  for (Element& child : element.children) Rename(child, prefix, referenced);
}

}  // namespace

void CollectReferences(const Element& element, std::set<std::string>& ids) {
  for (const auto& [name, value] : element.attributes) {
    // A plain "#a" has no closing mark, and then the id runs to the end.
    for (const size_t at : IdOffsets(name, value)) ids.insert(value.substr(at, value.find_first_of(")'\"", at) - at));
  }
  for (const Element& child : element.children) CollectReferences(child, ids);
}

void Isolate(Element& root, std::string_view prefix) {
  std::set<std::string> referenced;
  CollectReferences(root, referenced);
  Rename(root, prefix, referenced);
}

}  // namespace bake
