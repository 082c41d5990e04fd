// A drawing: a rectangle of a texture, with a pivot and a size in the world.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  // The edges that keep their size when the sprite is sliced, in design pixels.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Border&) const = default;
  };

  // Where a drawing lies on its page, and how it is measured.
  struct Layout {
    PixelRect rect;             // whole and unrotated; the baker leaves room around it and extrudes it
    Vec2 pivot{0.5f};           // in fractions of the rectangle, from its bottom left
    float designPerUnit = 100;  // design pixels in one world unit
    float scale = 1;            // pixels of the page for one design pixel
    Border border;
  };

  // A part of `rect` that has something to show, counted from that rectangle's corner. Filling pixels is what drawing
  // costs, so a large sprite is drawn as its patches: clear parts are left out, and opaque ones are not blended.
  struct Patch {
    PixelRect rect;
    bool opaque = false;
  };
  // Patches are made of square cells of this side, counted from the rectangle's corner.
  static constexpr int kPatchCell = 32;

  // The entry "name.sprite", as written by Bake for a sprite of `page`, which is baked as the texture `pageName`.
  static std::shared_ptr<Sprite> Load(Package& package, std::string_view name);
  static Bytes Bake(const Layout& layout, std::string_view pageName, const Image& page);

  struct Place {
    std::string page;
    PixelRect rect;
  };
  // Where a baked sprite lies, without loading its page.
  static std::optional<Place> FindPlace(const Package& package, std::string_view name);

  // The whole of a texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                             float pixelsPerUnit = 100);

  Vec2 DesignSize() const { return Vec2(layout.rect.Size()) / layout.scale; }
  // In world units.
  Vec2 Size() const { return DesignSize() / layout.designPerUnit; }
  // In world units, around the pivot.
  Rect Bounds() const { return Rect::Between(-layout.pivot * Size(), (1.f - layout.pivot) * Size()); }
  Rect Uv() const;

  std::string name;
  std::shared_ptr<Texture> texture;
  Layout layout;
  std::vector<Patch> patches;  // none: the whole rectangle, blended
};

}  // namespace engine
