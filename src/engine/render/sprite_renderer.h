// Shows a sprite with its pivot at the node.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteMode { Simple, Sliced, Tiled };

inline EnumTable<SpriteMode> DescribeEnum(SpriteMode) {
  return NamesFrom(SpriteMode::Simple, {"Simple", "Sliced", "Tiled"});
}

class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  SpriteMode mode = SpriteMode::Simple;
  Vec2 size{0};  // in world units; 0 stands for the sprite's own width or height

 private:
  // From the corner that shows the sprite's bottom left, so a flipped one has a negative size.
  Rect Area() const;
};

}  // namespace engine
