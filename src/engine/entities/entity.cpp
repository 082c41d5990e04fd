/*
 * Changes an entity's component mask and announces each change to its pool. Replace ends in Put
 * and removal in Take, while End takes whatever is left.
 */
#include "engine/entities/entity.h"

#include "engine/entities/entity_pool.h"

namespace engine {

std::string Entity::Label() const { return fmt::format("{} entity {}", _pool.Name(), _creationIndex); }

void Entity::Expect(size_t kind, bool present) const {
  if (_mask[kind] == present) return;
  throw EntityError(fmt::format("{} {} {}", Label(), present ? "has no" : "already has", ComponentKindName(kind)));
}

void Entity::ExpectWritable(size_t kind) const {
  if (IsDestroyed()) throw EntityError(fmt::format("{} is destroyed", Label()));
  if (!_pool.Components()[kind]) throw EntityError(fmt::format("{} cannot hold {}", Label(), ComponentKindName(kind)));
}

std::unique_ptr<Entity::AnySlot>& Entity::SlotFor(size_t kind) {
  ExpectWritable(kind);
  if (_slots.size() <= kind) _slots.resize(kind + 1);
  return _slots[kind];
}

Entity& Entity::Put(size_t kind) {
  ExpectWritable(kind);
  const bool replaced = _mask[kind];
  _mask.set(kind);
  _pool.Announce(*this, kind, replaced);
  return *this;
}

Entity& Entity::Take(size_t kind) {
  Expect(kind, true);
  // A handler may drop the last other owner, and the entity is still used after the announcement.
  const auto keptForHandlers = shared_from_this();
  _mask.reset(kind);
  // Flags never get a slot, so the kind may lie past the end.
  if (kind < _slots.size() && _slots[kind]) _slots[kind]->Clear();
  _pool.Announce(*this, kind, false);
  componentRemoved.Raise(kind);
  return *this;
}

void Entity::End() {
  // Comes first so that handlers cannot add components during the loop, which does not return to a
  // kind it has passed.
  MarkDestroyed();
  for (size_t kind = 0; _mask.any(); ++kind) {
    if (_mask[kind]) Take(kind);
  }
  Retire();
}

}  // namespace engine
