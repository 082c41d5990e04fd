// Placing, re-parenting and searching nodes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/sequence.h"

namespace Vyx::Engine::TransformExtensions {

void SetLocalX(Node& node, float value);
void SetLocalY(Node& node, float value);
void SetLocalZ(Node& node, float value);
void SetWorldX(Node& node, float value);
void SetWorldY(Node& node, float value);
void SetWorldZ(Node& node, float value);
inline void SetWorldXYZ(Node& node, float x, float y, float z) { node.SetPosition({x, y, z}); }
void Reset(Node& node);
// Keeps the local placement.
inline void Reparent(Node& child, Node* parent) { child.SetParent(parent, false); }

// Sees children that are added or removed during the loop.
Sequence<Ref<Node>> GetChildren(Node& node);

// A direct child beats anything deeper; among deeper matches, the later child's wins.
Ref<Node> SearchThroughChildrenWithTag(const Node& parent, std::string_view tag, bool recursively, bool onlyActive);
void SearchWithTagReference(const Node& parent, std::string_view tag, Ref<Node>& result, bool recursively,
                            bool onlyActive);
// A name or a path, tried on the node itself and then throughout each child's subtree.
Ref<Node> FindChildByName(const Node& node, std::string_view name);

// The names from below `startingPoint` down to the target; from the root when that is not one of its ancestors.
std::string GetScenePathForObject(const Node& target, const Node* startingPoint = nullptr);

}  // namespace Vyx::Engine::TransformExtensions
