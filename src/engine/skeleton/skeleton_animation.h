// A skeleton that plays its rig's animations on tracks of its own, with no animator.
#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skeleton_tracks.h"

namespace engine {

class SkeletonAnimation : public SkeletonRenderer {
 public:
  static void Describe(Type<SkeletonAnimation>& type);

  void Initialize(bool overwrite) override;
  SkeletonTracks& Tracks();
  // Plays it on track 0, looping if the rig says so. After one that does not loop, the scene's animation comes back.
  void Play(std::string_view animation);

  void UpdatePose(float seconds) override;
  const ClipTiming* FindClip(std::string_view) const override { return nullptr; }

  float speed = 1;

 private:
  void CheckAnimation(Reader& reader);

  std::string _animation;
  float _startTime = 0;
  std::optional<SkeletonTracks> _tracks;
};

}  // namespace engine
