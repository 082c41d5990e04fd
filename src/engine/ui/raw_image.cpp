/*
 * Draws a texture, or the part that uv selects, as one quad, and takes its natural size from that
 * part.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uv", &RawImage::uv).Main("texture");
}

std::optional<Vec2> RawImage::NaturalSize(std::optional<float> width, std::optional<float> height) const {
  if (!texture) return std::nullopt;
  // Half the width of a 256 by 128 texture counts as 128 by 128. The absolute value keeps the size
  // positive for a mirrored uv.
  return InProportion(Vec2(texture->Size()) * glm::abs(uv.Size()), width, height);
}

void RawImage::Draw(DrawList& list, const Rect& area, Color tint) {
  if (texture) list.AddQuad(texture.get(), area, uv, tint);
}

}  // namespace engine
