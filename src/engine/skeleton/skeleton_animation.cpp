/*
 * Plays a rig's animations by advancing tracks, applying them to the pose and then finishing it.
 * The tracks are built together with the skeleton, so the two are replaced as a pair and Tracks
 * can rely on GetSkeleton to create both.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <fmt/format.h>

#include "engine/core/type.h"
#include "engine/scene/call.h"

namespace engine {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
  type.Base<SkeletonRenderer>()
      .Field("animation", &SkeletonAnimation::_animation)
      .Field("startTime", &SkeletonAnimation::_startTime)
      .Field("speed", &SkeletonAnimation::speed)
      .Method("PlayAnimation", &SkeletonAnimation::Play)
      .Check(&SkeletonAnimation::CheckAnimation);
}

void SkeletonAnimation::CheckAnimation(Reader&) {
  if (!_animation.empty() && !(rig && rig->FindAnimation(_animation))) {
    throw ContentError(fmt::format("the rig has no animation \"{}\"", _animation));
  }
}

void SkeletonAnimation::Initialize(bool overwrite) {
  if (IsValid() && !overwrite) return;
  SkeletonRenderer::Initialize(overwrite);
  if (!IsValid()) return;
  // New tracks drop whatever was playing or queued, and have a new signal that must be connected
  // again.
  _tracks.emplace(rig).called.Connect(*this, [this](const Value& call) {
    Reader reader(nullptr, &GetNode());
    Call::Unchecked(call, reader).Invoke();
  });
  if (_animation.empty()) return;
  Play(_animation);
  // Setting the time directly skips the completions before it; the zero step then shows that
  // moment at once.
  _tracks->Current(0)->time = _startTime;
  UpdatePose(0);
}

// GetSkeleton is called for its effect: it runs Initialize if needed and throws without a rig,
// before `_tracks` is dereferenced.
SkeletonTracks& SkeletonAnimation::Tracks() {
  GetSkeleton();
  return *_tracks;
}

// The `false` is provisional, as the rig's own setting is known only once Set has found the
// animation. If the scene plays "idle", a 2 second "wave" that does not loop hands back to it at 2
// seconds.
void SkeletonAnimation::Play(std::string_view animation) {
  TrackEntry& entry = Tracks().Set(0, animation, false);
  entry.loop = entry.animation->timing.loop;
  if (!entry.loop && !_animation.empty() && animation != _animation) {
    _tracks->Queue(0, _animation, rig->FindAnimation(_animation)->timing.loop);
  }
}

void SkeletonAnimation::UpdatePose(float seconds) {
  Tracks().Advance(seconds * speed);
  _tracks->Apply(GetSkeleton().pose);
  FinishPose();
}

}  // namespace engine
