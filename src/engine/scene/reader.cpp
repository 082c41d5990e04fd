/*
 * Turns the references and type names in content into nodes, components and new objects.
 * FindObject builds on FindNode, which hands the path to Search; ReadObject gets its type through
 * TypeNamed. What cannot be resolved ends in a ContentError that carries the value it came from,
 * so callers of the Find methods get a reference and need no null check.
 */
#include "engine/core/reader.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// The path, if it starts at this very node.
Ref<Node> StartingAt(Node& node, std::string_view path) {
  const size_t slash = path.find('/');
  if (node.name != path.substr(0, slash)) return nullptr;
  // For "A/B" the node itself must be called "A", and "B" is then looked up below it.
  return slash == path.npos ? Ref(node) : node.Find(path.substr(slash + 1));
}

// The shallowest match below `top`, leaving out the subtree that was searched already.
Ref<Node> Below(std::span<const std::unique_ptr<Node>> top, std::string_view path, const Node* searched) {
  std::vector<Node*> queue;
  for (const auto& node : top) queue.push_back(node.get());
  // Walks level by level, by index because the queue grows inside the loop and may reallocate.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (auto found = StartingAt(*queue[i], path)) return found;
    // The searched node itself is still compared; only what lies below it is left out.
    if (queue[i] == searched) continue;
    for (const auto& child : queue[i]->OwnedChildren()) queue.push_back(child.get());
  }
  return nullptr;
}

Ref<Node> Search(const Reader& reader, std::string_view path) {
  if (path.starts_with('@')) {
    const size_t colon = path.find(':');
    // "@Bat:Body/Head" has its colon at 4, so the template is "Bat" and "Body/Head" is searched
    // below its root. Without a colon the length is cut to the rest of the text, and the root
    // itself is the result.
    const Ref<Node> root = Use<Scenes>().Template(path.substr(1, colon - 1), reader.package);
    return root && colon != path.npos ? Below(root->OwnedChildren(), path.substr(colon + 1), nullptr) : root;
  }
  // Paths from here on are relative to the reading node or need its scene, so without a node
  // nothing is found.
  if (!reader.node) return nullptr;
  if (path == ".") return reader.node;
  if (path.starts_with("./")) return reader.node->Find(path.substr(2));
  if (path.starts_with("..")) return reader.node->Find(path);

  const auto roots = reader.roots.empty() ? Use<Scenes>().OwnedRoots() : reader.roots;
  if (path.starts_with('/')) {
    for (const auto& root : roots) {
      if (auto found = StartingAt(*root, path.substr(1))) return found;
    }
    return nullptr;
  }
  const Node* searched = nullptr;
  // Climbs from the node to its root, so the nearest match wins over one elsewhere in the scene.
  // At each level the subtree comes before the scope itself, and `searched` keeps the walk out of
  // the branch it just came from. After the root, the other trees follow.
  for (Node* scope = reader.node; scope; searched = std::exchange(scope, scope->Parent())) {
    if (auto found = Below(scope->OwnedChildren(), path, searched)) return found;
    if (auto found = StartingAt(*scope, path)) return found;
  }
  return Below(roots, path, searched);
}

}  // namespace

Node& Reader::FindNode(const Value& reference) const {
  const std::string& path = reference.AsText();
  if (const Ref<Node> found = Search(*this, path)) return *found;
  throw ContentError(reference,
                     fmt::format("there is no {} \"{}\"", path.starts_with('@') ? "template" : "node", path));
}

Object& Reader::FindObject(const Value& reference, bool (*accepts)(Object&), const std::type_info& wanted) const {
  Node& found = FindNode(reference);
  // The node itself goes before its components, so a reference that accepts any Object gets the
  // node.
  if (accepts(found)) return found;
  for (const auto& component : found.Components()) {
    if (accepts(*component)) return *component;
  }
  throw ContentError(reference, fmt::format("\"{}\" has no {}", found.Path(), TypeName(wanted)));
}

const TypeInfo& Reader::TypeNamed(std::string_view name, const Value& where) const {
  return TypeRegistry::Instance().Named(name, package ? std::span(package->Namespaces()) : std::span<std::string>(),
                                        where);
}

std::unique_ptr<Object> Reader::ReadObject(const Value& value) {
  if (value.IsText()) return TypeNamed(value.AsText(), value).create();
  // The value is either a bare name, which leaves the new object's fields as created, or exactly
  // one name with its fields.
  if (value.Members().size() != 1) throw ContentError(value, "expected a type's name, or {TypeName: fields}");
  const auto& [name, fields] = value.Members().front();
  const TypeInfo& type = TypeNamed(name, value);
  auto object = type.create();
  type.Read(fields, SelfOf(*object), *this);
  return object;
}

}  // namespace engine
