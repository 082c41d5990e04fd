// A typeface, with a cache of the glyphs drawn so far. Its measures are in fractions of the font size.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

class Package;

class Font {
 public:
  struct Glyph {
    const Texture* texture = nullptr;  // null for a blank
    Rect uv;
    Rect area;  // around the pen's place on the baseline
  };

  // The font of a text that names none.
  static constexpr std::string_view kDefault = "fonts/interface";

  // The entry "name.font", which is a TrueType file as it stands.
  static std::shared_ptr<Font> Load(Package& package, std::string_view name);
  // Null when the resources have none.
  static std::shared_ptr<Font> Default();

  // Throws ContentError for a damaged file.
  explicit Font(Bytes file);
  ~Font();

  float CapHeight() const;
  float Advance(char32_t letter) const;
  float Kerning(char32_t left, char32_t right) const;
  // A picture sharp enough for a font size of `pixels`, grown all round by `outline`. Valid while the font lives.
  const Glyph& GlyphFor(char32_t letter, float pixels, float outline) const;

 private:
  struct Cache;
  std::unique_ptr<Cache> _cache;
};

}  // namespace engine
