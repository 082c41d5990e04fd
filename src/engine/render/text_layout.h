// Breaks a UTF-8 text into lines, places them in a box and draws them. Sizes are in the units of the box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/render/font.h"

namespace engine {

class DrawList;
template <class T>
class Type;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

inline EnumTable<TextAlign> DescribeEnum(TextAlign) { return NamesFrom(TextAlign::Left, {"Left", "Center", "Right"}); }
inline EnumTable<VerticalAlign> DescribeEnum(VerticalAlign) {
  return NamesFrom(VerticalAlign::Top, {"Top", "Middle", "Bottom"});
}

// A text component derives from this, and lists the fields with `type.Base<TextStyle>()`.
struct TextStyle {
  static void Describe(Type<TextStyle>& type);
  bool operator==(const TextStyle&) const = default;

  std::shared_ptr<Font> font;  // null for the default one
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool shrink = false;  // makes the font smaller, down to minFontSize, until the text fits its box
  float minFontSize = 8;
  float lineSpacing = 1;
  float outline = 0;  // its thickness
  Color outlineColor = Color::Black();
};

class TextLayout {
 public:
  // Cheap when nothing differs from the last call. A box of no width does not wrap or shrink: the text is aligned
  // about it.
  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  // The outline fades with the colour's alpha.
  void Draw(DrawList& list, Color color) const;

  // The room that the lines take.
  const Rect& Bounds() const { return _bounds; }
  int LineCount() const { return _lineCount; }
  // After shrinking.
  float FontSize() const { return _fontSize; }

 private:
  struct Placed {
    char32_t letter;
    Vec2 pen;
  };

  void Arrange();

  std::string _text;
  TextStyle _style;
  Rect _box;
  std::shared_ptr<Font> _font;
  std::vector<Placed> _letters;
  Rect _bounds;
  int _lineCount = 0;
  float _fontSize = 0;
};

}  // namespace engine
