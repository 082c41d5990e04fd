/*
 * Poses a skeleton either from the clips of an animator, matched to the rig's animations by name,
 * or from its own tracks. UpdatePose picks the source by the mode; in CustomDelta it does nothing,
 * and the pose changes only through a direct call of UpdateAnimation. Setting a track does not
 * change the mode, so the helpers at the end set both.
 */
#include "painting/skeleton_animator/painting_skeleton_animator.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "painting/screens/sound_manager.h"

namespace Tintwork {

void PaintingSkeletonAnimator::Describe(Type<PaintingSkeletonAnimator>& type) {
  type.Base<SkeletonRenderer>()
      .Field("layerMixModes", &PaintingSkeletonAnimator::layerMixModes)
      .Field("animator", &PaintingSkeletonAnimator::animator);
}

float PaintingSkeletonAnimator::AnimationTime(float normalizedTime, float clipLength, bool loop) {
  // For a clip of 2 seconds at 0.99 the time is 1.98. Only 0.02 is left, less than 1/30, so
  // without a loop the result is 2; with a loop it stays 1.98.
  const float time = normalizedTime * clipLength;
  return !loop && clipLength - time < 1.f / 30 ? clipLength : time;
}

void PaintingSkeletonAnimator::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  SkeletonRenderer::Initialize(overwrite);
  // The tracks are built for the current rig. Initializing again with overwrite replaces them, and
  // with them whatever was playing.
  if (IsValid()) _state.emplace(rig);
}

SkeletonTracks& PaintingSkeletonAnimator::State() {
  // Called for its effect, not its result: _state is filled only in Initialize, and must be there
  // before it is dereferenced.
  GetSkeleton();
  return *_state;
}

void PaintingSkeletonAnimator::SetAnimationState(const std::string& stateName, bool loop,
                                                 const std::string& soundName) {
  if (!rig) {
    return LogWarning(
        "You tried to change AnimationName but the SkeletonAnimation was not valid. Try checking your Skeleton Data "
        "for errors.");
  }
  if (stateName.empty()) return State().Clear(0);
  TrackEntry& entry = State().Set(0, stateName, loop);
  // The sound hangs on this entry, not on the tracks, so an animation set or queued later does not
  // inherit it. The name is captured by copy, because the handler runs after this call has
  // returned.
  if (!soundName.empty())
    entry.completed.Connect(*this, [soundName](TrackEntry& played) { SOnComplete(played, soundName); });
}

void PaintingSkeletonAnimator::SOnComplete(TrackEntry&, const std::string& sound) { SoundManager::Play(sound); }

void PaintingSkeletonAnimator::SetMode(Modes mode) {
  if (mode < Modes::Animator || mode > Modes::CustomDelta)
    throw std::out_of_range(fmt::format("mode: {}", static_cast<int>(mode)));
  _mode = mode;
}

void PaintingSkeletonAnimator::UpdatePose(float seconds) {
  if (_mode == Modes::Animator) {
    UpdateAnimator();
  } else if (_mode == Modes::Animation) {
    UpdateAnimation(seconds);
  }
}

void PaintingSkeletonAnimator::UpdateAnimation(float delta) {
  State().Advance(delta);
  State().Apply(GetSkeleton().pose);
  FinishPose();
}

void PaintingSkeletonAnimator::UpdateAnimator() {
  // Looked up once and then kept. Without an animator the pose is left alone.
  if (!animator) animator = GetNode().GetInParents<Animator>();
  if (!animator) return;
  for (int index = 0; index < animator->LayerCount(); ++index) {
    const AnimatorLayer& layer = animator->Layer(index);
    // The first layer counts in full, whatever weight it reports.
    const float weight = index == 0 ? 1 : layer.weight;
    const MixMode mix = index < std::ssize(layerMixModes) ? layerMixModes[index] : MixMode::AlwaysMix;
    layer.CurrentClips(_clips);
    ApplyClips(weight, mix != MixMode::AlwaysMix, true);
    layer.NextClips(_clips);
    ApplyClips(weight, mix == MixMode::SkeletonStyle, false);
  }
  FinishPose();
}

void PaintingSkeletonAnimator::ApplyClips(float layerWeight, bool firstInFull, bool snapToEnd) {
  for (const auto& [clip, weight, seconds] : _clips) {
    if (weight * layerWeight == 0) continue;
    // The first clip with a weight uses up the flag, even if the rig has no animation of its name.
    // For a layer of 0.5 with clips of 0.6 and 0.4, the alphas are 1 and 0.2 with the flag, 0.3
    // and 0.2 without.
    const float alpha = std::exchange(firstInFull, false) ? 1 : weight * layerWeight;
    const RigAnimation* animation = rig->FindAnimation(clip->Name());
    if (!animation) continue;
    // A state may hold its last moment, for the camera's sake, while the character's own animation goes round.
    const bool loop = clip->IsLooping() || animation->timing.loop;
    const float length = clip->Length();
    // A length of zero would divide by zero, so such a clip passes its seconds on unchanged, as
    // the clips of the next state do.
    const double time =
        snapToEnd && length > 0 ? AnimationTime(static_cast<float>(seconds) / length, length, loop) : seconds;
    animation->Apply(GetSkeleton().pose, time, loop, alpha);
  }
  _clips.clear();
}

void PaintingSkeletonAnimator::ShowFirstFrame(const std::string& animation) {
  SetMode(Modes::CustomDelta);
  SetAnimationState(animation, false);
  // A step of zero moves no time, but applies the pose at once; UpdatePose would not do it in this
  // mode.
  UpdateAnimation(0);
}

void PaintingSkeletonAnimator::FollowAnimatorFrom(const std::string& animation) {
  ShowFirstFrame(animation);
  SetMode(Modes::Animator);
}

void PaintingSkeletonAnimator::PlayThenLoop(const std::string& animation, const std::string& loop,
                                            const std::string& soundName) {
  SetMode(Modes::Animation);
  SetAnimationState(animation, false, soundName);
  State().Queue(0, loop, true);
}

Task<> PaintingSkeletonAnimator::PlayToEnd(std::string animation, std::string soundName) {
  SetMode(Modes::Animation);
  SetAnimationState(animation, false, soundName);
  // The mode must stay Animation until then: in the other two UpdatePose does not advance the
  // tracks, and this wait would go on.
  co_await State().completed;
}

}  // namespace Tintwork
