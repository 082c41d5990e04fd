// The button of one brush, and the lists of what a scene paints with.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "painting/model/pools.h"

namespace Tintwork {

class ChoseBrush : public Component, public PressHandler, public IBrushColorChangeListener {
 public:
  static void Describe(Type<ChoseBrush>& type);

  void Init(EntityPool& ui);
  void OnPointerClick(const PointerEvent& event) override;
  void OnColorChanged(Color color) override;

 protected:
  void OnDestroy() override;

 private:
  void ShowChosen(bool chosen);

  int _currentIndex = 0;
  Ref<Graphic> _currentBrushSprite;
  // The picture slides this far out of its tray while the brush is chosen.
  Ref<Node> _picture;
  float _chosenOffset = 0;
  Ref<Entity> _entity;
};

class AvailableBrushesController : public Component {
 public:
  static void Describe(Type<AvailableBrushesController>& type);

  std::vector<BrushDesc> Brushes;
};

class AvailiableStampsController : public Component {
 public:
  static void Describe(Type<AvailiableStampsController>& type);

  std::vector<StampDesc> Stamps;
};

}  // namespace Tintwork
