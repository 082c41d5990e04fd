// Makes the material that shows paint through a drawing.
#pragma once

#include "engine/render/material.h"
#include "painting/model/constants.h"
#include "painting/names.h"

namespace Tintwork {

inline std::shared_ptr<Material> PaintedMaterial(const Material& original, std::shared_ptr<Texture> paint,
                                                 std::shared_ptr<Texture> drawing) {
  auto material = original.Clone();
  material->SetTexture(MaterialKeys::MainTex, std::move(paint));
  material->SetTexture(MaterialKeys::AlphaTex, std::move(drawing));
  return material;
}

}  // namespace Tintwork
