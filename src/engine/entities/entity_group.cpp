/*
 * Keeps the list of entities that fit a matcher: Sort brings the membership up to date and returns
 * what changed, and Raise turns that into signals.
 */
#include "engine/entities/entity_group.h"

namespace engine {

Ref<Entity> EntityGroup::Single() const {
  if (Count() > 1) throw EntityError(fmt::format("{} entities match {}, not one", Count(), _matcher.ToString()));
  return First();
}

EntityGroup::Change EntityGroup::Sort(Entity& entity, bool replaced) {
  const auto member = std::find(_members.begin(), _members.end(), &entity);
  const bool belongs = !entity.IsDestroyed() && entity.Matches(_matcher);
  // The list is already right, but a replaced component of a member still counts as an update.
  if (belongs == (member != _members.end())) return belongs && replaced ? Change::Updated : Change::None;
  if (belongs) {
    _members.emplace_back(entity);
    return Change::Added;
  }
  _members.erase(member);
  return Change::Removed;
}

void EntityGroup::Raise(Change change, Entity& entity) const {
  // An update is heard as removed, added and then updated.
  if (change == Change::Removed || change == Change::Updated) removed.Raise(entity);
  if (change == Change::Added || change == Change::Updated) added.Raise(entity);
  if (change == Change::Updated) updated.Raise(entity);
}

void EntityGroup::Reset() {
  _members.clear();
  added.Clear();
  removed.Clear();
  updated.Clear();
}

}  // namespace engine
