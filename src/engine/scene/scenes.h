// The loaded scenes: their root nodes, loading, and searches over all of them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {

class Package;
class Value;

enum class LoadMode { Single, Additive };

// A requested load. It happens at the end of the first frame in which it is not held.
struct SceneLoad {
  std::string scene;
  LoadMode mode = LoadMode::Single;
  bool held = false;
  bool done = false;
  bool failed = false;  // the reason is logged, and the old scene stays
};

class Scenes : public Service {
 public:
  Scenes();

  std::shared_ptr<SceneLoad> Load(std::string scene, LoadMode mode = LoadMode::Single);
  // Loads a scene document at once. Only between frames; throws ContentError.
  void Open(const std::string& scene, const Value& document, Package* package, LoadMode mode = LoadMode::Single);
  const std::string& CurrentName() const { return _current; }

  // Lets the node's root survive scene loads.
  void Keep(Node& node) { node.Root()._kept = true; }

  // These skip destroyed nodes. Roots come in the order they were made, inactive ones included.
  std::vector<Ref<Node>> Roots() const;
  std::span<const std::unique_ptr<Node>> OwnedRoots() const { return _roots; }
  // The first active node with this name or path, depth first. A path that starts with "/" starts at a root.
  Ref<Node> Find(std::string_view path) const;
  // The components of active nodes, depth first.
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> all;
    for (const auto& root : _roots) {
      if (!root->IsActive() || root->IsDestroyed()) continue;
      for (auto& found : root->GetAllInChildren<T>()) all.push_back(std::move(found));
    }
    return all;
  }

  // The template "name.template", built at its first use and kept until its package goes. Null when there is none.
  Ref<Node> Template(std::string_view name, Package* from = nullptr);

  // Puts a node that is in no scene below `parent`, or among the roots, and runs its creation steps.
  Node& Insert(std::unique_ptr<Node> node, Node* parent);

  void OnPhase(Phase phase) override;
  void OnShutdown() override;

  // Raised when the old scene is gone, before the new one's creation steps; and after them.
  Signal<const std::string&> opening;
  Signal<const std::string&> loaded;
  // Raised with the scene and the reason when a load has failed and its reason is logged. The old scene stands.
  Signal<const std::string&, const std::string&> failed;

 private:
  friend class Node;

  void Perform(SceneLoad& load);
  void DestroyRoots(bool keptOnesToo);

  std::vector<std::unique_ptr<Node>> _roots;
  std::map<std::pair<const Package*, std::string>, std::vector<std::unique_ptr<Node>>> _templates;
  std::vector<std::shared_ptr<SceneLoad>> _requests;
  std::string _current;
};

inline void LoadScene(std::string scene, LoadMode mode = LoadMode::Single) {
  Use<Scenes>().Load(std::move(scene), mode);
}
// Ends in the new scene's first frame, so its owner must outlive the old one. Gives whether the load succeeded.
Task<bool> LoadSceneAsync(std::string scene, LoadMode mode = LoadMode::Single);

inline void KeepAcrossLoads(Node& node) { Use<Scenes>().Keep(node); }
inline Ref<Node> FindNode(std::string_view path) { return Use<Scenes>().Find(path); }

template <class T>
std::vector<Ref<T>> FindAll() {
  return Use<Scenes>().FindAll<T>();
}

template <class T>
Ref<T> FindFirst() {
  const auto all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
