// The setting in which content is read: the package that it came from, and the node that it describes.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/package.h"
#include "engine/core/type_info.h"

namespace engine {

class Node;

class Reader {
 public:
  explicit Reader(Package* package = nullptr, Node* node = nullptr) : package(package), node(node) {}

  // The node that a reference names: "." is the reader's own; "@name" or "@name:Path" is in a template; "/A/B" starts
  // at a root; any other path starts at the nearest node of that name, below the reader's own first and then outwards.
  Node& FindNode(const Value& reference) const;
  // That node, or else the first of its components that `accepts`.
  Object& FindObject(const Value& reference, bool (*accepts)(Object&), const std::type_info& wanted) const;

  // Makes and reads an object written as `TypeName` or `{TypeName: fields}`.
  std::unique_ptr<Object> ReadObject(const Value& value);
  const TypeInfo& TypeNamed(std::string_view name, const Value& where) const;

  Package* package;
  Node* node;
  std::span<const std::unique_ptr<Node>> roots;  // of the document being built; empty for a live node
};

}  // namespace engine
