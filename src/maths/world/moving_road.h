// Scrolls the road and the grass on either side of it, through three offsets of one material.
#pragma once

#include "engine/render/renderer.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"
#include "maths/world/back_ground_sync.h"

namespace Vyx::Arithmetic {

// Move and Stop may each be called twice in a row without harm to the scroll. The offsets live in
// the renderer's own material and not in this class, so the accessors and the tweens read and
// write the same numbers.
class MovingRoad : public SceneObject, public IBackGroundSync {
 public:
  static constexpr auto ROADY = "_OffsetY";
  static constexpr auto GRASSLY = "_OffsetYLeft";
  static constexpr auto GRASSRY = "_OffsetYRight";

  static void Describe(Type<MovingRoad>& type);

  void Move() override;
  void Stop() override;

  float RoadOffsetY() const { return Offset(ROADY); }
  float GrassLOffsetY() const { return Offset(GRASSLY); }
  float GrassROffsetY() const { return Offset(GRASSRY); }
  // Lasts only while the road stands still: a running tween writes its own value over it at the
  // next step.
  void SetRoadOffsetY(float offset) const { SetOffset(ROADY, offset); }
  void SetGrassLOffsetY(float offset) const { SetOffset(GRASSLY, offset); }
  void SetGrassROffsetY(float offset) const { SetOffset(GRASSRY, offset); }

 private:
  void MoveRoad() const;
  void MoveGrass() const;
  void Scroll(const char* property, float speed) const;
  float Offset(const char* property) const;
  void SetOffset(const char* property, float offset) const;

  Ref<Renderer> _road;
  // Divides the length of the scroll, so it must not be zero.
  float _roadSpeed = 1;
  float _grassSpeed = 1;
  // True from Move until Stop.
  bool _moving = false;
};

}  // namespace Vyx::Arithmetic
