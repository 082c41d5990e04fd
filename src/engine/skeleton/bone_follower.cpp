/*
 * Ties a node to a bone of a skeleton, in one of two directions. Bind looks up the bone and
 * connects to the skeleton's signals; from then on Follow copies the bone's placement to the node,
 * or Override moves the bone to the node. Both stay connected and check the mode at each call, so
 * the mode may change at any time.
 */
#include "engine/skeleton/bone_follower.h"

#include <fmt/format.h>

#include "engine/core/type.h"

namespace engine {

void BoneFollower::Describe(Type<BoneFollower>& type) {
  type.Field("bone", &BoneFollower::_bone)
      .Field("skeleton", &BoneFollower::_skeleton)
      .Field("mode", &BoneFollower::mode)
      .Field("rotation", &BoneFollower::_rotation)
      .Field("scale", &BoneFollower::_scale)
      .Main("bone")
      .Check(&BoneFollower::CheckBone);
}

void BoneFollower::CheckBone(Reader&) {
  const auto skeleton = _skeleton ? _skeleton : GetNode().GetInParents<SkeletonRenderer>();
  if (!skeleton || !skeleton->rig || !skeleton->rig->FindBone(BoneName())) {
    throw ContentError(fmt::format(R"(there is no bone "{}" for "{}" to follow)", BoneName(), GetNode().Path()));
  }
}

void BoneFollower::OnEnable() {
  // Bind stores the skeleton it is given, so one found among the parents is used again at the next
  // enabling.
  if (const auto skeleton = _skeleton ? _skeleton : GetNode().GetInParents<SkeletonRenderer>()) Bind(*skeleton);
}

void BoneFollower::OnDisable() {
  _following.Disconnect();
  _overriding.Disconnect();
}

void BoneFollower::Bind(SkeletonRenderer& skeleton) {
  _index = skeleton.GetSkeleton().BoneIndex(BoneName());
  _skeleton = skeleton;
  // A disabled follower only remembers skeleton and bone; OnEnable binds again and connects.
  if (!IsActiveAndEnabled()) return;
  _following = skeleton.updateComplete.Connect([this](SkeletonRenderer&) { Follow(); });
  _overriding = skeleton.updateWorld.Connect([this](SkeletonRenderer&) { Override(); });
  Follow();
}

void BoneFollower::Follow() {
  if (mode != Mode::Follow) return;
  Node& node = GetNode();
  const glm::mat3& bone = _skeleton->GetSkeleton().BoneMatrix(_index);
  Mat4 local(Vec4(bone[0], 0), Vec4(bone[1], 0), Vec4(0, 0, 1, 0), Vec4(Vec2(bone[2]), 0, 1));
  // Directly below the skeleton's node the bone's matrix is already local. Elsewhere it goes out
  // to the world and back into the parent's space.
  if (node.Parent() != &_skeleton->GetNode()) {
    const Mat4 parent = node.Parent() ? node.Parent()->WorldMatrix() : Mat4(1);
    // A parent scaled to nothing has no inverse, so the node keeps its last placement.
    if (glm::determinant(parent) == 0) return;
    local = glm::inverse(parent) * _skeleton->GetNode().WorldMatrix() * local;
  }
  node.SetLocalPosition({Vec2(local[3]), node.LocalPosition().z});
  // By the bone's y axis, so that what a mirrored character carries stays upright and readable.
  if (_rotation && Vec2(local[1]) != Vec2(0)) node.SetLocalAngle(glm::degrees(std::atan2(-local[1].x, local[1].y)));
  // Lengths are never negative, so a mirrored x axis of (-1, 0) gives a scale of 1.
  if (_scale) node.SetLocalScale({glm::length(local[0]), glm::length(local[1]), 1});
}

void BoneFollower::Override() {
  if (mode != Mode::Override) return;
  // Only the position is handed over, converted from the world into the space of the skeleton's
  // node.
  _skeleton->GetSkeleton().MoveBoneTo(_index, _skeleton->GetNode().ToLocal(GetNode().Position()));
}

}  // namespace engine
