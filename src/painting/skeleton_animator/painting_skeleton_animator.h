// A story character's skeleton. The story's animator poses it during the scripted scenes, and the story itself plays
// animations on it in between.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/enum_table.h"
#include "engine/core/task.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skeleton_tracks.h"
#include "painting/names.h"

namespace Tintwork {

enum class Modes {
  Animator,     // each clip being played shows the rig's animation of the same name; what none keys stays as it was
  Animation,    // its own tracks play
  CustomDelta,  // it moves only in UpdateAnimation
};

// How a layer's clips are laid on the pose: each by its weight, or the first of the current state (with SkeletonStyle,
// also of the next) in full before that.
enum class MixMode { AlwaysMix, MixNext, SkeletonStyle };

inline EnumTable<MixMode> DescribeEnum(MixMode) {
  return NamesFrom(MixMode::AlwaysMix, {"AlwaysMix", "MixNext", "SkeletonStyle"});
}

class PaintingSkeletonAnimator : public SkeletonRenderer {
 public:
  static void Describe(Type<PaintingSkeletonAnimator>& type);
  // A clip that does not loop shows its very end once less than a thirtieth of a second is left.
  static float AnimationTime(float normalizedTime, float clipLength, bool loop);

  void Initialize(bool overwrite) override;
  SkeletonTracks& State();

  Modes Mode() const { return _mode; }
  // Throws std::out_of_range for a value that is none of the three.
  void SetMode(Modes mode);

  // Sets track 0, or clears it for no name. The sound plays whenever the animation completes.
  void SetAnimationState(const std::string& stateName, bool loop, const std::string& soundName = {});
  static void SOnComplete(TrackEntry& trackEntry, const std::string& sound);
  void UpdateAnimation(float delta);
  void UpdatePose(float seconds) override;

  // What the stories do with the above. They leave it in CustomDelta, in Animator, and the rest in Animation.
  void ShowFirstFrame(const std::string& animation);
  void FollowAnimatorFrom(const std::string& animation);
  void PlayThenLoop(const std::string& animation, const std::string& loop, const std::string& soundName = {});
  Task<> PlayToEnd(std::string animation, std::string soundName = {});

  std::vector<MixMode> layerMixModes;  // AlwaysMix for a layer that has none
  Ref<Animator> animator;              // by default the nearest on its node or above

 private:
  void UpdateAnimator();
  void ApplyClips(float layerWeight, bool firstInFull, bool snapToEnd);

  Modes _mode = Modes::Animator;
  std::optional<SkeletonTracks> _state;
  std::vector<AnimatorClipInfo> _clips;  // kept for its memory
};

}  // namespace Tintwork
