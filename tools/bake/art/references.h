// How elements of an SVG document name one another: href="#id", and url(#id) in any attribute.
#pragma once

#include <set>

#include "bake/art/element.h"

namespace bake {

// Adds the ids that the element, or anything below it, refers to.
void CollectReferences(const Element& element, std::set<std::string>& ids);

// Makes a drawing fit to stand inside another: the ids that it refers to get the prefix, and other ids and all data-
// attributes go.
void Isolate(Element& root, std::string_view prefix);

}  // namespace bake
