// The two looks of an animal, and how one renderer is given a shader without touching another's.
#pragma once

#include "atlas/names.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Atlas {

inline constexpr const char* kNormalShader = "Unlit/TransparentX";
inline constexpr const char* kFlatShader = "GUI/Text Shader";

inline const Material& MaterialOf(const Renderer& renderer) {
  static const Material standard;
  return renderer.material ? *renderer.material : standard;
}

inline void SetShader(Renderer& renderer, const std::shared_ptr<const Shader>& shader) {
  if (MaterialOf(renderer).shader != shader) renderer.OwnMaterial().shader = shader;
}

}  // namespace Atlas
