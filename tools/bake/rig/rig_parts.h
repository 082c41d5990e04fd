// A rig's drawing taken apart into bones and slots (docs/content/rigs.md). It points into the drawing.
#pragma once

#include <span>

#include "bake/art/drawing.h"

namespace bake {

// Whether the point is within a convex outline or on its edge, whichever way the outline runs.
bool Encloses(std::span<const engine::Vec2> outline, engine::Vec2 point);

struct RigParts {
  struct Bone {
    std::string name;
    std::string parent;
    engine::Vec2 pivot;       // in the viewBox
    engine::Vec2 fromParent;  // likewise
  };
  struct Choice {
    std::string name;
    std::vector<const Element*> elements;
  };
  struct Slot {
    std::string name;
    size_t bone = 0;
    int page = 0;
    std::vector<Choice> choices;
    std::vector<engine::Vec2> mesh;  // its outline in the viewBox, or empty
  };

  // Throws ContentError.
  static RigParts Of(const Drawing& drawing);

  std::vector<Bone> bones;  // the first stands for the drawing's root
  std::vector<Slot> slots;
  std::vector<std::string> skins;
};

}  // namespace bake
