// The systems that every scene's list is furnished with: time, destruction, and nodes that follow entities.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

// Stands last in its list, so the systems that the tick triggers see each one a pass later.
class TickSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Initialize() override;
  void Execute() override;
};

class DestroySystem : public ReactiveSystem {
 public:
  explicit DestroySystem(EntityPool& pool);

 private:
  void React(const Entities& entities) override;

  EntityPool& _pool;
};

class TransformPositionFromEntityPositionSystem : public ReactivePoolsSystem {
 public:
  explicit TransformPositionFromEntityPositionSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

class SyncTransformsSystem : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Execute() override;
};

// Lets go of the paint textures when a story ends.
class CleanUpRenderTexture : public PoolsSystem {
 public:
  using PoolsSystem::PoolsSystem;
  void Cleanup() override;
};

}  // namespace Tintwork
