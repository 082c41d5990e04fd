/*
 * Walks nodes depth first and yields a match as soon as it is reached, a parent before its
 * children. The scene search runs the node search on one active root after another, and the node
 * search calls itself for each child. Nothing is visited before a caller iterates.
 */
#include "foundation/engine_support/scene_node_utils.h"

#include "engine/scene/scenes.h"

namespace Vyx::Engine::SceneNodeUtils {

Sequence<Ref<Node>> FindObjectsInScene(NodeTest predicate) {
  return Sequence<Ref<Node>>([predicate = std::move(predicate)]() -> Enumerator<Ref<Node>> {
    for (const Ref<Node>& root : Use<Scenes>().Roots()) {
      if (!root || !root->IsActive()) continue;
      for (const Ref<Node>& found : FindObjects(*root, predicate)) co_yield found;
    }
  });
}

Sequence<Ref<Node>> FindObjects(Node& root, NodeTest predicate) {
  // The body runs after this function has returned, so the lambda holds the root and the predicate
  // itself; references to the parameters could dangle.
  return Sequence<Ref<Node>>([root = Ref(root), predicate = std::move(predicate)]() -> Enumerator<Ref<Node>> {
    if (predicate(*root)) co_yield root;
    for (const Ref<Node>& child : root->Children()) {
      // The caller runs between two results and may destroy nodes, so each child is checked when
      // its turn comes.
      if (!child || child->IsDestroyed()) continue;
      for (const Ref<Node>& found : FindObjects(*child, predicate)) co_yield found;
    }
  });
}

}  // namespace Vyx::Engine::SceneNodeUtils
