// Calls every component's steps in the right order, and frees what was destroyed. Internal to the scene graph.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

class Lifecycle : public Service {
 public:
  // Brings creation, enabling and disabling into line with the active and enabled flags.
  void Refresh(Component& component);
  void Refresh(Node& node) { Refresh({{&node}}); }
  void Refresh(std::span<Node* const> nodes);

  void Destroy(Component& component);
  void Destroy(Node& node);
  // Runs every destroy step, and only then frees.
  void FreeDestroyed();

  void AnnounceScene(const std::string& scene);

  void OnPhase(Phase phase) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  static void UpdateFlags(Node& node, std::vector<Component*>& changed);
  static void Mark(Node& node);
  static void End(Component& component);
  static void End(Node& node);
  static void RetireAll(Node& node);

  void StartWaiting();
  template <class Step>
  void ForEachCreated(Step step);

  std::vector<Ref<Component>> _created;  // by order, then by creation
  std::vector<Ref<Component>> _newcomers;
  std::vector<Ref<Component>> _waitingToStart;
  std::vector<Ref<Component>> _destroyedComponents;
  std::vector<Ref<Node>> _destroyedNodes;
};

}  // namespace engine
