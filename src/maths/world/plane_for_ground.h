// The patch of ground that the game is played on. It fades away while the world rides.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"
#include "maths/world/back_ground_sync.h"

namespace Vyx::Arithmetic {

class PlaneForGround : public SceneObject, public IBackGroundSync {
 public:
  static constexpr auto OPACITY = "_Opacity";

  static void Describe(Type<PlaneForGround>& type);

  void Move() override { Fade(0, _disapperTime); }
  void Stop() override { Fade(1, _appearTime); }
  engine::Material& Material();
  bool IsTweenerPlaying() const { return _tweener.IsRunning(); }

 private:
  void Fade(float shareOfOpacity, float seconds);

  float _appearTime = 0.5f;
  float _disapperTime = 0.5f;
  std::optional<float> _opacity;  // as the scene set it
  Tween _tweener;
};

}  // namespace Vyx::Arithmetic
