// One paintable slot: where it is on its atlas page, where it is in the pose, and the way from one to the other.
#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "painting/model/painting_components.h"

namespace Tintwork {

class SkeletonTarget {
 public:
  // A place on the page, and whether it is on the slot's own triangles or beyond them.
  struct Spot {
    Vec2 uv;
    bool inside;
  };

  static void Describe(Type<SkeletonTarget>& type);

  // Reads the slot's current attachment. Throws when it has none.
  void CacheValues();
  // Follows the skeleton's pose.
  void NoAllocUpdateData();

  const std::shared_ptr<Texture>& CurrentTexture() const { return _attachment.texture; }
  const PixelRect& CurrentRect() const { return _attachment.rect; }
  const std::vector<Vec2>& Vertices() const { return _vertices; }
  const std::vector<Vec2>& UVs() const { return _attachment.uvs; }
  const std::vector<uint16_t>& Triangles() const { return _attachment.triangles; }

  // Both go on beyond the slot's edges.
  Spot SpotAt(Vec3 worldPoint) const;
  Vec3 WorldPointAt(Vec2 uv) const;

  Ref<SkeletonRenderer> SkeletonAnimator;
  std::string TargetSlot;
  // The points that measure progress. Left empty, they are spread over the slot, this many of the page's pixels apart.
  std::vector<Vec2> UvPoints;
  float PointSpacing = 72;
  // In perspective: whether a touch beyond the triangles moves the brush too.
  bool IgnoreInside = true;

 private:
  static Vec2 Transfer(Vec2 point, std::span<const Vec2> from, std::span<const Vec2> to);

  size_t _slot = 0;
  Attachment _attachment;
  std::vector<Vec2> _vertices;  // in the skeleton's space
};

}  // namespace Tintwork
