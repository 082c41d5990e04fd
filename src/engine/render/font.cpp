#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <map>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/assets.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 512;
// Glyphs are drawn at the first of these that is large enough, so a growing text does not fill the cache.
constexpr int kSizes[] = {12, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128, 160, 208, 272};
constexpr int kPageSide = 1024;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// Keeps the default font, and with it its glyphs, from scene to scene.
struct DefaultFont : Service {
  std::shared_ptr<Font> font;
};

// White, with the glyph in its alpha and a clear pixel all round. `corner` is its place in the line's box.
Image Rasterise(TTF_Font* face, char32_t letter, IVec2& corner) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!surface) return {};
  Image line = Image::FromSurface({surface->w, surface->h}, static_cast<uint8_t*>(surface->pixels), surface->pitch);
  PixelRect inked;
  for (int y = 0; y < line.Height(); ++y) {
    for (int x = 0; x < line.Width(); ++x) {
      if (line.At(x, y).a != 0) inked = inked.Joined({x, y, 1, 1});
    }
  }
  if (inked.IsEmpty()) return {};
  inked = inked.Grown(1);
  corner = {inked.x, inked.y - line.Height()};
  return line.Cropped(inked);
}

}  // namespace

struct Font::Cache {
  // Switches the drawing face, which is slow enough to be done only for a new glyph.
  Glyph Draw(char32_t letter, int size, int outline) {
    TTF_SetFontSize(drawing.get(), size);
    TTF_SetFontOutline(drawing.get(), 0);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    // The library's box starts at the pen and the ascent, unless the glyph reaches beyond them.
    const IVec2 boxCorner(std::min(left, 0) - outline, std::max(top, TTF_FontAscent(drawing.get())) + outline);

    IVec2 corner(0);
    TTF_SetFontOutline(drawing.get(), outline);
    const Image image = Rasterise(drawing.get(), letter, corner);
    if (image.Pixels().empty() || std::max(image.Width(), image.Height()) > kPageSide) return {};

    const Vec2 at = Store(image);
    const Vec2 extent = image.Size();
    const Vec2 place = boxCorner + corner;
    const auto side = static_cast<float>(kPageSide);
    const auto em = static_cast<float>(size);
    return {pages.back().get(), Rect::Between(at / side, (at + extent) / side),
            Rect::Between(place / em, (place + extent) / em)};
  }

  // In rows, from the bottom of the last page up.
  IVec2 Store(const Image& image) {
    if (pen.x + image.Width() > kPageSide) pen = {0, rowTop};
    if (pages.empty() || pen.y + image.Height() > kPageSide) {
      pages.push_back(std::make_unique<Texture>(IVec2(kPageSide)));
      pen = IVec2(rowTop = 0);
    }
    pages.back()->Write(image, pen);
    rowTop = std::max(rowTop, pen.y + image.Height());
    return std::exchange(pen, {pen.x + image.Width(), pen.y});
  }

  // Between spaces, so that no overhang counts.
  int WidthOf(std::u32string_view letters) const {
    std::basic_string<Uint16> text{' '};
    text.append(letters.begin(), letters.end());
    text += ' ';
    int width = 0;
    TTF_SizeUNICODE(measuring.get(), text.c_str(), &width, nullptr);
    return width;
  }

  Bytes file;
  Face measuring{nullptr, &TTF_CloseFont};
  Face drawing{nullptr, &TTF_CloseFont};
  std::map<char32_t, float> advances;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
  std::vector<std::unique_ptr<Texture>> pages;
  IVec2 pen{0};
  int rowTop = 0;
};

std::shared_ptr<Font> Font::Load(Package& package, std::string_view name) {
  auto file = package.Read(fmt::format("{}.font", name));
  return file ? std::make_shared<Font>(std::move(*file)) : nullptr;
}

std::shared_ptr<Font> Font::Default() {
  auto& font = Use<DefaultFont>().font;
  if (!font) font = TryLoad<Font>(kDefault);
  return font;
}

Font::Font(Bytes file) : _cache(std::make_unique<Cache>(Cache{.file = std::move(file)})) {
  [[maybe_unused]] static const int started = TTF_Init();
  for (Face* face : {&_cache->measuring, &_cache->drawing}) {
    SDL_RWops* stream = SDL_RWFromConstMem(_cache->file.data(), static_cast<int>(_cache->file.size()));
    face->reset(TTF_OpenFontRW(stream, 1, kMeasuringSize));
    if (!*face) throw ContentError(fmt::format("the font is damaged: {}", TTF_GetError()));
    // Glyphs are scaled freely, so there is no pixel grid to fit them to.
    TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
  }
}

Font::~Font() = default;

float Font::CapHeight() const {
  int top = 0;
  TTF_GlyphMetrics32(_cache->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return static_cast<float>(top) / kMeasuringSize;
}

float Font::Advance(char32_t letter) const {
  const auto [entry, isNew] = _cache->advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_cache->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

// The library's own kerning call knows only the old kind of table, which these fonts lack; its measuring knows both.
float Font::Kerning(char32_t left, char32_t right) const {
  const auto [entry, isNew] = _cache->kernings.try_emplace({left, right});
  if (isNew && left != ' ' && right != ' ') {
    const Cache& cache = *_cache;
    const int saved = cache.WidthOf(std::u32string{left, right}) - cache.WidthOf({&left, 1}) -
                      cache.WidthOf({&right, 1}) + cache.WidthOf({});
    entry->second = static_cast<float>(saved) / kMeasuringSize;
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphFor(char32_t letter, float pixels, float outline) const {
  const int size =
      *std::find_if(kSizes, std::end(kSizes) - 1, [&](int s) { return static_cast<float>(s) >= pixels - 0.5f; });
  const int thickness =
      outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * static_cast<float>(size)))) : 0;
  const auto [entry, isNew] = _cache->glyphs.try_emplace({letter, size, thickness});
  if (isNew) entry->second = _cache->Draw(letter, size, thickness);
  return entry->second;
}

}  // namespace engine
