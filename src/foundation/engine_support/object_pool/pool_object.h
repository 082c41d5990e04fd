// One reusable instance of a template, and the components that hear of its comings and goings.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "foundation/engine_support/names.h"

namespace Vyx::Engine::ObjectPool {

class PoolObject;
class PoolObjectStack;

// Enabled for as long as its instance is out of the pool and activated.
class PoolBehaviour : public Component {
 public:
  const Ref<PoolObject>& GetPoolObject() const { return _poolObject; }

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;

 private:
  friend class PoolObject;
  Ref<PoolObject> _poolObject;
};

class PoolObject : public Object {
 public:
  // Makes the instance, at the scene's root.
  explicit PoolObject(PoolObjectStack& stack);

  bool Active() const { return _active; }
  const Ref<Node>& Original() const { return _original; }
  const Ref<Node>& Instance() const { return _instance; }
  // Empty once the pool was cleared.
  const Ref<PoolObjectStack>& Stack() const { return _stack; }
  bool IsAlive() const { return _instance && !_instance->IsDestroyed(); }

  // For the pools.
  void Initialize();
  void Activate();
  void Deactivate();
  void Place(Vec3 localPosition, Node* parent);

  Signal<PoolObject&> Deactivated;

 private:
  bool _active = false;
  Ref<PoolObjectStack> _stack;
  Ref<Node> _original;
  Ref<Node> _instance;
  std::vector<Ref<PoolBehaviour>> _cachedComponents;
};

// The idle instances of one template; the last one in is the first one out.
class PoolObjectStack : public Object {
 public:
  static constexpr Vec3 ScrapyardLocation{-1024, -1024, 0};

  PoolObjectStack(Node& original, int capacity, int size);

  // An initialised instance under the heap or, without one, at the root.
  std::shared_ptr<PoolObject> Make(Node* heap, bool addDontDestroyOnLoad = false, bool moveToScrapyardLocation = false);
  // These two first drop the instances that were destroyed while idle. Pop gives null when none is left.
  std::shared_ptr<PoolObject> Pop();
  int ObjectCount();
  void Push(std::shared_ptr<PoolObject> idle) { _poolObjectStack.push_back(std::move(idle)); }

  Signal<PoolObjectStack&, const std::shared_ptr<PoolObject>&> PoolObjectCreated;
  int StackCapacity = 0;  // how many it has made
  const Ref<Node> Original;

 private:
  std::vector<std::shared_ptr<PoolObject>> _poolObjectStack;
};

}  // namespace Vyx::Engine::ObjectPool
