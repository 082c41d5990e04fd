// What a scene says of each of its brushes.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "painting/names.h"

namespace engine {
class Material;
}

namespace Tintwork {

struct BrushDesc {
  static void Describe(Type<BrushDesc>& type);

  bool Override = false;  // it erases
  Vec2 DefaultSize{1};
  std::shared_ptr<Material> Stroke;  // its mark; without one, the brush tool's own
};

}  // namespace Tintwork
