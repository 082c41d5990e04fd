/*
 * Holds what graphics share: their settings and the handling of natural sizes.
 */
#include "engine/ui/graphic.h"

#include "engine/core/type.h"
#include "engine/render/material.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
  type.Base<UiElement>()
      .Field("color", &Graphic::color)
      .Field("touchable", &Graphic::touchable)
      .Field("material", &Graphic::material);
}

void Graphic::SetNaturalSize() {
  if (const auto size = NaturalSize()) GetRect().SetSize(*size);
}

Vec2 Graphic::InProportion(Vec2 size, std::optional<float> width, std::optional<float> height) {
  if (size.x <= 0 || size.y <= 0) return size;
  // A size of 200 by 100 with width 50 becomes 50 by 25. The width wins when both are given, and
  // with neither the size stays.
  return size * (width ? *width / size.x : height ? *height / size.y : 1);
}

}  // namespace engine
