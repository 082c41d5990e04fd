// A described method bound by name, as buttons, clip events and state machines hold it.
// In content: "Method", "Method(argument)", "Node:Method" or "Node:Method(argument)". Without a node it is the
// holder's own. Besides its components' methods, every node has SetActive(flag) and Destroy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_info.h"
#include "engine/scene/component.h"

namespace engine {

// Calls the method on every component of the node that has it, and tells whether any had.
bool Send(Node& node, std::string_view method, const Value& argument = {});
// Whether Send would find it. With a reader, also throws ContentError for an argument that does not suit.
bool Answers(Node& node, std::string_view method, const Value& argument = {}, Reader* reader = nullptr);

struct Call {
  static Call Read(const Value& value, Reader& reader);
  // The same for a method that need not exist.
  static Call Unchecked(const Value& value, Reader& reader);
  void Remap(const CloneMap& clones);

  // Does nothing once the target is gone.
  void Invoke() const;

  Ref<Node> target;
  std::string method;
  Value argument;
};

using Calls = std::vector<Call>;

// What one of them throws is logged, and the rest still run.
void Invoke(Calls calls);

}  // namespace engine
