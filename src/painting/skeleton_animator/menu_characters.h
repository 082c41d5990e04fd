// For a painted character outside its story: it wears the paint that the story saved, and idles.
#pragma once

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_animation.h"
#include "painting/names.h"

namespace Tintwork {

// A missing or damaged file is logged, and leaves the character unpainted.
class RestoreSkeletonAnimation : public Component {
 public:
  static void Describe(Type<RestoreSkeletonAnimation>& type);

  std::string FileName;
  Ref<SkeletonRenderer> SkeletonAnimation;
  std::shared_ptr<engine::Material> Material;
  std::shared_ptr<Texture> AlphaTex;  // by default the atlas page of the first slot
  std::vector<std::string> Slots;

 protected:
  void OnStart() override;
};

// After each pass of an animation, it may wink.
class RandomSkeletonAnimationSwitcher : public Component {
 public:
  static void Describe(Type<RandomSkeletonAnimationSwitcher>& type);

  Ref<SkeletonAnimation> Skeleton;
  std::string Idle;
  std::string Wink;
  float probability = 0.2f;

 protected:
  void OnStart() override;
};

}  // namespace Tintwork
