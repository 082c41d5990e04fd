/*
 * Bakes a rectangle of a page into a small document and builds sprites back from it. Baking a
 * large sprite sorts its cells by alpha into clear, partial and opaque, and stores rectangles of
 * the last two as patches. Load reads the same keys that Bake writes and fetches the page's
 * texture, while FindPlace reads only the page and the rectangle. FromTexture skips the document
 * and makes a sprite without patches.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/core/codec.h"

namespace engine {
namespace {

constexpr int kCell = Sprite::kPatchCell;
// Below this, the extra draw call costs more than the patches save.
constexpr int kSmallestPatched = 192 * 192;

enum class Cover { Clear, Partial, Opaque };

// Filtering reaches a little beyond the cell, so its surroundings count too.
Cover CoverOf(const Image& page, const PixelRect& sprite, PixelRect cell) {
  // The cell moves from sprite to page coordinates, grows by a pixel on each side and is clipped
  // to the sprite. In a sprite at (100, 50), the cell at (32, 0) becomes the 34 by 33 pixels from
  // (131, 50).
  cell = PixelRect{sprite.x + cell.x, sprite.y + cell.y, cell.width, cell.height}.Grown(1).Within(sprite);
  const uint8_t first = page.At(cell.x, cell.y).a;
  // An alpha that is neither 0 nor 255 settles it at once. Otherwise one pixel that differs from
  // the first is enough to need blending.
  if (first != 0 && first != 255) return Cover::Partial;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) {
      if (page.At(x, y).a != first) return Cover::Partial;
    }
  }
  return first == 0 ? Cover::Clear : Cover::Opaque;
}

// The sprite's cells, gathered into rectangles of one cover each.
std::map<Cover, std::vector<PixelRect>> FindPatches(const Image& page, const PixelRect& sprite) {
  std::map<Cover, std::vector<PixelRect>> patches;
  for (int y = 0; y < sprite.height; y += kCell) {
    PixelRect run;
    Cover runCover = Cover::Clear;
    for (int x = 0; x < sprite.width; x += kCell) {
      // The last cell of a row or column may be smaller: a sprite 200 pixels wide ends in a cell 8
      // wide at x = 192.
      const PixelRect cell = PixelRect{x, y, kCell, kCell}.Within(PixelRect::Of(sprite.Size()));
      const Cover cover = CoverOf(page, sprite, cell);
      // A change of cover closes the run and starts an empty one. At x = 0 there is no run to
      // close yet, and runCover is only a placeholder.
      if (x > 0 && cover != runCover) AddRun(patches[runCover], std::exchange(run, {}));
      run = run.Joined(cell);
      runCover = cover;
    }
    // The last run of a row has no change of cover after it, so it is added here.
    AddRun(patches[runCover], run);
  }
  return patches;
}

Value WriteRect(const PixelRect& rect) { return Codec<Vec4>::Write(Vec4(rect.Min(), rect.Size())); }

Vec4 ReadVec4(const Value& value) {
  Reader reader;
  return ReadAs(value, reader, Vec4(0));
}

PixelRect ReadRect(const Value& value) {
  const Vec4 numbers = ReadVec4(value);
  return PixelRect::Nearest({numbers.x, numbers.y, numbers.z, numbers.w});
}

}  // namespace

Bytes Sprite::Bake(const Layout& layout, std::string_view pageName, const Image& page) {
  // Clipping to the page must leave the rectangle as it was. This comes first because FindPatches
  // reads the page at these coordinates.
  if (layout.rect.IsEmpty() || layout.rect.Within(PixelRect::Of(page.Size())) != layout.rect) {
    throw ImageError("the sprite is not on its page");
  }
  Value opaque = Value::List();
  Value blended = Value::List();
  // The area counts, not the sides: 256 by 144 is just enough. Smaller sprites store two empty
  // lists, and clear patches are dropped.
  if (layout.rect.width * layout.rect.height >= kSmallestPatched) {
    auto patches = FindPatches(page, layout.rect);
    for (const PixelRect& rect : patches[Cover::Opaque]) opaque.Add(WriteRect(rect));
    for (const PixelRect& rect : patches[Cover::Partial]) blended.Add(WriteRect(rect));
  }
  const auto& [left, top, right, bottom] = layout.border;
  return Value::Map({{"page", std::string(pageName)},
                     {"rect", WriteRect(layout.rect)},
                     {"pivot", Codec<Vec2>::Write(layout.pivot)},
                     {"designPerUnit", Value::Number(layout.designPerUnit)},
                     {"scale", Value::Number(layout.scale)},
                     {"border", Codec<Vec4>::Write({left, top, right, bottom})},
                     {"opaque", std::move(opaque)},
                     {"blended", std::move(blended)}})
      .Encode();
}

std::shared_ptr<Sprite> Sprite::Load(Package& package, std::string_view name) {
  const auto document = package.ReadDocument(fmt::format("{}.sprite", name));
  if (!document) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  const Vec4 border = ReadVec4(document->At("border"));
  sprite->name = name;
  sprite->texture = engine::Load<Texture>(document->At("page").AsText(), &package);
  sprite->layout = {.rect = ReadRect(document->At("rect")),
                    .pivot = Vec2(ReadVec4(document->At("pivot"))),
                    .designPerUnit = document->At("designPerUnit").AsFloat(),
                    .scale = document->At("scale").AsFloat(),
                    .border = {border.x, border.y, border.z, border.w}};
  for (const Value& rect : document->At("opaque").Items()) sprite->patches.push_back({ReadRect(rect), true});
  for (const Value& rect : document->At("blended").Items()) sprite->patches.push_back({ReadRect(rect), false});
  return sprite;
}

std::optional<Sprite::Place> Sprite::FindPlace(const Package& package, std::string_view name) {
  const auto document = package.ReadDocument(fmt::format("{}.sprite", name));
  if (!document) return std::nullopt;
  return Place{document->At("page").AsText(), ReadRect(document->At("rect"))};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  auto sprite = std::make_shared<Sprite>();
  // The size is read before the pointer is moved away below. The scale stays 1, so a texture 200
  // pixels wide at 100 pixels per unit is 2 units wide.
  sprite->layout = {.rect = PixelRect::Of(texture->Size()), .pivot = pivot, .designPerUnit = pixelsPerUnit};
  sprite->texture = std::move(texture);
  return sprite;
}

Rect Sprite::Uv() const {
  // Needs the texture, whose size turns pixels into fractions: x = 256 and a width of 128 on a
  // page 1024 wide give 0.25 to 0.375.
  const Rect rect = layout.rect.ToRect();
  const Vec2 page = texture->Size();
  return Rect::Between(rect.Min() / page, rect.Max() / page);
}

}  // namespace engine
