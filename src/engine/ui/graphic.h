// The base of what a canvas draws: images and texts.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/ui_element.h"

namespace engine {

class DrawList;
class Material;

class Graphic : public UiElement {
 public:
  static void Describe(Type<Graphic>& type);

  // The size it would like, given whichever side is already decided. None when it has nothing to go by.
  virtual std::optional<Vec2> NaturalSize(std::optional<float> width = {}, std::optional<float> height = {}) const = 0;
  void SetNaturalSize();

  // The list comes with the node's transform and the material set.
  virtual void Draw(DrawList& list, const Rect& area, Color tint) = 0;

  Color color;
  bool touchable = true;  // whether it stops touches, even when its colour is clear
  std::shared_ptr<Material> material;

 protected:
  // `size`, scaled to match the side that is decided.
  static Vec2 InProportion(Vec2 size, std::optional<float> width, std::optional<float> height);
};

}  // namespace engine
