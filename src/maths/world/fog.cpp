/*
 * Copies the colour of the scene's fog onto a node's sprite and mesh at every late update, after
 * finding the fog once.
 */
#include "maths/world/fog.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"

namespace Vyx::Arithmetic {

void Fogged::OnCreate() { _fog = FindFirst<Fog>(); }

void Fogged::OnLateUpdate() {
  if (!_fog) return;
  if (const auto sprite = Get<SpriteRenderer>()) sprite->color = _fog->color;
  if (const auto mesh = Get<MeshRenderer>()) mesh->color = _fog->color;
}

}  // namespace Vyx::Arithmetic
