// Owns entities and the groups over them, and gives direct access to components that only one entity carries.
#pragma once

#include <deque>
#include <string>

#include "engine/entities/entity_group.h"

namespace engine {

class EntityPool {
 public:
  // Its entities can hold only these components.
  EntityPool(std::string name, const ComponentMask& components) : _name(std::move(name)), _components(components) {}
  EntityPool(const EntityPool&) = delete;
  EntityPool& operator=(const EntityPool&) = delete;
  ~EntityPool() { Reset(); }

  const std::string& Name() const { return _name; }
  const ComponentMask& Components() const { return _components; }
  size_t Count() const { return _entities.size(); }

  Entity& CreateEntity();
  void DestroyEntity(Entity& entity);
  // Destroys every entity without a word to anyone, and drops every group's handlers.
  void Reset();

  // A group lives as long as its pool.
  EntityGroup& Group(const Matcher& matcher);
  template <class... Components>
  EntityGroup& Group() {
    return Group(AllOf<Components...>());
  }

  // Unique components. All of these throw when two entities carry it.
  template <class T>
  Ref<Entity> EntityWith() {
    return Group<T>().Single();
  }
  template <class T>
  bool Has() {
    return static_cast<bool>(EntityWith<T>());
  }
  template <class T>
  T& Get() {
    return Holder(AllOf<T>()).template Get<T>();
  }
  // Makes the entity, and throws when there already is one.
  template <class T, class... Fields>
  Entity& Set(Fields&&... fields) {
    if (Has<T>()) ThrowAlreadySet(ComponentKind<T>());
    return CreateEntity().template Add<T>(std::forward<Fields>(fields)...);
  }
  template <class T, class... Fields>
  Entity& Replace(Fields&&... fields) {
    const Ref<Entity> holder = EntityWith<T>();
    return (holder ? *holder : CreateEntity()).template Replace<T>(std::forward<Fields>(fields)...);
  }
  // Destroys the entity, with whatever else it carries.
  template <class T>
  void Remove() {
    DestroyEntity(Holder(AllOf<T>()));
  }
  template <class Flag>
  void SetFlag(bool value) {
    if (Has<Flag>() == value) return;
    if (!value) return Remove<Flag>();
    CreateEntity().template Set<Flag>();
  }

 private:
  friend class Entity;

  void Announce(Entity& entity, size_t kind, bool replaced);
  Entity& Holder(const Matcher& matcher);
  [[noreturn]] void ThrowAlreadySet(size_t kind) const;

  std::string _name;
  ComponentMask _components;
  std::vector<std::shared_ptr<Entity>> _entities;
  std::deque<EntityGroup> _groups;
  int _creationIndex = 0;
};

}  // namespace engine
