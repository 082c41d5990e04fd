// Lays each new segment of a stroke onto the canvas, or takes it out.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Set by every blit, so that free painting knows whether there is something to save.
class CanvasChanges : public Service {
 public:
  bool isDirty = false;
};

class BlitReactiveSystem : public ReactivePoolsSystem {
 public:
  explicit BlitReactiveSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class EraseBlitReactiveSystem : public ReactivePoolsSystem {
 public:
  explicit EraseBlitReactiveSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// For a tool that goes on laying paint while the finger rests. No list holds it.
class BlitOnTouchSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;

  void Execute() override;
};

}  // namespace Tintwork
