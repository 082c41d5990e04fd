/*
 * Maps points between the world and an atlas page for one slot. `CacheValues` copies the slot's
 * attachment and makes room for its vertices, and `NoAllocUpdateData` then brings those up to the
 * current pose. Both mappings use the stored vertices, so they are as fresh as the last update.
 */
#include "painting/story_engine/skeleton_target.h"

#include "engine/core/type.h"
#include "painting/systems/plane_geometry.h"

namespace Tintwork {

void SkeletonTarget::Describe(Type<SkeletonTarget>& type) {
  type.Field("TargetSlot", &SkeletonTarget::TargetSlot)
      .Field("UvPoints", &SkeletonTarget::UvPoints)
      .Field("PointSpacing", &SkeletonTarget::PointSpacing)
      .Field("IgnoreInside", &SkeletonTarget::IgnoreInside)
      .Main("TargetSlot");
}

// Needs `SkeletonAnimator`. As the attachment is copied, a later change of the slot's attachment
// goes unnoticed until this is called again.
void SkeletonTarget::CacheValues() {
  const Skeleton& skeleton = SkeletonAnimator->GetSkeleton();
  _slot = skeleton.SlotIndex(TargetSlot);
  const Attachment* attachment = skeleton.AttachmentOf(_slot);
  if (!attachment)
    throw std::runtime_error(fmt::format("The slot {} of {} shows nothing", TargetSlot, SkeletonAnimator->Label()));
  _attachment = *attachment;
  _vertices.resize(attachment->vertices.size());
  NoAllocUpdateData();
}

void SkeletonTarget::NoAllocUpdateData() {
  const Skeleton& skeleton = SkeletonAnimator->GetSkeleton();
  // Vertices and attachment must match in number, which the resize in `CacheValues` ensures.
  for (size_t i = 0; i < _vertices.size(); ++i) _vertices[i] = skeleton.ToWorld(_slot, _attachment.vertices[i]);
}

SkeletonTarget::Spot SkeletonTarget::SpotAt(Vec3 worldPoint) const {
  const Vec2 point = SkeletonAnimator->GetNode().ToLocal(worldPoint);
  const auto corner = [&](size_t i) { return Vertices()[Triangles()[i]]; };
  bool inside = false;
  // Three indices make a triangle, and the first one that holds the point ends the search.
  for (size_t i = 0; i < Triangles().size() && !inside; i += 3) {
    inside = BrushUtility::IsInTriangle(corner(i), corner(i + 1), corner(i + 2), point);
  }
  return {Transfer(point, Vertices(), UVs()), inside};
}

Vec3 SkeletonTarget::WorldPointAt(Vec2 uv) const {
  return SkeletonAnimator->GetNode().ToWorld(Vec3(Transfer(uv, UVs(), Vertices()), 0));
}

// An attachment moves with one bone, so its first triangle maps the whole plane as well as any other would.
Vec2 SkeletonTarget::Transfer(Vec2 point, std::span<const Vec2> from, std::span<const Vec2> to) {
  // Corners are paired by index, so both lists must describe the same vertices in the same order,
  // at least three of them.
  return BrushUtility::GetPointInTriangleFromUV(point, from, to, 0, 1, 2);
}

}  // namespace Tintwork
