// An object of the scene graph: a name, a placement, components and children. Scenes own the roots and a node owns
// what is below it; everyone else holds a Ref. A template is a node that is in no scene, and so is never active.
#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  // Makes an empty, active node below `parent`, or as a root of the current scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  // "Root/Child/Name".
  std::string Path() const;
  std::string Label() const override { return Path(); }

  // Hierarchy. Lookups skip destroyed nodes and include inactive ones.
  Node* Parent() const { return _parent; }
  Node& Root();
  // A null parent makes it a root. With keepWorld it stays where it is; otherwise it keeps its local placement.
  void SetParent(Node* parent, bool keepWorld = true);
  // A snapshot, so the loop over it may change the hierarchy.
  std::vector<Ref<Node>> Children() const;
  size_t ChildCount() const;
  Node& Child(size_t index) const;
  // Without copying, for walks that change nothing. Includes destroyed nodes.
  std::span<const std::unique_ptr<Node>> OwnedChildren() const { return _children; }
  // A child's name, or a path of names.
  Ref<Node> Find(std::string_view path) const;
  // The first node of that name anywhere below, depth first.
  Ref<Node> FindDescendant(std::string_view wanted) const;
  bool IsInside(const Node& ancestor) const;
  size_t SiblingIndex() const;
  // An index past the end makes it the last.
  void SetSiblingIndex(size_t index);

  bool IsActiveSelf() const { return _activeSelf; }
  // Active itself, below active nodes only, and in a scene.
  bool IsActive() const { return _active; }
  void SetActive(bool active);
  bool IsInScene() const { return _inScene; }

  // Components. T may be an interface. Get gives the first, or an empty Ref; Require throws instead.
  std::span<const std::unique_ptr<Component>> Components() const { return _components; }
  template <class T>
  Ref<T> Get() const {
    return dynamic_cast<T*>(First(&Is<T>));
  }
  template <class T>
  T& Require() const {
    if (T* found = dynamic_cast<T*>(First(&Is<T>))) return *found;
    ThrowMissing(typeid(T));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Cast<T>(Collect(&Is<T>, Reach::Self));
  }
  // These two search the node itself first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    return Cast<T>(Collect(&Is<T>, includeInactive ? Reach::AllBelow : Reach::ActiveBelow));
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }
  // On an active node its creation step runs at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);

  // Placement relative to the parent. An angle is the turn about z, in degrees within -180..180.
  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  float LocalAngle() const { return ToEuler(_rotation).z; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalAngle(float degrees) { SetLocalRotation(FromEuler({0, 0, degrees})); }

  // Placement in the world.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  std::string name;
  std::string tag;
  int layer = 0;  // see layer.h

 private:
  friend class Lifecycle;
  friend class Scenes;
  friend class GraphBuilder;

  enum class Reach { Self, ActiveBelow, AllBelow };
  using Test = bool (*)(Object&);

  template <class T>
  static bool Is(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> Cast(const std::vector<Object*>& objects) {
    std::vector<Ref<T>> refs;
    refs.reserve(objects.size());
    for (Object* object : objects) refs.emplace_back(dynamic_cast<T*>(object));
    return refs;
  }

  Object* First(Test test) const;
  std::vector<Object*> Collect(Test test, Reach reach) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  Node& Adopt(std::unique_ptr<Node> child);
  // The list that owns this node: its parent's children, or the scenes' roots.
  std::vector<std::unique_ptr<Node>>& Siblings() const;
  std::unique_ptr<Node> Detach();
  void Moved();

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Node>> _children;
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _world{1};
  mutable bool _worldIsStale = true;
  bool _activeSelf = true;
  bool _active = false;
  bool _inScene = false;
  bool _kept = false;  // across scene loads; read on roots only
};

}  // namespace engine
