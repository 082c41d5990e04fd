// Behaviour attached to a node. The engine calls the On... steps; what one throws is logged, and the frame goes on.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace engine {

template <class T>
class Type;

class Component : public Object {
 public:
  // Not yet available in a constructor.
  Node& GetNode() const { return *_node; }
  const std::string& Name() const { return _node->name; }

  // The first component of a type on the same node; empty when there is none. Require throws instead.
  template <class T>
  Ref<T> Get() const {
    return _node->Get<T>();
  }
  template <class T>
  T& Require() const {
    return _node->Require<T>();
  }

  // Content sets this with the key `enabled`.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable, and not destroyed.
  bool IsActiveAndEnabled() const { return _running && !IsDestroyed(); }
  bool IsCreated() const { return _created; }

  std::string Label() const override;

 protected:
  // Once, when its node is first active, with every field of the scene already set. Also when it is disabled.
  // A component whose creation throws gets no other step, not even OnDestroy.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // At the frame's end, and only if it was created. Everything destroyed with it is still there.
  virtual void OnDestroy() {}
  // After a scene's creation steps and before its first-frame steps; the new scene's components hear it too.
  virtual void OnSceneLoaded(const std::string& /*scene*/) {}
  // The desktop has no separate focus: a paused app has lost it.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class Lifecycle;

  Node* _node = nullptr;
  int _order = 0;
  bool _enabled = true;
  bool _created = false;
  bool _broken = false;  // its creation threw
  bool _running = false;
  bool _started = false;
  bool _ended = false;
};

// Marks at once, and frees at the frame's end. Harmless twice, and from inside the object's own callback.
void Destroy(Component& component);
void Destroy(Node& node);
void Destroy(Node& node, float afterSeconds);
// Does nothing for an empty reference. For a component, this too destroys only the component.
template <class T>
void Destroy(const Ref<T>& target) {
  if (target) Destroy(*target);
}

// Copies a node or a template with everything below it, names the copy "...(Clone)" and runs its creation steps.
// The copy keeps the original's local placement, unless a world position and rotation are given.
Node& Instantiate(const Node& original, Node* parent = nullptr);
Node& Instantiate(const Node& original, Vec3 position, Quat rotation = kNoRotation, Node* parent = nullptr);
Component& SameComponentOf(Node& clone, const Component& original);

// The same, for a node given by one of its components: gives the copy's matching component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
  return static_cast<T&>(SameComponentOf(Instantiate(original.GetNode(), placement...), original));
}

}  // namespace engine
