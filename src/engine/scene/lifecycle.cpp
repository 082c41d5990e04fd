/*
 * Runs the steps of components and decides when each is due. Refresh compares a component's state
 * with its flags and creates, enables or disables it; it queues new ones for the frame's phases
 * and enabled ones for StartWaiting. Destroy only marks and queues, and FreeDestroyed later runs
 * the last steps before it frees anything. The queues hold references, which are empty once their
 * object is gone.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

void Lifecycle::Refresh(Component& component) {
  if (component.IsDestroyed()) return;
  if (component._node->_active && !component._created) {
    // Set before OnCreate runs, so that a SetEnabled from within it does not create the component
    // again.
    component._created = true;
    _newcomers.emplace_back(component);
    // What failed to be made would work on what is missing: it gets no other step.
    component._broken = !Guarded(&component, [&] { component.OnCreate(); });
    if (component.IsDestroyed()) return;
  }
  const bool running = component._created && !component._broken && component._enabled && component._node->_active;
  // The new state is stored before the callback, so a Refresh from inside it compares with that
  // state. An unchanged state calls nothing.
  if (std::exchange(component._running, running) == running) return;
  if (running && !component._started) _waitingToStart.emplace_back(component);
  Guarded(&component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

// Updates the flags of all the nodes before any step runs, so that a step sees the whole tree in
// its new state. The steps then run by _order across nodes, not node by node.
void Lifecycle::Refresh(std::span<Node* const> nodes) {
  std::vector<Component*> changed;
  for (Node* node : nodes) UpdateFlags(*node, changed);
  std::ranges::stable_sort(changed, {}, &Component::_order);
  for (Component* component : changed) Refresh(*component);
}

void Lifecycle::UpdateFlags(Node& node, std::vector<Component*>& changed) {
  // A node without a parent counts as in the scene, so this must not be given a template's root.
  const bool inScene = !node._parent || node._parent->_inScene;
  const bool active = node._activeSelf && (!node._parent || node._parent->_active);
  // The nodes below depend only on their own flag and their parent's, so the walk can stop here. A
  // child added under an unchanged node has to be refreshed itself.
  if (node._inScene == inScene && node._active == active) return;
  node._inScene = inScene;
  node._active = active;
  for (const auto& component : node._components) changed.push_back(component.get());
  for (const auto& child : node._children) UpdateFlags(*child, changed);
}

void Lifecycle::Destroy(Component& component) {
  if (component.IsDestroyed()) return;
  component.MarkDestroyed();
  _destroyedComponents.emplace_back(component);
}

void Lifecycle::Destroy(Node& node) {
  if (!node._inScene) throw std::logic_error(node.Path() + " is a template, and cannot be destroyed");
  // Asked before Mark sets it. A node already marked, alone or with an ancestor, is not queued
  // twice, but parts added to it since are still marked.
  const bool known = node.IsDestroyed();
  Mark(node);
  if (!known) _destroyedNodes.emplace_back(node);
}

void Lifecycle::Mark(Node& node) {
  node.MarkDestroyed();
  for (const auto& component : node._components) component->MarkDestroyed();
  for (const auto& child : node._children) Mark(*child);
}

void Lifecycle::End(Component& component) {
  // A component may be reached both by itself and through its node; its last steps run once.
  if (std::exchange(component._ended, true)) return;
  if (std::exchange(component._running, false)) Guarded(&component, [&] { component.OnDisable(); });
  if (component._created && !component._broken) Guarded(&component, [&] { component.OnDestroy(); });
  component.StopTasks();
}

// By index, because a destroy step may still add components and children.
void Lifecycle::End(Node& node) {
  for (size_t i = 0; i < node._components.size(); ++i) End(*node._components[i]);  // NOLINT(modernize-loop-convert)
  for (size_t i = 0; i < node._children.size(); ++i) End(*node._children[i]);      // NOLINT(modernize-loop-convert)
  node.StopTasks();
}

void Lifecycle::RetireAll(Node& node) {
  for (const auto& component : node._components) component->Retire();
  for (const auto& child : node._children) RetireAll(*child);
  node.Retire();
}

void Lifecycle::FreeDestroyed() {
  // A destroy step may destroy more, which lengthens the lists.
  for (size_t components = 0, nodes = 0; components < _destroyedComponents.size() || nodes < _destroyedNodes.size();) {
    // Queued components go before the next node, including those that a node's steps have just
    // added.
    if (components < _destroyedComponents.size()) {
      if (Component* component = _destroyedComponents[components++].Get()) End(*component);
    } else if (Node* node = _destroyedNodes[nodes++].Get()) {
      End(*node);
    }
  }
  // Holds the objects until both lists are done, so no destructor runs while a node's components
  // or children are being rearranged.
  std::vector<std::unique_ptr<Object>> freed;
  for (const auto& ref : std::exchange(_destroyedComponents, {})) {
    if (!ref) continue;
    auto& siblings = ref->_node->_components;
    const auto entry = std::ranges::find(siblings, ref.Get(), &std::unique_ptr<Component>::get);
    ref->Retire();
    freed.push_back(std::move(*entry));
    siblings.erase(entry);
  }
  for (const auto& ref : std::exchange(_destroyedNodes, {})) {
    Node* node = ref.Get();
    if (!node) continue;  // it went with an ancestor
    // Empties the references to everything below too, so a descendant later in the list is
    // skipped.
    RetireAll(*node);
    freed.push_back(node->Detach());
  }
}

void Lifecycle::StartWaiting() {
  // An OnStart may enable more components. They go into the emptied queue and start in the next
  // round of the same call, so _order holds only within a batch.
  while (!_waitingToStart.empty()) {
    auto batch = std::exchange(_waitingToStart, {});
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->_order; });
    for (const auto& component : batch) {
      // One that is not running is dropped without being marked as started, so enabling it again
      // queues it again. One queued twice starts once.
      if (!component->IsActiveAndEnabled() || std::exchange(component->_started, true)) continue;
      Guarded(component.Get(), [&] { component->OnStart(); });
    }
  }
}

template <class Step>
void Lifecycle::ForEachCreated(Step step) {
  // New components join only before the loop, as growing the list during it would break the
  // iteration. One created by a step waits in _newcomers for the next call.
  if (!_newcomers.empty()) {
    _created.insert(_created.end(), _newcomers.begin(), _newcomers.end());
    _newcomers.clear();
    std::erase(_created, nullptr);
    std::ranges::stable_sort(_created, {}, [](const auto& component) { return component->_order; });
  }
  for (const auto& ref : _created) {
    Component* component = ref.Get();
    // Asked at each one's turn, since an earlier step may have destroyed it.
    if (component && !component->IsDestroyed() && !component->_broken) Guarded(component, [&] { step(*component); });
  }
}

void Lifecycle::AnnounceScene(const std::string& scene) {
  ForEachCreated([&](Component& component) { component.OnSceneLoaded(scene); });
}

void Lifecycle::OnPhase(Phase phase) {
  // What was made during the frame starts before the late updates, so it is never drawn unstarted.
  if (phase == Phase::Start || phase == Phase::LateUpdate) StartWaiting();
  if (phase != Phase::Update && phase != Phase::LateUpdate) return;
  ForEachCreated([phase](Component& component) {
    // One enabled since the last StartWaiting has not had its OnStart, and gets no update until
    // then.
    if (!component._running || !component._started) return;
    phase == Phase::Update ? component.OnUpdate() : component.OnLateUpdate();
  });
}

void Lifecycle::OnPause(bool paused) {
  ForEachCreated([paused](Component& component) {
    // Asks only for an active node, so a disabled component hears it too. The same holds for
    // OnQuit.
    if (component._node->_active) component.OnPause(paused);
  });
}

void Lifecycle::OnQuit() {
  ForEachCreated([](Component& component) {
    if (component._node->_active) component.OnQuit();
  });
}

}  // namespace engine
