#include "foundation/scene_di/finders.h"

#include <ranges>

#include "engine/scene/scenes.h"
#include "foundation/scene_di/container_exception.h"

namespace SceneDI {
namespace {

struct Path {
  std::vector<std::string_view> names;
  bool searchFromRoot = false;
};

[[noreturn]] void ThrowNotFound(std::string_view path) {
  throw ContainerException(fmt::format("Can't find game object \"{}\"", path));
}

Path SplitPath(std::string_view text) {
  Path path{.searchFromRoot = text.starts_with(MaskFinder::PathSeparator)};
  for (const auto piece : std::views::split(text.substr(path.searchFromRoot ? 1 : 0), MaskFinder::PathSeparator)) {
    path.names.emplace_back(piece.begin(), piece.end());
  }
  if (path.names.empty() || std::ranges::any_of(path.names, &std::string_view::empty)) {
    throw ContainerException(fmt::format("Invalid path: {}", text));
  }
  if (path.names.front() == MaskFinder::AnyActiveMask) throw ContainerException("Path can't start with symbol \"*\"!");
  return path;
}

Ref<Node> GetFirstActiveChild(const Node& node) {
  for (const auto& child : node.Children()) {
    if (child->IsActive()) return child;
  }
  return nullptr;
}

// Only a child: ".." is a name like any other.
Ref<Node> GetChild(const Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (child->name == name) return child;
  }
  return nullptr;
}

Node& FindFrom(std::span<const std::string_view> names, Node& start) {
  Ref<Node> node = start;
  for (const std::string_view name : names) {
    const Ref<Node> child = name == MaskFinder::AnyActiveMask ? GetFirstActiveChild(*node) : GetChild(*node, name);
    if (!child) ThrowNotFound(fmt::format("/{}/{}", node->Path(), name));
    node = child;
  }
  return *node;
}

Ref<Node> FindBelow(Node& node, const std::function<bool(Node&)>& pred) {
  if (node.IsDestroyed()) return nullptr;
  if (pred(node)) return node;
  for (const auto& child : node.OwnedChildren()) {
    if (auto found = FindBelow(*child, pred)) return found;
  }
  return nullptr;
}

}  // namespace

Node& DefaultFinder::Find(std::string_view path) const {
  const Ref<Node> node = FindNode(path);
  if (!node) ThrowNotFound(path);
  return *node;
}

Node& MaskFinder::Find(std::string_view path) const {
  const auto [names, searchFromRoot] = SplitPath(path);
  const Ref<Node> start = FindObjectRecursively(
      [&](Node& node) { return node.name == names.front() && !(searchFromRoot && node.Parent()); });
  if (!start) ThrowNotFound(fmt::format("{}{}", searchFromRoot ? "/" : "", names.front()));
  return FindFrom(std::span(names).subspan(1), *start);
}

Node& MaskFinder::Find(std::string_view path, Node& startingFrom) const {
  const auto [names, searchFromRoot] = SplitPath(path);
  if (searchFromRoot) throw ContainerException("Remove first '/' to search from definite object");
  return FindFrom(names, startingFrom);
}

Ref<Node> MaskFinder::FindObjectRecursively(const std::function<bool(Node&)>& pred) {
  for (const auto& root : Use<Scenes>().Roots()) {
    if (!root->IsActive()) continue;
    if (auto found = FindBelow(*root, pred)) return found;
  }
  return nullptr;
}

}  // namespace SceneDI
