// Carries the child's choice of colour, brush or stamp to the widgets and the brush tools.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// The colour, to the widgets.
class UpdateBrushColorSystem : public ReactivePoolsSystem {
 public:
  explicit UpdateBrushColorSystem(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

// The colour, to the tools.
class ChangeBrushColorIndexSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushColorIndexSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// The brush, to the tools.
class ChangeBrushIndexSystem : public ReactivePoolsSystem {
 public:
  explicit ChangeBrushIndexSystem(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

// These two switch the brush list and the stamp list on and off: one runs at a time.
class BrushToolSystemsActivationSystems : public ReactivePoolsSystem {
 public:
  explicit BrushToolSystemsActivationSystems(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

class StampToolSystemsActivationSystems : public ReactivePoolsSystem {
 public:
  explicit StampToolSystemsActivationSystems(Pools& pools);
  void Initialize() override;

 private:
  void React(const Entities& entities) override;
};

// A story opens with the first brush and a bright colour.
class InitOutlineControllersSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Initialize() override;
};

}  // namespace Tintwork
