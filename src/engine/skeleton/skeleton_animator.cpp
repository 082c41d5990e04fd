/*
 * Rebuilds the pose from rest at every update by laying the animator's layers over one another in
 * index order. Without an animator the skeleton stays at rest, and the search is repeated next
 * time.
 */
#include "engine/skeleton/skeleton_animator.h"

namespace engine {

void SkeletonAnimator::UpdatePose(float) {
  if (!_animator) _animator = GetNode().GetInParents<Animator>();
  Skeleton& skeleton = GetSkeleton();
  skeleton.SetToRest();
  for (int index = 0; _animator && index < _animator->LayerCount(); ++index) {
    const AnimatorLayer& layer = _animator->Layer(index);
    _clips.clear();
    layer.CurrentClips(_clips);
    layer.NextClips(_clips);
    // All clips of a layer are measured from this copy, not from each other's results.
    _below = skeleton.pose;
    for (const auto& [clip, weight, seconds] : _clips) {
      if (const RigAnimation* animation = skeleton.GetRig().FindAnimation(clip->Name())) {
        animation->Mix(skeleton.pose, _below, seconds, clip->IsLooping() || animation->timing.loop,
                       weight * layer.weight);
      }
    }
  }
  FinishPose();
}

}  // namespace engine
