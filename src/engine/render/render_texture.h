// A texture that cameras and blits draw into. It starts clear.
#pragma once

#include "engine/render/texture.h"

namespace engine {

class Material;

class RenderTexture : public Texture {
 public:
  using Texture::Texture;

  // A colour with alpha 0 reads back as (0, 0, 0, 0).
  void Clear(Color color = Color::Clear());
};

// Stretches `source` over the whole of `target`, at once. Without a material that replaces the target's pixels; with
// one, the source is its "_MainTex" and its blend mode applies. The two may be the same texture.
void Blit(const Texture& source, RenderTexture& target, const Material* material = nullptr);

}  // namespace engine
