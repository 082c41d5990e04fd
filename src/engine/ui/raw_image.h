// Shows a texture, or a part of one, over its rectangle. Without a texture it shows nothing.
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  std::optional<Vec2> NaturalSize(std::optional<float> width = {}, std::optional<float> height = {}) const override;
  void Draw(DrawList& list, const Rect& area, Color tint) override;

  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
};

}  // namespace engine
