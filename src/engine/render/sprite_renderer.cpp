/*
 * Works out the rectangle a sprite fills around its node, and hands it to the draw list in the way
 * the mode asks for. Area serves both bounds and drawing, so the two agree, and needs a sprite:
 * its callers check for null first.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("mode", &SpriteRenderer::mode)
      .Field("size", &SpriteRenderer::size)
      .Main("sprite");
}

Rect SpriteRenderer::Area() const {
  // Chosen for each axis: a size of (0, 3) with a sprite of 2 by 1 gives (2, 3).
  Vec2 extent = glm::mix(size, sprite->Size(), glm::equal(size, Vec2(0)));
  extent *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
  // With a pivot of 0.25 and a flipped width of 2, x runs from 0.5 to -1.5.
  return Rect::Between(-sprite->layout.pivot * extent, (1.f - sprite->layout.pivot) * extent);
}

Rect SpriteRenderer::LocalBounds() const { return sprite ? BoundsOf(CornersOf(Area())) : Rect{}; }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  switch (mode) {
    case SpriteMode::Simple:
      return list.AddSprite(*sprite, Area(), color);
    case SpriteMode::Sliced:
      return list.AddSliced(*sprite, Area(), 1 / sprite->layout.designPerUnit, color);
    case SpriteMode::Tiled:
      return list.AddTiled(*sprite, Area(), sprite->Size(), color);
  }
}

}  // namespace engine
