// Turns a rig's drawing into pictures on pages, and the document that engine::Rig reads.
#pragma once

#include "bake/art/drawing.h"
#include "engine/core/value.h"

namespace bake {

struct RigLayout {
  // Throws ContentError.
  static RigLayout Of(const Drawing& drawing);

  engine::Value document;
  std::vector<engine::Image> pages;
};

}  // namespace bake
