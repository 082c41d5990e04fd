// The entities of a pool that a matcher selects, kept up to date, in the order in which they came to match.
#pragma once

#include "engine/entities/entity.h"

namespace engine {

class EntityGroup {
 public:
  explicit EntityGroup(const Matcher& matcher) : _matcher(matcher) {}

  // A snapshot, so the loop over it may change the entities.
  Entities Members() const { return _members; }
  size_t Count() const { return _members.size(); }
  bool IsEmpty() const { return _members.empty(); }
  // Both are empty for an empty group. Single throws when there are several.
  Ref<Entity> First() const { return IsEmpty() ? nullptr : _members.front(); }
  Ref<Entity> Single() const;

  // Replacing one of the matcher's components on a member raises removed, added and updated, in that order.
  Signal<Entity&> added;
  Signal<Entity&> removed;
  Signal<Entity&> updated;

 private:
  friend class EntityPool;

  enum class Change { None, Added, Removed, Updated };

  Change Sort(Entity& entity, bool replaced);
  void Raise(Change change, Entity& entity) const;
  void Reset();

  Matcher _matcher;
  Entities _members;
};

}  // namespace engine
