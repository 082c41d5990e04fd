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

void SkeletonTarget::CacheValues() {
  const Skeleton& skeleton = SkeletonAnimator->GetSkeleton();
  _slot = skeleton.SlotIndex(TargetSlot);
  const Attachment* attachment = skeleton.AttachmentOf(_slot);
  if (!attachment)
    throw std::runtime_error(fmt::format("The slot {} of {} shows nothing", TargetSlot, SkeletonAnimator->Label()));
  _attachment = *attachment;
  NoAllocUpdateData();
}

void SkeletonTarget::NoAllocUpdateData() {
  _vertices = SkeletonAnimator->GetSkeleton().WorldVertices(_slot, _attachment);
}

SkeletonTarget::Spot SkeletonTarget::SpotAt(Vec3 worldPoint) const {
  const auto [uv, inside] = Transfer(SkeletonAnimator->GetNode().ToLocal(worldPoint), _vertices, _attachment.uvs);
  return {uv, inside};
}

Vec3 SkeletonTarget::WorldPointAt(Vec2 uv) const {
  return SkeletonAnimator->GetNode().ToWorld(Vec3(Transfer(uv, _attachment.uvs, _vertices).first, 0));
}

// An attachment is a parallelogram, so its first triangle maps the whole plane as well as any other would.
std::pair<Vec2, bool> SkeletonTarget::Transfer(Vec2 point, std::span<const Vec2> from, std::span<const Vec2> to) {
  const bool inside = BrushUtility::IsInTriangle(from[0], from[1], from[2], point) ||
                      BrushUtility::IsInTriangle(from[2], from[3], from[0], point);
  return {BrushUtility::GetPointInTriangleFromUV(point, from, to, 0, 1, 2), inside};
}

}  // namespace Tintwork
