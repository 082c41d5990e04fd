// Shows a text in its rectangle. It lets touches through, and wraps only once the rectangle is given a width.
#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic, public TextStyle {
 public:
  static void Describe(Type<Text>& type);

  Text() { touchable = false; }

  std::optional<Vec2> NaturalSize(std::optional<float> width = {}, std::optional<float> height = {}) const override;
  void Draw(DrawList& list, const Rect& area, Color tint) override;

  std::string text;

 private:
  mutable TextLayout _measured;
  TextLayout _drawn;
};

}  // namespace engine
