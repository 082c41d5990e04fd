// The bases of the painting game's systems: each is made with the three pools, and keeps them.
#pragma once

#include "engine/entities/reactive_system.h"
#include "painting/model/pools.h"

namespace Tintwork {

class PoolsSystem : public System {
 public:
  explicit PoolsSystem(Pools& pools) : _pools(pools) {}

 protected:
  Pools& _pools;
};

class ReactivePoolsSystem : public ReactiveSystem {
 protected:
  ReactivePoolsSystem(Pools& pools, EntityPool& watched, const EntityTrigger& trigger, const Matcher& ensure = {})
      : ReactiveSystem(watched, trigger, ensure), _pools(pools) {}

  Pools& _pools;
};

}  // namespace Tintwork
