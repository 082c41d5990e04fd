/*
 * Registers the fields of a preload entry, and the list of entries that a component holds, under
 * their member names, so that reflection can reach them.
 */
#include "foundation/engine_support/object_pool/pool_preload.h"

#include "engine/core/type.h"

namespace Vyx::Engine::ObjectPool {

void PoolPreloadData::Describe(Type<PoolPreloadData>& type) {
  type.Field("Original", &PoolPreloadData::Original)
      .Field("Capacity", &PoolPreloadData::Capacity)
      .Field("ObjectCount", &PoolPreloadData::ObjectCount);
}

void PoolPreloadInterface::Describe(Type<PoolPreloadInterface>& type) {
  type.Field("PreloadData", &PoolPreloadInterface::PreloadData);
}

}  // namespace Vyx::Engine::ObjectPool
