// Hands out instances of templates and takes them back. An idle one is parked under an inactive heap, or far away.
#pragma once

#include <map>

#include "engine/core/service.h"
#include "foundation/engine_support/object_pool/pool_object.h"
#include "foundation/engine_support/object_pool/pool_preload.h"

namespace Vyx::Engine::ObjectPool {

using Pooled = std::shared_ptr<PoolObject>;

class IPoolManager : public Object {
 public:
  virtual Pooled Pop(Node& original, Vec3 localPosition, Node* parent = nullptr, bool activate = true) = 0;
  Pooled Pop(Node& original, bool activate = true) { return Pop(original, Vec3(0), nullptr, activate); }
  // Only an activated object is taken back.
  virtual void Push(Node& instance, bool moveToHeap = true, bool moveToScrapyardLocation = false) = 0;
  virtual void Push(Pooled poolObject, bool moveToHeap = true, bool moveToScrapyardLocation = false) = 0;
  // Instances outside the heap are only forgotten.
  virtual void Clear(bool destroyObjectsInHeap = false) = 0;
  virtual bool IsObjectRegistered(const Node& object) const = 0;
  virtual void PreloadStacks(const PreloadList& preloadData, bool moveToHeap = true, bool addDontDestroyOnLoad = false,
                             bool moveToScrapyardLocation = false) = 0;
  // One entry a frame.
  virtual Task<> PreloadStacksAsync(PreloadList preloadData, bool moveToHeap = true, bool addDontDestroyOnLoad = false,
                                    bool moveToScrapyardLocation = false) = 0;
};

class PoolManager : public IPoolManager {
 public:
  static constexpr int DefaultStackCapacity = 100;
  static constexpr int DefaultStackSize = 0;
  using IPoolManager::Pop;

  PoolManager();
  ~PoolManager() override { Destroy(_poolHeap); }

  Pooled Pop(Node& original, Vec3 localPosition, Node* parent = nullptr, bool activate = true) override;
  void Push(Node& instance, bool moveToHeap = true, bool moveToScrapyardLocation = false) override;
  void Push(Pooled poolObject, bool moveToHeap = true, bool moveToScrapyardLocation = false) override;
  void Clear(bool destroyObjectsInHeap = false) override;
  bool IsObjectRegistered(const Node& object) const override { return Find(object) != nullptr; }
  void PreloadStacks(const PreloadList& preloadData, bool moveToHeap = true, bool addDontDestroyOnLoad = false,
                     bool moveToScrapyardLocation = false) override;
  Task<> PreloadStacksAsync(PreloadList preloadData, bool moveToHeap = true, bool addDontDestroyOnLoad = false,
                            bool moveToScrapyardLocation = false) override;

  // How many instances each template had when it was last popped.
  std::map<const Node*, int> OriginalsCount;

 private:
  PoolObjectStack& StackOf(Node& original, int capacity, int size);
  Pooled Find(const Node& instance) const;

  Ref<Node> _poolHeap;
  // A freed node's address may come again, so an entry counts only while its own Ref agrees with its key.
  std::map<const Node*, std::unique_ptr<PoolObjectStack>> _stacksByOriginal;
  std::map<const Node*, Pooled> _poolObjectsByInstance;
};

// Makes and destroys every time.
class FakePoolManager : public IPoolManager {
 public:
  using IPoolManager::Pop;

  Pooled Pop(Node& original, Vec3 localPosition, Node* parent = nullptr, bool activate = true) override;
  void Push(Node& instance, bool = true, bool = false) override { Destroy(instance); }
  void Push(Pooled poolObject, bool = true, bool = false) override {
    if (poolObject) Destroy(poolObject->Instance());
  }
  void Clear(bool = false) override {}
  bool IsObjectRegistered(const Node&) const override { return true; }
  void PreloadStacks(const PreloadList&, bool = true, bool = false, bool = false) override {}
  Task<> PreloadStacksAsync(PreloadList, bool = true, bool = false, bool = false) override { co_return; }
};

// The app's own pool, made at its first use.
class PoolManagerSingleton : public Service {
 public:
  static PoolManager& Instance() { return Use<PoolManagerSingleton>()._instance; }
  static Pooled Pop(Node& original, Vec3 localPosition, Node* parent = nullptr, bool activate = true) {
    return Instance().Pop(original, localPosition, parent, activate);
  }
  static Pooled Pop(Node& original, bool activate = true) { return Instance().Pop(original, activate); }
  static void Push(Node& instance, bool moveToHeap = true) { Instance().Push(instance, moveToHeap); }
  static void Push(Pooled poolObject, bool moveToHeap = true) { Instance().Push(std::move(poolObject), moveToHeap); }
  static void Clear() { Instance().Clear(); }
  static bool IsObjectRegistered(const Node& object) { return Instance().IsObjectRegistered(object); }

 private:
  PoolManager _instance;
};

// For templates and instances given by one of their components, which may be empty.
namespace IPoolManagerExtensions {

template <class T>
Ref<T> Pop(IPoolManager& pool, const Ref<T>& original, Vec3 localPosition, Node* parent = nullptr,
           bool activate = true) {
  if (!original) return nullptr;
  return pool.Pop(original->GetNode(), localPosition, parent, activate)->Instance()->template Get<T>();
}

inline void Push(IPoolManager& pool, const Ref<Component>& component, bool moveToHeap,
                 bool moveToScrapyardLocation = false) {
  if (component) pool.Push(component->GetNode(), moveToHeap, moveToScrapyardLocation);
}

}  // namespace IPoolManagerExtensions

}  // namespace Vyx::Engine::ObjectPool
