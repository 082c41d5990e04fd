// Draws what stands lower on the floor in front.
#pragma once

#include "engine/render/sorting.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class SortingLayerHandler : public Component {
 public:
  static void Describe(Type<SortingLayerHandler>& type);

  Ref<Node> GetRoot() const { return _rootObject; }
  void ResetLayerRoot(Ref<Node> root) { _rootObject = std::move(root); }
  // Goes by the height of whatever carries it.
  void ApplyParentLayer();

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  Ref<Node> _rootObject;
  Ref<Sorted> _renderer;
};

}  // namespace Vyx::Puzzle
