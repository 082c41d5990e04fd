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

  // Neighbours in the same state are drawn in one call.
  struct State {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    uint64_t materialHash = 0;
    Blend blend = Blend::Normal;
    bool sharp = false;  // one texel to a pixel, so it needs no filtering
    PixelRect clip;

    bool operator==(const State& other) const {
      return texture == other.texture && materialHash == other.materialHash && blend == other.blend &&
             sharp == other.sharp && clip == other.clip;
    }
  };

  // What one call added.
  struct Shape {
    State state;
    uint32_t firstPoint = 0, pointCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // the indices count from its first point
    PixelRect bounds;                         // the pixels that it may touch
    bool upright = false;                     // a quad with its sides along the target's
    PixelRect solid;                          // the pixels in which it hides whatever was there
    uint64_t hash = 0;                        // equal for two shapes that draw the same pixels
    uint32_t group = 0;                       // the same for the shapes added under one transform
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
  std::span<const Shape> Shapes() const { return _shapes; }
  std::span<const Point> PointsOf(const Shape& shape) const { return {&_points[shape.firstPoint], shape.pointCount}; }
  std::span<const uint16_t> IndicesOf(const Shape& shape) const {
    return {&_indices[shape.firstIndex], shape.indexCount};
  }
  // Where a point in clip space lands in the target.
  Vec2 ToPixels(Vec4 position) const;
  // Equal for two lists that draw the same pixels.
  uint64_t Signature() const;
  // Puts each group of shapes that looks as it did in `drawn`, and has moved by less than `within` pixels since, back
  // where it was there. Groups are matched by their order, and held whole, so that the patches of a sprite or the parts
  // of a rig never part. Something that drifts or breathes slowly is then drawn again only once it has moved far enough
  // to be seen to. The pointers that `drawn` holds are compared, never followed. Returns the farthest that a group left
  // to be drawn anew has travelled, in pixels.
  float HoldStill(const DrawList& drawn, float within);

 private:
  // Null when it is out of sight.
  Shape* Add(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> triangles, Color tint,
             bool sharp = false);
  uint64_t HashOf(const Shape& shape) const;
  // The shape after the last of the group that `first` begins.
  size_t GroupEnd(size_t first) const;
  // How far the shape lies from the one drawn, in pixels; negative where the two are not the same shape in the same
  // state.
  float DistanceFrom(const Shape& shape, const DrawList& drawn, const Shape& before) const;
  // How far the group's shapes that changed have moved on the whole: a turn or a swell in place is no travel.
  float TravelOf(const DrawList& drawn, size_t first, size_t end) const;
  float HoldGroup(const DrawList& drawn, size_t first, size_t end, float within);
  void AddPatch(const Texture* texture, const Rect& area, const Rect& uv, Color tint, bool sharp, bool opaque);
  // A turned sprite without its clear parts.
  void AddTurned(const Sprite& sprite, const Rect& area, Color tint);
  // The pixels that a local rectangle may touch, before clipping.
  Rect Project(const Rect& area) const;
  bool IsUpright() const;
  bool IsSharp(const Texture* texture, const Rect& area, const Rect& uv) const;

  Mat4 _worldToClip;
  Mat4 _localToClip;
  uint32_t _group = 0;
  PixelRect _viewport;
  State _state;  // its texture is the material's own, if that has one
  Color _materialColor;
  bool _plain = true;  // the material shows the texture given, as it is
  std::vector<PixelRect> _outerClips;
  std::vector<Point> _points;
  std::vector<uint16_t> _indices;
  std::vector<Shape> _shapes;
};

}  // namespace engine
