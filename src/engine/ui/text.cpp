#include "engine/ui/text.h"

#include "engine/core/type.h"

namespace engine {

void Text::Describe(Type<Text>& type) {
  type.Base<TextStyle>().Base<Graphic>().Field("text", &Text::text).Main("text");
}

std::optional<Vec2> Text::NaturalSize(std::optional<float> width, std::optional<float> /*height*/) const {
  TextStyle style = *this;
  style.shrink = false;
  _measured.Set(text, style, {0, 0, width.value_or(0), 0});
  return glm::ceil(_measured.Bounds().Size() + 0.5f);  // with room to spare, or rounding could wrap the last word
}

void Text::Draw(DrawList& list, const Rect& area, Color tint) {
  _drawn.Set(text, *this, area);
  _drawn.Draw(list, tint);
}

}  // namespace engine
