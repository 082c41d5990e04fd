// Background layers that drift with the tilt of the device.
#pragma once

#include "engine/scene/component.h"
#include "painting/systems/pool_systems.h"

namespace Tintwork {

class GyroscopeBackground : public Component {
 public:
  struct BackgroundInfo {
    static void Describe(Type<BackgroundInfo>& type);

    std::vector<Ref<Node>> Transforms;  // they come to rest at their parents' origins
    float Speed = 0;
  };

  static void Describe(Type<GyroscopeBackground>& type);

  bool AccelerometerOnly = false;
  std::vector<BackgroundInfo> Layers;
  Vec3 Power{1};
  Vec3 AccelerometerPower{1, 1, 0};
};

class ParallaxSystem : public ReactivePoolsSystem {
 public:
  explicit ParallaxSystem(Pools& pools);
  void Initialize() override;
  void Cleanup() override;

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
