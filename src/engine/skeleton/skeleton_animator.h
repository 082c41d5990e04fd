// A skeleton posed by the nearest Animator on its node or above: each clip being played shows the rig's animation of
// the same name, at the clip's weight.
#pragma once

#include "engine/animation/animator.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class SkeletonAnimator : public SkeletonRenderer {
 public:
  void UpdatePose(float seconds) override;

 private:
  Ref<Animator> _animator;
  // Kept for their memory.
  std::vector<AnimatorClipInfo> _clips;
  RigPose _below;
};

}  // namespace engine
