/*
 * Copies a template, caches the PoolBehaviour components of the copy, and tells them when it is
 * made, handed out and given back. A stack makes such objects and keeps the idle ones. Make does
 * not push what it makes, so its caller decides whether the object is used at once or becomes
 * idle. Likewise, Deactivate only raises a signal; putting the object back is left to others.
 */
#include "foundation/engine_support/object_pool/pool_object.h"

#include "engine/scene/scenes.h"

namespace Vyx::Engine::ObjectPool {

// Each member is built from the one before it, so the order of their declarations in the class
// must stay as it is.
PoolObject::PoolObject(PoolObjectStack& stack)
    : _stack(stack),
      _original(stack.Original),
      _instance(Instantiate(*_original)),
      _cachedComponents(_instance->GetAllInChildren<PoolBehaviour>(true)) {}

void PoolObject::Initialize() {
  for (const auto& component : _cachedComponents) {
    // The list was taken once, in the constructor, so a component that has gone since is skipped
    // here, and one added later hears nothing.
    if (!component) continue;
    component->_poolObject = this;
    component->SetEnabled(false);
    component->OnInitialize();
  }
}

void PoolObject::Activate() {
  _active = true;
  for (const auto& component : _cachedComponents) {
    if (!component) continue;
    component->SetEnabled(true);
    component->OnActivate();
  }
}

void PoolObject::Deactivate() {
  _active = false;
  for (const auto& component : _cachedComponents) {
    if (!component) continue;
    // The reverse of Activate: the component is still enabled while it winds down.
    component->OnDeactivate();
    component->SetEnabled(false);
  }
  // Raised last, so that listeners find the components already disabled.
  Deactivated.Raise(*this);
}

void PoolObject::Place(Vec3 localPosition, Node* parent) {
  if (_instance->Parent() != parent) _instance->SetParent(parent, false);
  _instance->SetLocalPosition(localPosition);
  _instance->SetLocalRotation(kNoRotation);
  _instance->SetLocalScale(Vec3(1));
}

PoolObjectStack::PoolObjectStack(Node& original, int capacity, int size) : Original(original) {
  // The 0 guards against negative arguments, which reserve would take as huge sizes. A capacity of
  // 4 and a size of 10 reserve room for 10.
  _poolObjectStack.reserve(std::max({capacity, size, 0}));
}

std::shared_ptr<PoolObject> PoolObjectStack::Make(Node* heap, bool addDontDestroyOnLoad, bool moveToScrapyardLocation) {
  auto made = std::make_shared<PoolObject>(*this);
  Node& instance = *made->Instance();
  if (heap) {
    instance.SetParent(heap, false);
    instance.SetLocalPosition(Vec3(0));
  } else {
    if (addDontDestroyOnLoad) KeepAcrossLoads(instance);
    if (moveToScrapyardLocation) instance.SetLocalPosition(ScrapyardLocation);
  }
  // Comes after the placing, so that OnInitialize already sees the parent and position given here.
  made->Initialize();
  ++StackCapacity;
  PoolObjectCreated.Raise(*this, made);
  return made;
}

std::shared_ptr<PoolObject> PoolObjectStack::Pop() {
  if (ObjectCount() == 0) return nullptr;
  auto top = std::move(_poolObjectStack.back());
  _poolObjectStack.pop_back();
  return top;
}

int PoolObjectStack::ObjectCount() {
  std::erase_if(_poolObjectStack, [](const auto& idle) { return !idle->IsAlive(); });
  return static_cast<int>(_poolObjectStack.size());
}

}  // namespace Vyx::Engine::ObjectPool
