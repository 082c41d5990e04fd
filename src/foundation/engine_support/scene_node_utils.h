// Copies of templates, and lazy depth-first searches. A search of the scene sees everything below the active roots.
#pragma once

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/sequence.h"

namespace Vyx::Engine::SceneNodeUtils {

using NodeTest = std::function<bool(Node&)>;

// The template is a node or one of its components. The copy keeps the template's local placement.
template <class T>
T& InstantiateTemplate(const T& original, Node* parent = nullptr) {
  return Instantiate(original, parent);
}

// When the copy has no such component, that is logged and the copy stays.
template <class T>
Ref<T> InstantiateTemplateAndGetComponent(const Node& original, Node* parent) {
  const Ref<T> component = InstantiateTemplate(original, parent).Get<T>();
  if (!component) LogError(R"(Couldn't find any components of type "{}" on "{}"!)", TypeName(typeid(T)), original.name);
  return component;
}

Sequence<Ref<Node>> FindObjectsInScene(NodeTest predicate);
Sequence<Ref<Node>> FindObjects(Node& root, NodeTest predicate);

// T may be an interface.
template <class T>
Sequence<Ref<T>> FindComponentsInScene() {
  return Sequence<Ref<T>>([]() -> Enumerator<Ref<T>> {
    for (const Ref<Node>& node : FindObjectsInScene([](Node&) { return true; })) {
      for (const Ref<T>& component : node->GetAll<T>()) co_yield component;
    }
  });
}

}  // namespace Vyx::Engine::SceneNodeUtils
