/*
 * Moves background layers by the tilt of the device, once for each new tick. ParallaxSystem
 * switches the gyroscope on in Initialize and off in Cleanup, and React turns the sensor reading
 * into a target for each layer that its nodes ease toward.
 */
#include "painting/systems/parallax.h"

#include "engine/core/clock.h"
#include "engine/core/type.h"
#include "engine/input/input.h"

namespace Tintwork {

void GyroscopeBackground::BackgroundInfo::Describe(Type<BackgroundInfo>& type) {
  type.Field("Transforms", &BackgroundInfo::Transforms).Field("Speed", &BackgroundInfo::Speed);
}

void GyroscopeBackground::Describe(Type<GyroscopeBackground>& type) {
  type.Field("AccelerometerOnly", &GyroscopeBackground::AccelerometerOnly)
      .Field("Layers", &GyroscopeBackground::Layers)
      .Field("Power", &GyroscopeBackground::Power)
      .Field("AccelerometerPower", &GyroscopeBackground::AccelerometerPower);
}

ParallaxSystem::ParallaxSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<TickComponent>())) {}

void ParallaxSystem::Initialize() { Use<Input>().gyroscopeEnabled = true; }

void ParallaxSystem::Cleanup() { Use<Input>().gyroscopeEnabled = false; }

void ParallaxSystem::React(const Entities&) {
  const GyroscopeBackground& background = *_pools.uI.Get<GyroscopeBackgroundComponent>().value;
  const Input& input = Use<Input>();
  const bool byGyroscope = input.gyroscopeEnabled && !background.AccelerometerOnly;
  // A zero gravity vector is taken as no reading, so the acceleration stands in for it, still
  // scaled by Power.
  const Vec3 gravity = byGyroscope && input.Gravity() != Vec3(0) ? input.Gravity() : input.Acceleration();
  // Zero when the device is upright: (0, -1, 0) plus (0, 1, 0). Leaning to (0.6, -0.8, 0) gives
  // (0.6, 0.2, 0).
  const Vec3 fromUpright = gravity + Vec3(0, glm::length(gravity), 0);
  const Vec3 tilt = fromUpright * (byGyroscope ? background.Power : background.AccelerometerPower);
  for (const auto& layer : background.Layers) {
    // The step is a share of what is left: with a DeltaTime of 0.02, a node covers 2% of the
    // remaining way.
    for (const auto& node : layer.Transforms)
      node->SetLocalPosition(Lerp(node->LocalPosition(), tilt * layer.Speed, DeltaTime()));
  }
}

}  // namespace Tintwork
