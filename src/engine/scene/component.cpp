/*
 * Hands enabling and destroying on to Lifecycle, which runs the steps that follow.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before creation only the flag is kept; Lifecycle reads it when it creates the component.
  if (_created) Use<Lifecycle>().Refresh(*this);
}

std::string Component::Label() const { return (_node ? _node->Path() : "") + " (" + TypeName(typeid(*this)) + ")"; }

void Destroy(Component& component) { Use<Lifecycle>().Destroy(component); }

void Destroy(Node& node) { Use<Lifecycle>().Destroy(node); }

void Destroy(Node& node, float afterSeconds) {
  Start(node, After(afterSeconds, [&node] { Destroy(node); }));
}

}  // namespace engine
