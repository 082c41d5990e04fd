// One colour of the palette.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "painting/model/pools.h"

namespace Tintwork {

class ColorButton : public Component, public PressHandler {
 public:
  static void Describe(Type<ColorButton>& type);

  void Init(EntityPool& uiPool);
  void SetColor(Color color);
  // Makes this the current colour.
  void UpdateColor();
  Node& Preview() const { return *_preview; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override { UpdateColor(); }

  int Index = 0;

 protected:
  void OnDestroy() override;

 private:
  Color _color{0, 0, 1, 1};
  Ref<Graphic> _graphic;
  Ref<Graphic> _previewColor;
  Ref<Node> _preview;
  Ref<Node> _chosenMark;  // shown while this is the current colour
  Ref<Entity> _entity;
};

}  // namespace Tintwork
