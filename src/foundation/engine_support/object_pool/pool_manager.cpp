/*
 * Keeps one stack of idle instances for each template. Pop takes an idle instance or makes one,
 * then places and activates it; Push deactivates it, parks it and returns it to its stack. Each
 * stack reports what it makes, which fills the map that lets Push start from a bare node.
 */
#include "foundation/engine_support/object_pool/pool_manager.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"

namespace Vyx::Engine::ObjectPool {

PoolManager::PoolManager() : _poolHeap(Node::Create("PoolHeap")) {
  _poolHeap->SetActive(false);
  _poolHeap->SetPosition({0, 0, -1000});
  KeepAcrossLoads(*_poolHeap);
}

Pooled PoolManager::Pop(Node& original, Vec3 localPosition, Node* parent, bool activate) {
  PoolObjectStack& stack = StackOf(original, DefaultStackCapacity, DefaultStackSize);
  OriginalsCount[&original] = stack.StackCapacity;
  Pooled popped = stack.Pop();
  if (!popped) popped = stack.Make(parent ? _poolHeap.Get() : nullptr);
  popped->Place(localPosition, parent);
  // Comes last, so the object is already in place when it becomes active.
  if (activate) popped->Activate();
  return popped;
}

void PoolManager::Push(Node& instance, bool moveToHeap, bool moveToScrapyardLocation) {
  if (Pooled poolObject = Find(instance)) return Push(std::move(poolObject), moveToHeap, moveToScrapyardLocation);
  LogWarning("Object is not registered ({})", instance.Label());
}

void PoolManager::Push(Pooled poolObject, bool moveToHeap, bool moveToScrapyardLocation) {
  // A second push of the same object stops here, because the first deactivated it. Otherwise the
  // stack would hold it twice and could hand it out to two callers.
  if (!poolObject || !poolObject->Active() || !poolObject->IsAlive()) return;
  poolObject->Deactivate();
  Node& instance = *poolObject->Instance();
  // The heap wins when both flags are set. With the scrapyard alone the parent stays; with
  // neither, the instance is detached and put at the origin.
  if (!moveToHeap && moveToScrapyardLocation) {
    instance.SetLocalPosition(PoolObjectStack::ScrapyardLocation);
  } else {
    instance.SetParent(moveToHeap ? _poolHeap.Get() : nullptr, false);
    instance.SetLocalPosition(Vec3(0));
  }
  // Without a stack the object stays deactivated and is not pooled again.
  if (const auto stack = poolObject->Stack()) stack->Push(std::move(poolObject));
}

void PoolManager::Clear(bool destroyObjectsInHeap) {
  _poolObjectsByInstance.clear();
  _stacksByOriginal.clear();
  if (!destroyObjectsInHeap) return;
  for (const auto& child : _poolHeap->Children()) Destroy(child);
}

void PoolManager::PreloadStacks(const PreloadList& preloadData, bool moveToHeap, bool addDontDestroyOnLoad,
                                bool moveToScrapyardLocation) {
  for (const PoolPreloadData& entry : preloadData) {
    // The entry's capacity matters only if the stack is made here; an existing stack keeps its
    // own.
    PoolObjectStack& stack = StackOf(*entry.Original, entry.Capacity, entry.ObjectCount);
    // Only tops up: with 3 there already and 5 wanted, it makes 2.
    for (int idle = stack.ObjectCount(); idle < entry.ObjectCount; ++idle) {
      Pooled made = stack.Make(moveToHeap ? _poolHeap.Get() : nullptr, addDontDestroyOnLoad, moveToScrapyardLocation);
      made->Deactivate();
      // Goes straight to the stack, since the pool's own Push turns inactive objects away.
      stack.Push(std::move(made));
    }
  }
}

Task<> PoolManager::PreloadStacksAsync(PreloadList preloadData, bool moveToHeap, bool addDontDestroyOnLoad,
                                       bool moveToScrapyardLocation) {
  // The pool may be destroyed between frames, so this is checked before each entry. The list is
  // taken by value to outlast the caller's.
  const Ref<PoolManager> pool = this;
  for (const PoolPreloadData& entry : preloadData) {
    if (!pool) co_return;
    PreloadStacks({entry}, moveToHeap, addDontDestroyOnLoad, moveToScrapyardLocation);
    co_await NextFrame();
  }
}

PoolObjectStack& PoolManager::StackOf(Node& original, int capacity, int size) {
  auto& stack = _stacksByOriginal[&original];
  // An entry whose template has gone is replaced, even when a new node has the same address.
  if (stack && stack->Original) return *stack;
  stack = std::make_unique<PoolObjectStack>(original, capacity, size);
  // Connected before the stack is handed out, so instances made through it can be found by node.
  stack->PoolObjectCreated.Connect(
      *this, [this](PoolObjectStack&, const Pooled& made) { _poolObjectsByInstance[made->Instance().Get()] = made; });
  return *stack;
}

Pooled PoolManager::Find(const Node& instance) const {
  const auto found = _poolObjectsByInstance.find(&instance);
  // An entry whose instance is destroyed counts as not found.
  return found != _poolObjectsByInstance.end() && found->second->Instance() ? found->second : nullptr;
}

Pooled FakePoolManager::Pop(Node& original, Vec3 localPosition, Node* parent, bool activate) {
  // The stack serves only to build the object and ends with this call, so nothing is kept for
  // reuse.
  PoolObjectStack stack(original, 1, 1);
  auto made = std::make_shared<PoolObject>(stack);
  made->Place(localPosition, parent);
  if (activate) made->Activate();
  return made;
}

}  // namespace Vyx::Engine::ObjectPool
