// Day and night. While the world rides the sky scrolls, the sun and moon turn, and the fog and the music follow.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundation/scene_di/scene_object.h"
#include "maths/world/back_ground_sync.h"
#include "maths/world/fog.h"

namespace Vyx::Arithmetic {

class MusicController;

class MovingSky : public SceneObject, public IBackGroundSync {
 public:
  // The number by which the sky's shader shifts its texture. One unit is a day and a night.
  static constexpr auto kOffset = "_MainTexOffset";

  static void Describe(Type<MovingSky>& type);

  void Move() override;
  void Stop() override;
  void SetSkyAndSunMoonPosition() const;
  void CheckForDayNightChange();
  bool IsDay() const { return _isDay; }

  Ref<Arithmetic::MusicController> MusicController;

 protected:
  void OnStart() override { SetSkyAndSunMoonPosition(); }

 private:
  void MoveSky();
  void MoveFog() const;
  void MoveSunMoon() const;
  float Offset() const;
  void SetOffset(float offset) const;
  // The time of day, within [0, 1). It runs downwards.
  float Position() const;

  Ref<Renderer> _sky;
  Ref<Node> _sunMoon;
  Ref<Fog> _fog;
  float _speed = 1;
  std::shared_ptr<Texture> _FogOverTimeGradientTexture;
  float _FogsDelayToChangePerRound = 3;
  float _nightStart = 0.35f;
  float _dayStart = 0.65f;
  float _skyAndSunMoonStartPosition = 0.1f;
  bool _moving = false;
  bool _isDay = true;
};

}  // namespace Vyx::Arithmetic
