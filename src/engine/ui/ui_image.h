// Shows a sprite over its rectangle, or without one a flat colour. A sprite that has a border is sliced.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// How the image grows with `fillAmount`. The round ones start from the top.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
inline EnumTable<Fill> DescribeEnum(Fill) {
  return NamesFrom(Fill::FromLeft, {"FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "Anticlockwise"});
}

class UiImage : public Graphic {
 public:
  static void Describe(Type<UiImage>& type);

  std::optional<Vec2> NaturalSize(std::optional<float> width = {}, std::optional<float> height = {}) const override;
  void Draw(DrawList& list, const Rect& area, Color tint) override;

  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;

 private:
  bool IsSliced() const { return sprite && sprite->layout.border != Sprite::Border(); }
  void DrawWhole(DrawList& list, const Rect& area, Color tint) const;
  void DrawSector(DrawList& list, const Rect& area, Color tint) const;
};

}  // namespace engine
