/*
 * Creates and ends the pool's entities and keeps its groups in step with them. Group sorts in the
 * entities that already exist when a matcher is first asked for; after that, Announce re-sorts an
 * entity in the groups that its changed component concerns, and then raises their signals.
 */
#include "engine/entities/entity_pool.h"

namespace engine {
namespace {

// "Game::TickComponent" gives "Tick".
std::string Stem(std::string name) {
  constexpr std::string_view kSuffix = "Component";
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  // Without a qualifier find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
  // kept.
  return name.substr(name.find_last_of(":.") + 1);
}

}  // namespace

Entity& EntityPool::CreateEntity() {
  return *_entities.emplace_back(std::make_shared<Entity>(*this, _creationIndex++));
}

void EntityPool::DestroyEntity(Entity& entity) {
  if (entity.IsDestroyed()) return;
  // Erasing may drop the last other reference, and End still needs the object.
  const auto ending = entity.shared_from_this();
  if (std::erase(_entities, ending) == 0) throw EntityError(fmt::format("{} is not in {}", entity.Label(), _name));
  entity.End();
}

void EntityPool::Reset() {
  for (EntityGroup& group : _groups) group.Reset();
  for (const auto& entity : std::exchange(_entities, {})) {
    entity->componentRemoved.Clear();
    entity->End();
  }
  _creationIndex = 0;
}

EntityGroup& EntityPool::Group(const Matcher& matcher) {
  const auto known = std::ranges::find(_groups, matcher, &EntityGroup::_matcher);
  if (known != _groups.end()) return *known;
  // A deque keeps references to its elements valid when it grows at the end, so groups already
  // handed out stay usable.
  EntityGroup& group = _groups.emplace_back(matcher);
  for (const auto& entity : _entities) group.Sort(*entity, false);
  return group;
}

// Every group is brought up to date before any handler runs, so a handler never sees a stale one.
void EntityPool::Announce(Entity& entity, size_t kind, bool replaced) {
  const auto keptForHandlers = entity.shared_from_this();
  std::vector<std::pair<const EntityGroup*, EntityGroup::Change>> changes;
  for (EntityGroup& group : _groups) {
    // A group that does not mention the kind cannot change its verdict on the entity.
    if (group._matcher.Mentions(kind)) changes.emplace_back(&group, group.Sort(entity, replaced));
  }
  // Walks the collected changes and not _groups, because a handler may ask for a new group.
  for (const auto& [group, change] : changes) group->Raise(change, entity);
}

Entity& EntityPool::Holder(const Matcher& matcher) {
  if (const Ref<Entity> holder = Group(matcher).Single()) return *holder;
  throw EntityError(fmt::format("{} has no entity that matches {}", _name, matcher.ToString()));
}

void EntityPool::ThrowAlreadySet(size_t kind) const {
  const std::string component = ComponentKindName(kind);
  const std::string name = Stem(component);
  // For "Game::TickComponent" the name is "Tick" and the stem "tick".
  const std::string stem = static_cast<char>(std::tolower(name[0])) + name.substr(1);
  throw EntityError(
      fmt::format("Could not set {0}!\n{1} already has an entity with {2}!\n"
                  "You should check if the pool already has a {0}Entity before setting it or use pool.Replace{3}().",
                  stem, _name, component, name));
}

}  // namespace engine
