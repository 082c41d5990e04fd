// What is drawn over what: by sorting layer, then by order, then from far to near, then in the order of the scene.
#pragma once

#include <compare>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class Reader;
class Value;

// In content: a rank, or a name. "Background" (-100), "Default" (0), "Foreground" (100) and "UI" (200) always exist.
struct SortingLayer {
  // For a module to call while it registers its types.
  static void Declare(std::string_view name, int rank);
  // Throws ContentError for an unknown name.
  static SortingLayer Named(std::string_view name);
  static SortingLayer Read(const Value& value, Reader& reader);

  auto operator<=>(const SortingLayer&) const = default;

  int rank = 0;
};

// Has a place in the drawing order.
class Sorted : public Component {
 public:
  static void Describe(Type<Sorted>& type);

  SortingLayer sortingLayer;
  int sortingOrder = 0;
  // Drawn at its own place among what lies around the sorting groups above it, rather than with their members.
  bool outsideGroups = false;
};

// The renderers on and below its node are sorted among themselves, and drawn together at the group's own place.
class SortingGroup : public Sorted {};

}  // namespace engine
