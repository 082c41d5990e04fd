/*
 * Gathers entities from group signals between turns and hands them to React in one batch. Activate
 * connects the handlers that fill the list, Execute empties it, and Deactivate drops both.
 */
#include "engine/entities/reactive_system.h"

namespace engine {

ReactiveSystem::ReactiveSystem(EntityPool& pool, std::vector<EntityTrigger> triggers, const Matcher& ensure)
    : _watched(pool), _triggers(std::move(triggers)), _ensure(ensure) {
  Activate();
}

void ReactiveSystem::Execute() {
  if (_collected.empty()) return;
  // Taken out before React runs, so handlers that fire meanwhile fill a fresh list and not the one
  // being walked.
  Entities entities = std::exchange(_collected, {});
  std::erase_if(entities, [this](const Ref<Entity>& entity) { return !entity || !entity->Matches(_ensure); });
  const bool hearsOfDestruction = _ensure == Matcher{} && std::ranges::any_of(_triggers, &EntityTrigger::onRemoved);
  if (!entities.empty() || hearsOfDestruction) React(entities);
}

void ReactiveSystem::Activate() {
  // Existing connections mean that it is active already; connecting again would run each handler
  // twice.
  if (!_connections.empty()) return;
  const auto collect = [this](Entity& entity) {
    if (std::find(_collected.begin(), _collected.end(), &entity) == _collected.end()) _collected.emplace_back(entity);
  };
  for (const EntityTrigger& trigger : _triggers) {
    EntityGroup& group = _watched.Group(trigger.matcher);
    if (trigger.onAdded) _connections.push_back(group.added.Connect(collect));
    if (trigger.onRemoved) _connections.push_back(group.removed.Connect(collect));
  }
}

void ReactiveSystem::Deactivate() {
  _connections.clear();
  _collected.clear();
}

}  // namespace engine
