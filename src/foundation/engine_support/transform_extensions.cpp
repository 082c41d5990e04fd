#include "foundation/engine_support/transform_extensions.h"

namespace Vyx::Engine::TransformExtensions {
namespace {

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

void SetLocalX(Node& node, float value) { node.SetLocalPosition(With(node.LocalPosition(), 0, value)); }
void SetLocalY(Node& node, float value) { node.SetLocalPosition(With(node.LocalPosition(), 1, value)); }
void SetLocalZ(Node& node, float value) { node.SetLocalPosition(With(node.LocalPosition(), 2, value)); }
void SetWorldX(Node& node, float value) { node.SetPosition(With(node.Position(), 0, value)); }
void SetWorldY(Node& node, float value) { node.SetPosition(With(node.Position(), 1, value)); }
void SetWorldZ(Node& node, float value) { node.SetPosition(With(node.Position(), 2, value)); }

void Reset(Node& node) {
  node.SetLocalScale(Vec3(1));
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
}

Sequence<Ref<Node>> GetChildren(Node& node) {
  return Sequence<Ref<Node>>([parent = Ref(node)]() -> Enumerator<Ref<Node>> {
    for (size_t index = 0; index < parent->ChildCount(); ++index) co_yield parent->Child(index);
  });
}

Ref<Node> SearchThroughChildrenWithTag(const Node& parent, std::string_view tag, bool recursively, bool onlyActive) {
  Ref<Node> result;
  SearchWithTagReference(parent, tag, result, recursively, onlyActive);
  return result;
}

void SearchWithTagReference(const Node& parent, std::string_view tag, Ref<Node>& result, bool recursively,
                            bool onlyActive) {
  for (const auto& child : parent.Children()) {
    if (onlyActive && !child->IsActiveSelf()) continue;
    if (child->tag == tag) {
      result = child;
      return;
    }
    if (recursively) SearchWithTagReference(*child, tag, result, recursively, onlyActive);
  }
}

Ref<Node> FindChildByName(const Node& node, std::string_view name) {
  if (auto direct = node.Find(name)) return direct;
  for (const auto& child : node.Children()) {
    if (auto found = FindChildByName(*child, name)) return found;
  }
  return nullptr;
}

std::string GetScenePathForObject(const Node& target, const Node* startingPoint) {
  const Node* parent = target.Parent();
  if (!parent || parent == startingPoint) return target.name;
  return GetScenePathForObject(*parent, startingPoint) + "/" + target.name;
}

}  // namespace Vyx::Engine::TransformExtensions
