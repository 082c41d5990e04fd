// Finding a node by its path. A path that is malformed or leads nowhere throws ContainerException.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/scene_di/names.h"

namespace SceneDI {

class ISceneNodeFinder {
 public:
  virtual ~ISceneNodeFinder() = default;
  virtual Node& Find(std::string_view path) const = 0;
};

// Sees active nodes only.
class DefaultFinder final : public ISceneNodeFinder {
 public:
  Node& Find(std::string_view path) const override;
};

// Sees everything below the active roots. A leading "/" starts at a root, and "*" stands for the first active child.
class MaskFinder final : public ISceneNodeFinder {
 public:
  static constexpr char PathSeparator = '/';
  static constexpr std::string_view AnyActiveMask = "*";

  Node& Find(std::string_view path) const override;
  Node& Find(std::string_view path, Node& startingFrom) const;

  // Depth first; empty when no node passes.
  static Ref<Node> FindObjectRecursively(const std::function<bool(Node&)>& pred);
};

}  // namespace SceneDI
