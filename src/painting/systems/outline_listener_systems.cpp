/*
 * Passes changes in the painting pool's outlines on to the IOutlineVisualisator objects that are
 * registered in the UI pool. Each outline system has a trigger that picks the moment and a React
 * that names the call, and the listeners are looked up when it is made. The system for tool
 * movement stands apart: it reports to the listener that the tool itself carries.
 */
#include "painting/systems/outline_listener_systems.h"

namespace Tintwork {
namespace {

std::vector<Ref<IOutlineVisualisator>> Listeners(Pools& pools) {
  // Gathered into a list of its own, so that the calls do not run over the group itself. Entities
  // with an empty listener are left out.
  std::vector<Ref<IOutlineVisualisator>> listeners;
  for (const auto& entity : pools.uI.Group<OutlineListener>().Members()) {
    if (const auto& listener = entity->Get<OutlineListener>().Listener) listeners.push_back(listener);
  }
  return listeners;
}

void Tell(Pools& pools, void (IOutlineVisualisator::*news)(Entity&), const Entities& outlines) {
  for (const auto& outline : outlines) {
    // The lookup is repeated for each outline, so a listener that a call adds or drops counts from
    // the next outline on.
    for (const auto& listener : Listeners(pools)) (*listener.*news)(*outline);
  }
}

}  // namespace

void ResetOutlineListeners(Pools& pools) {
  for (const auto& listener : Listeners(pools)) listener->ResetOutline();
}

ReactUiToCurrentOutlineRemovedSystem::ReactUiToCurrentOutlineRemovedSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnRemoved(AllOf<OutlineComponent, ActiveComponent>()),
                          AllOf<OutlineComponent>()) {}

// Which outlines left does not matter here: each listener settles for itself what to keep, as
// PointVisualiastor does with outlines that are still active.
void ReactUiToCurrentOutlineRemovedSystem::React(const Entities&) { ResetOutlineListeners(_pools); }

ReactUiToCurrentOutlineAddedSystem::ReactUiToCurrentOutlineAddedSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<OutlineComponent, FilledOutlineComponent, ActiveComponent>())) {}

void ReactUiToCurrentOutlineAddedSystem::React(const Entities& entities) {
  Tell(_pools, &IOutlineVisualisator::SetOutline, entities);
}

ShowCompletionSystem::ShowCompletionSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<ReadyForCompletedComponent>()),
                          AllOf<ActiveComponent>()) {}

void ShowCompletionSystem::React(const Entities& entities) {
  Tell(_pools, &IOutlineVisualisator::ReadyForComplete, entities);
}

UpdateOutlineListenersSystem::UpdateOutlineListenersSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting, OnAdded(AllOf<FilledOutlineComponent>()), AllOf<OutlineComponent>()) {}

void UpdateOutlineListenersSystem::React(const Entities& entities) {
  Tell(_pools, &IOutlineVisualisator::UpdateOutline, entities);
}

UpdateVisualisationOutlinePointSystem::UpdateVisualisationOutlinePointSystem(Pools& pools)
    : ReactivePoolsSystem(pools, pools.painting,
                          OnAdded(AllOf<NewPositionComponent, PositionChangeListenerComponent>()),
                          AllOf<NewPositionComponent, PositionChangeListenerComponent>()) {}

void UpdateVisualisationOutlinePointSystem::React(const Entities& entities) {
  for (const auto& tool : entities) {
    const Vec2 next = tool->Get<NewPositionComponent>().Position;
    // A tool without a PositionComponent has no earlier place, so a first position of (3, 4) is
    // reported as a move from (3, 4) to (3, 4).
    const Vec2 previous = tool->Has<PositionComponent>() ? tool->Get<PositionComponent>().Position : next;
    tool->Get<PositionChangeListenerComponent>().Listener->OnPositionChange(previous, next);
  }
}

}  // namespace Tintwork
