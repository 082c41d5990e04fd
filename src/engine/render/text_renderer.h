// Shows a text in the world, around its node. Its sizes are design pixels, a hundred to the world unit.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

class TextRenderer : public Renderer, public TextStyle {
 public:
  static void Describe(Type<TextRenderer>& type);

  void Draw(DrawList& list) override;
  Rect LocalBounds() const override;

  std::string text;
  Color color;
  Vec2 box{0};  // the room to wrap and shrink in, if any

 private:
  const TextLayout& Layout() const;

  mutable TextLayout _layout;
};

}  // namespace engine
