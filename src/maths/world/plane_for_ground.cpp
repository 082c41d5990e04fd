/*
 * Fades the ground's opacity between zero and the value the scene gave it, starting from wherever
 * it stands.
 */
#include "maths/world/plane_for_ground.h"

#include "engine/core/type.h"
#include "engine/render/renderer.h"

namespace Vyx::Arithmetic {

void PlaneForGround::Describe(Type<PlaneForGround>& type) {
  type.Field("_appearTime", &PlaneForGround::_appearTime).Field("_disapperTime", &PlaneForGround::_disapperTime);
}

Material& PlaneForGround::Material() {
  engine::Material& material = Require<Renderer>().OwnMaterial();
  // Recorded once, before the first fade changes it; later readings could catch a half-faded
  // value.
  if (!_opacity) _opacity = material.GetNumber(OPACITY);
  return material;
}

void PlaneForGround::Fade(float shareOfOpacity, float seconds) {
  _tweener.Kill();
  // The call to Material also fills _opacity, which the target below dereferences. If 0.8 was
  // recorded and a fade is cut short at 0.3, Stop goes from 0.3 back to 0.8.
  const float from = Material().GetNumber(OPACITY);
  _tweener = TweenValue(
      *this, [from] { return from; }, [this](float opacity) { Material().SetNumber(OPACITY, opacity); },
      *_opacity * shareOfOpacity, seconds);
}

}  // namespace Vyx::Arithmetic
