/*
 * Draws a sprite or a flat colour, whole or in part. Draw first fits the area to the sprite's
 * proportions if asked, then goes by fillAmount: nothing at 0, DrawWhole at 1, and between them a
 * clipped DrawWhole or the fan of DrawSector. Either way a part uncovers the picture in place
 * rather than squeezing it.
 */
#include "engine/ui/ui_image.h"

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// The start has to move before the length shrinks: a quarter from the right of x 0 and width 100
// is x 75 and width 25.
Rect FilledPart(Rect area, Fill fill, float amount) {
  const bool sideways = fill == Fill::FromLeft || fill == Fill::FromRight;
  float& start = sideways ? area.x : area.y;
  float& length = sideways ? area.width : area.height;
  if (fill == Fill::FromRight || fill == Fill::FromTop) start += length * (1 - amount);
  length *= amount;
  return area;
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
  type.Base<Graphic>()
      .Field("sprite", &UiImage::sprite)
      .Field("preserveAspect", &UiImage::preserveAspect)
      .Field("fill", &UiImage::fill)
      .Field("fillAmount", &UiImage::fillAmount)
      .Main("sprite");
}

std::optional<Vec2> UiImage::NaturalSize(std::optional<float> width, std::optional<float> height) const {
  if (!sprite) return std::nullopt;
  return IsSliced() ? sprite->DesignSize() : InProportion(sprite->DesignSize(), width, height);
}

void UiImage::Draw(DrawList& list, const Rect& area, Color tint) {
  if (fillAmount <= 0) return;
  Rect shown = area;
  if (sprite && preserveAspect) {
    // The smaller ratio lets the whole sprite fit: 50 by 50 in 200 by 100 gives 4 and 2, so it is
    // drawn 100 by 100.
    const Vec2 room = area.Size() / sprite->DesignSize();
    shown = Rect::Around(area.Center(), sprite->DesignSize() * std::min(room.x, room.y));
  }
  if (fillAmount >= 1) return DrawWhole(list, shown, tint);
  if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) return DrawSector(list, shown, tint);
  list.PushClip(FilledPart(shown, fill, fillAmount));
  DrawWhole(list, shown, tint);
  list.PopClip();
}

void UiImage::DrawWhole(DrawList& list, const Rect& area, Color tint) const {
  if (!sprite) return list.AddQuad(nullptr, area, kWholeTexture, tint);
  IsSliced() ? list.AddSliced(*sprite, area, 1, tint) : list.AddSprite(*sprite, area, tint);
}

// A fan from the centre to the edge, with a spoke at every eighth of a turn so that the corners are covered.
void UiImage::DrawSector(DrawList& list, const Rect& area, Color tint) const {
  const Rect uv = sprite ? sprite->Uv() : kWholeTexture;
  const auto vertexAt = [&](Vec2 offset) {
    return Vertex{{area.Center() + offset * area.Size() / 2.f, 0}, uv.Center() + offset * uv.Size() / 2.f};
  };
  std::vector<Vertex> vertices{vertexAt(Vec2(0))};
  std::vector<uint16_t> triangles;
  // For 0.3 this is 3: spokes at 0, 1/8 and 2/8 of a turn, and a last one held back to 0.3.
  const int lastSpoke = static_cast<int>(std::ceil(fillAmount * 8));
  for (int spoke = 0; spoke <= lastSpoke; ++spoke) {
    const float angle = 2 * kPi * std::min(static_cast<float>(spoke) / 8, fillAmount);
    const Vec2 direction(std::sin(fill == Fill::Clockwise ? angle : -angle), std::cos(angle));
    // Dividing by the larger part pushes the spoke from the circle out to the square's edge: an
    // eighth of a turn, (0.71, 0.71), becomes the corner (1, 1).
    vertices.push_back(vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    if (spoke > 0)
      triangles.insert(triangles.end(), {0, static_cast<uint16_t>(spoke), static_cast<uint16_t>(spoke + 1)});
  }
  list.AddTriangles(sprite ? sprite->texture.get() : nullptr, vertices, triangles, tint);
}

}  // namespace engine
