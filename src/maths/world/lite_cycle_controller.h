// A sky that needs no ride: pictures that fade one into the next, round and round.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class SkySprite : public SceneObject {
 public:
  void SetLayer(std::string_view layer) const;
  // True once it is as good as gone.
  bool HideByAlpha(float step) const;
  void ResetAlpha() const;
};

class SkyBuffer {
 public:
  static constexpr auto kFrontLayer = "SkyFront";
  static constexpr auto kBackLayer = "SkyBack";

  // Needs two sprites at least.
  explicit SkyBuffer(const std::vector<Ref<SkySprite>>& sprites) : _queue(sprites.begin(), sprites.end()) {}

  Ref<SkySprite> GetNextSkySprite();
  void SetSpritesLayers(const SkySprite& sprite) const;

 private:
  std::deque<Ref<SkySprite>> _queue;
};

class LiteCycleController : public SceneObject {
 public:
  static void Describe(Type<LiteCycleController>& type);

 protected:
  void OnStart() override;

 private:
  Task<> SkyRoutine() const;

  std::vector<Ref<SkySprite>> _sprites;
  float _alphaStep = 0.2f;
  float _timeStep = 2;
};

}  // namespace Vyx::Arithmetic
