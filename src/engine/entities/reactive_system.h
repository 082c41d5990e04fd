// A system that collects, from its construction on, the entities that enter or leave a group, and handles them when
// its turn comes. A replaced component counts as both leaving and entering.
#pragma once

#include "engine/entities/entity_pool.h"
#include "engine/entities/systems.h"

namespace engine {

struct EntityTrigger {
  Matcher matcher;
  bool onAdded = false;
  bool onRemoved = false;
};

inline EntityTrigger OnAdded(const Matcher& matcher) { return {matcher, true, false}; }
inline EntityTrigger OnRemoved(const Matcher& matcher) { return {matcher, false, true}; }
inline EntityTrigger OnAddedOrRemoved(const Matcher& matcher) { return {matcher, true, true}; }

class ReactiveSystem : public System {
 public:
  void Execute() final;
  void Activate() final;
  void Deactivate() final;

 protected:
  // An entity is passed over when it is destroyed, or no longer matches `ensure`, by the time of the system's turn.
  ReactiveSystem(EntityPool& pool, const EntityTrigger& trigger, const Matcher& ensure = {})
      : ReactiveSystem(pool, std::vector{trigger}, ensure) {}
  ReactiveSystem(EntityPool& pool, std::vector<EntityTrigger> triggers, const Matcher& ensure = {});

  // Each entity once, in the order collected. What it causes is collected for the next turn. The list is empty only
  // for a system that watches removals without `ensure`, when every entity that left was destroyed.
  virtual void React(const Entities& entities) = 0;

 private:
  EntityPool& _watched;
  std::vector<EntityTrigger> _triggers;
  Matcher _ensure;
  Entities _collected;
  std::vector<Connection> _connections;
};

}  // namespace engine
