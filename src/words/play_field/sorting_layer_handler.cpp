/*
 * Once a frame, turns the height of a root node into the draw order of one renderer. The root is
 * the one set in the fields, else the node itself, until ResetLayerRoot or ApplyParentLayer
 * replaces it.
 */
#include "words/play_field/sorting_layer_handler.h"

#include "engine/core/type.h"

namespace Vyx::Puzzle {

void SortingLayerHandler::Describe(Type<SortingLayerHandler>& type) {
  type.Field("_rootObject", &SortingLayerHandler::_rootObject);
}

void SortingLayerHandler::OnCreate() {
  _renderer = GetNode().GetInChildren<Sorted>();
  if (!_renderer) _renderer = GetNode().GetInParents<Sorted>();
  if (!_rootObject) _rootObject = GetNode();
}

void SortingLayerHandler::OnLateUpdate() {
  // Truncates to steps of a tenth of a unit: y = 1.26 gives -12 and y = -2 gives 20, which is
  // drawn in front.
  if (_rootObject) _renderer->sortingOrder = static_cast<int>(_rootObject->Position().y * -10);
}

void SortingLayerHandler::ApplyParentLayer() {
  // The search starts at the parent, so that the handler does not find itself; without a carrier
  // the root stays as it was.
  const Node* parent = GetNode().Parent();
  if (const auto carrier = parent ? parent->GetInParents<SortingLayerHandler>() : nullptr)
    _rootObject = carrier->GetRoot();
}

}  // namespace Vyx::Puzzle
