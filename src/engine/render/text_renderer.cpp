/*
 * Keeps a text layout in design pixels and scales it by a hundredth into the world. Bounds and
 * drawing both go through Layout, which passes on the current fields, so a changed field takes
 * effect at the next call of either.
 */
#include "engine/render/text_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

void TextRenderer::Describe(Type<TextRenderer>& type) {
  type.Base<Renderer>()
      .Base<TextStyle>()
      .Field("text", &TextRenderer::text)
      .Field("color", &TextRenderer::color)
      .Field("box", &TextRenderer::box)
      .Main("text");
}

const TextLayout& TextRenderer::Layout() const {
  _layout.Set(text, *this, Rect::Around(Vec2(0), box));
  return _layout;
}

Rect TextRenderer::LocalBounds() const {
  const Rect& bounds = Layout().Bounds();
  return Rect::Between(bounds.Min() * kUnitsPerPixel, bounds.Max() * kUnitsPerPixel);
}

void TextRenderer::Draw(DrawList& list) {
  // Must come before the drawing, whose quads are in design pixels.
  list.SetTransform(glm::scale(GetNode().WorldMatrix(), Vec3(kUnitsPerPixel)));
  Layout().Draw(list, color);
}

}  // namespace engine
