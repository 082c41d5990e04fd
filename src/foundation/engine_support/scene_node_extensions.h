// A node's path, children, components and layers. Lookups that find nothing give an empty Ref.
#pragma once

#include "engine/scene/component.h"
#include "foundation/engine_support/transform_extensions.h"

namespace Vyx::Engine::SceneNodeExtensions {

// Its name, cut before "(Clone)".
inline std::string GetTemplateName(const Node& node) { return node.name.substr(0, node.name.find("(Clone)")); }

inline std::string GetPath(const Node& node, const Node* startingPoint = nullptr) {
  return TransformExtensions::GetScenePathForObject(node, startingPoint);
}

// Overwrites the layers of the whole branch, whatever they were. It works once, on the children of
// the moment: a child added later keeps its own layer.
inline void SetLayerRecursively(Node& node, int layer) {
  node.layer = layer;
  for (const auto& child : node.OwnedChildren()) SetLayerRecursively(*child, layer);
}

using TransformExtensions::GetChildren;

inline Ref<Node> FindChild(const Node& root, std::string_view name) { return root.Find(name); }
inline Ref<Node> FindChildRecoursively(const Node& root, std::string_view name) {
  return TransformExtensions::FindChildByName(root, name);
}

template <class T>
bool HasComponent(const Node& node) {
  return static_cast<bool>(node.Get<T>());
}

// Asking twice adds one component, since the second call finds what the first one added. The node
// keeps the component, so the reference must not be used after either is destroyed.
template <class T>
T& GetOrAddComponent(Node& node) {
  const Ref<T> component = node.Get<T>();
  return component ? *component : node.Add<T>();
}

// Inactive children are always found.
template <class T>
Ref<T> FindComponentInChildren(const Node& root, std::string_view name, bool /*includeInactives*/ = false) {
  const Ref<Node> child = root.Find(name);
  // Only the one node that Find gives is asked. If it has no T, the result is empty, even when
  // another node of the same name has one.
  return child ? child->Get<T>() : nullptr;
}

// Of the direct children.
template <class T>
std::vector<Ref<T>> GetChildrenComponents(const Node& node) {
  // Children without a T leave no gap: when the first and third of three children have one, the
  // result has two entries, so its indexes are not those of the children. A child adds one entry
  // at most.
  std::vector<Ref<T>> components;
  for (const auto& child : node.Children()) {
    if (auto component = child->Get<T>()) components.push_back(std::move(component));
  }
  return components;
}

}  // namespace Vyx::Engine::SceneNodeExtensions
