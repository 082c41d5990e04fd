// A bag of components, owned by a pool. Hold one by Ref, which reads as empty once it is destroyed or its pool is
// reset.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/entities/matcher.h"

namespace engine {

class EntityPool;

// Misuse: a component added twice, read while absent, or foreign to the pool; two entities where one is expected.
class EntityError : public std::logic_error {
  using logic_error::logic_error;
};

class Entity final : public Object, public std::enable_shared_from_this<Entity> {
 public:
  Entity(EntityPool& pool, int creationIndex) : _pool(pool), _creationIndex(creationIndex) {}

  template <class... Components>
  bool Has() const {
    return (_mask[ComponentKind<Components>()] && ...);
  }
  bool Matches(const Matcher& matcher) const { return matcher.Matches(_mask); }

  // The storage is reused: copy a field that must outlast the component's next change.
  template <class T>
  T& Get() const {
    Expect(ComponentKind<T>(), true);
    return static_cast<Slot<T>&>(*_slots[ComponentKind<T>()]).value;
  }

  // The arguments are the component's fields, in order.
  template <class T, class... Fields>
  Entity& Add(Fields&&... fields) {
    Expect(ComponentKind<T>(), false);
    return Replace<T>(std::forward<Fields>(fields)...);
  }

  // Adds it when absent. Groups hear of it even when the value is the same.
  template <class T, class... Fields>
  Entity& Replace(Fields&&... fields) {
    static_assert(!std::is_empty_v<T>, "Use Set for a flag");
    auto& slot = SlotFor(ComponentKind<T>());
    if (!slot) slot = std::make_unique<Slot<T>>();
    static_cast<Slot<T>&>(*slot).value = T{std::forward<Fields>(fields)...};
    return Put(ComponentKind<T>());
  }

  template <class T>
  Entity& Remove() {
    return Take(ComponentKind<T>());
  }

  template <class T>
  Entity& RemoveIfPresent() {
    return Has<T>() ? Remove<T>() : *this;
  }

  // Giving a flag the value that it has raises nothing.
  template <class Flag>
  Entity& Set(bool value = true) {
    static_assert(std::is_empty_v<Flag>, "Use Add or Replace for a component with fields");
    if (Has<Flag>() == value) return *this;
    return value ? Put(ComponentKind<Flag>()) : Take(ComponentKind<Flag>());
  }

  int CreationIndex() const { return _creationIndex; }
  std::string Label() const override;

  // Gives the component's kind, after the groups have heard.
  Signal<size_t> componentRemoved;

 private:
  friend class EntityPool;

  struct AnySlot {
    virtual ~AnySlot() = default;
    virtual void Clear() = 0;
  };
  template <class T>
  struct Slot : AnySlot {
    void Clear() override { value = {}; }
    T value{};
  };

  void Expect(size_t kind, bool present) const;
  void ExpectWritable(size_t kind) const;
  std::unique_ptr<AnySlot>& SlotFor(size_t kind);
  Entity& Put(size_t kind);
  Entity& Take(size_t kind);
  void End();

  EntityPool& _pool;
  int _creationIndex;
  ComponentMask _mask;
  std::vector<std::unique_ptr<AnySlot>> _slots;
};

using Entities = std::vector<Ref<Entity>>;

}  // namespace engine
