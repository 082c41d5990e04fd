// What a scene wants to find ready in a pool.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::ObjectPool {

struct PoolPreloadData {
  static void Describe(Type<PoolPreloadData>& type);

  Ref<Node> Original;
  int Capacity = 0;
  int ObjectCount = 0;  // idle instances wanted
};

using PreloadList = std::vector<PoolPreloadData>;

class IPoolPreloader {
 public:
  virtual ~IPoolPreloader() = default;
  virtual void Preload() = 0;
};

// Shares its method's name with IPoolPreloader but returns a task, so one class can't override
// both: they would differ in nothing but the return type.
class IAsyncPoolPreloader {
 public:
  virtual ~IAsyncPoolPreloader() = default;
  virtual Task<> Preload() = 0;
};

class IPreloadDataSource {
 public:
  virtual ~IPreloadDataSource() = default;
  virtual const PreloadList& GetPoolPreloadData() const = 0;
};

// Hands out its own field by reference, so the list is valid only as long as the component, and
// later changes to PreloadData show through it.
class PoolPreloadInterface : public Component, public IPreloadDataSource {
 public:
  static void Describe(Type<PoolPreloadInterface>& type);
  const PreloadList& GetPoolPreloadData() const override { return PreloadData; }

  PreloadList PreloadData;
};

}  // namespace Vyx::Engine::ObjectPool
