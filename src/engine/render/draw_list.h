// What one view shows, in drawing order. Renderers add their geometry here; it is placed, dropped when out of sight,
// and gathered into as few batches as the order allows. The textures and materials given must outlive the list.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  Color color;
};

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

class DrawList {
 public:
  // A vertex as the device takes it.
  struct Point {
    Vec4 position;  // in clip space
    Vec2 uv;
    Pixel color;  // premultiplied
  };

  struct Batch {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    Blend blend = Blend::Normal;
    PixelRect clip;
    bool tinted = false;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  // `viewport` is the part of the target, in pixels, that the view fills.
  DrawList(const Mat4& worldToClip, const PixelRect& viewport);
  // A view whose world is the target's own pixels.
  static DrawList InPixels(IVec2 size);

  // These hold for whatever is added next. A null material is the default one.
  void SetTransform(const Mat4& localToWorld);
  void SetMaterial(const Material* material);
  // Until the matching Pop, only what is inside the screen box around this local rectangle shows. Clips nest.
  void PushClip(const Rect& area);
  void PopClip();

  // Whether any of this local rectangle may show; lets a renderer skip building what would be dropped.
  bool IsInSight(const Rect& area) const;
  // How many pixels one local unit covers.
  float PixelsPerUnit() const;

  // A null texture is plain white.
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> triangles,
                    Color tint = {});
  void AddMesh(const Texture* texture, const Mesh& mesh, Color tint = {});
  void AddQuad(const Texture* texture, const Rect& area, const Rect& uv = kWholeTexture, Color tint = {});
  // The whole sprite stretched over `area`; a negative width or height mirrors it.
  void AddSprite(const Sprite& sprite, const Rect& area, Color tint = {});
  // The same with its border kept at `unitsPerDesignPixel`, or smaller where the area has no room for that.
  void AddSliced(const Sprite& sprite, const Rect& area, float unitsPerDesignPixel, Color tint = {});
  // Repeated from the area's bottom left corner.
  void AddTiled(const Sprite& sprite, const Rect& area, Vec2 tileSize, Color tint = {});

  // The colour that the viewport is filled with first, if any.
  std::optional<Color> background;

  const PixelRect& Viewport() const { return _viewport; }
  // Equal for two lists that draw the same pixels.
  uint64_t Signature() const;

 private:
  friend class Gpu;

  void Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> triangles, Color tint,
           bool opaque);

  Mat4 _worldToClip;
  Mat4 _localToClip;
  PixelRect _viewport;
  const Material* _material = nullptr;
  std::vector<PixelRect> _clips;
  std::vector<Point> _points;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace engine
