/*
 * Turns a UTF-8 text into placed letters, and draws them as quads from the font's glyphs. Set
 * keeps its inputs and, when one differs, lets Arrange decode the text, break it into lines,
 * shrink the font if asked and give each letter a pen position. Draw only walks the stored
 * letters, so Set must come first. Lines are measured in font sizes and multiplied by the font
 * size when they are placed.
 */
#include "engine/render/text_layout.h"

#include <bit>

#include "engine/core/type.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// In font sizes. The fonts' own figures leave room for stacked accents, which looks loose.
constexpr float kLineHeight = 1.2f;

// A malformed sequence gives a question mark.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    // The leading ones of the first byte tell the length. For C3 A9 there are two: the mask leaves
    // 3, one byte is missing, and 3 << 6 | 0x29 gives 233, which is é.
    const int ones = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> ones);
    int missing = std::max(ones - 1, 0);
    for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
      letter = letter << 6 | (text[at++] & 0x3f);
    // Dropping the carriage return makes "\r\n" a single break. Exactly one leading one marks a
    // continuation byte without its lead.
    if (letter != '\r') letters += missing > 0 || ones == 1 || ones > 4 ? U'?' : letter == '\t' ? U' ' : letter;
  }
  return letters;
}

// Widths are in font sizes.
struct Lines {
  struct Line {
    std::u32string_view letters;
    float width;
  };

  Lines(const Font& font, std::u32string_view text, float room) {
    // Start may equal the size, so an empty text has one line and "a\n" has two. The list is thus
    // never empty, which Height relies on.
    for (size_t start = 0; start <= text.size();) {
      Line line{text.substr(start, 0), 0};
      Line atLastBreak = line;
      float pen = 0;
      size_t at = start;
      for (; at < text.size() && text[at] != '\n'; ++at) {
        pen += font.Advance(text[at]) + (at > start ? font.Kerning(text[at - 1], text[at]) : 0);
        // A space moves the pen but does not extend the line, so trailing spaces count neither in
        // its width nor in its alignment.
        if (text[at] == ' ') {
          atLastBreak = line;
          continue;
        }
        // The first visible letter is taken even when it is too wide. Otherwise a narrow box would
        // give empty lines without end.
        if (pen > room && !line.letters.empty()) break;
        line = {text.substr(start, at + 1 - start), pen};
        if (text[at] == '-') atLastBreak = line;
      }
      // The room ran out. With every advance 0.5, no kerning and a room of 3.6, "one two six"
      // stops at the s, falls back to "one two" (3.5 wide) and goes on at "six".
      if (at < text.size() && text[at] != '\n') {
        splitWord |= atLastBreak.letters.empty();
        if (!atLastBreak.letters.empty()) line = atLastBreak;
        // Spaces at the break are skipped. If nothing else follows, this gives npos, which ends
        // the loop without an extra empty line.
        start = text.find_first_not_of(' ', start + line.letters.size());
      } else {
        start = at + 1;
      }
      all.push_back(line);
      widest = std::max(widest, line.width);
    }
  }

  // Spacing stretches only the steps between lines: three lines at 1.5 take 1.2 * (1 + 3) = 4.8
  // font sizes.
  float Height(float spacing) const { return kLineHeight * (1 + spacing * static_cast<float>(all.size() - 1)); }

  std::vector<Line> all;
  float widest = 0;
  bool splitWord = false;
};

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
  type.Field("font", &TextStyle::font)
      .Field("fontSize", &TextStyle::fontSize)
      .Field("align", &TextStyle::align)
      .Field("verticalAlign", &TextStyle::verticalAlign)
      .Field("wrap", &TextStyle::wrap)
      .Field("shrink", &TextStyle::shrink)
      .Field("minFontSize", &TextStyle::minFontSize)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("outline", &TextStyle::outline)
      .Field("outlineColor", &TextStyle::outlineColor);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  // Without a font the work is done again even for equal input, so a default font that turns up
  // later is picked up.
  if (_font && text == _text && style == _style && box == _box) return;
  _text = text;
  _style = style;
  _box = box;
  _font = style.font ? style.font : Font::Default();
  _letters.clear();
  _bounds = {};
  _lineCount = 0;
  _fontSize = style.fontSize;
  if (_font && !text.empty() && _fontSize > 0) Arrange();
}

void TextLayout::Arrange() {
  const std::u32string text = DecodeUtf8(_text);
  // The slack lets a text fit a box that was sized from its own bounds.
  const Vec2 room = _box.Size() + 0.01f;
  const auto breakLines = [&] {
    // A smaller font has more room in font sizes, so each new size needs new line breaks. The huge
    // number leaves only the text's own newlines.
    return Lines(*_font, text, _style.wrap && _box.width > 0 ? room.x / _fontSize : 1e9f);
  };
  Lines lines = breakLines();
  const auto fits = [&] {
    return !lines.splitWord && lines.widest * _fontSize <= room.x &&
           (_box.height <= 0 || lines.Height(_style.lineSpacing) * _fontSize <= room.y);
  };
  // The hundredth keeps the limit above zero when minFontSize is 0, so that the shrinking ends.
  const float smallest = std::max(_style.minFontSize, _fontSize / 100);
  while (_style.shrink && _box.width > 0 && _fontSize > smallest && !fits()) {
    _fontSize = std::max(smallest, _fontSize * 0.96f);
    lines = breakLines();
  }

  // The share of the free room that goes left of and below the text. Y points up, so Top gives 1.
  // A text of 60 centred in a box of 100 starts 20 in.
  const Vec2 anchor(static_cast<float>(_style.align) / 2, 1 - static_cast<float>(_style.verticalAlign) / 2);
  const Vec2 size = Vec2(lines.widest, lines.Height(_style.lineSpacing)) * _fontSize;
  const Vec2 corner = _box.Min() + (_box.Size() - size) * anchor;
  _bounds = Rect::Between(corner, corner + size);
  _lineCount = static_cast<int>(lines.all.size());

  // Capitals stand in the middle of their line, which is where the eye wants them on a button.
  Vec2 pen(0, _bounds.Max().y - (kLineHeight + _font->CapHeight()) / 2 * _fontSize);
  for (const auto& [letters, width] : lines.all) {
    pen.x = corner.x + (lines.widest - width) * _fontSize * anchor.x;
    for (size_t i = 0; i < letters.size(); ++i) {
      if (i > 0) pen.x += _font->Kerning(letters[i - 1], letters[i]) * _fontSize;
      // Spaces are not stored, only stepped over.
      if (letters[i] != ' ') _letters.push_back({letters[i], pen});
      pen.x += _font->Advance(letters[i]) * _fontSize;
    }
    pen.y -= kLineHeight * _style.lineSpacing * _fontSize;
  }
}

void TextLayout::Draw(DrawList& list, Color color) const {
  if (_letters.empty() || color.a <= 0) return;
  // The sight test allows half a font size more on each side, for glyphs that reach beyond their
  // line.
  if (!list.IsInSight(Rect::Around(_bounds.Center(), _bounds.Size() + _fontSize))) return;
  const float pixels = _fontSize * list.PixelsPerUnit();
  const auto draw = [&](float outline, Color tint) {
    for (const auto& [letter, pen] : _letters) {
      const auto& [texture, uv, area] = _font->GlyphFor(letter, pixels, outline);
      if (!texture) continue;
      list.AddQuad(texture, Rect::Between(pen + area.Min() * _fontSize, pen + area.Max() * _fontSize), uv, tint);
    }
  };
  if (_style.outline > 0) {
    // Divided by the size asked for, not the shrunk one, so the outline shrinks along: 4 at size
    // 32 becomes 2 at 16. All outlines go first, so none covers a neighbouring letter.
    draw(_style.outline / _style.fontSize, _style.outlineColor.WithAlpha(_style.outlineColor.a * color.a));
  }
  draw(0, color);
}

}  // namespace engine
