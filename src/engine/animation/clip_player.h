// Plays named clips with no state machine: for scenery that sways and effects that run once. A pose stays when its
// clip ends.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/written.h"

namespace engine {

struct ClipState {
  float NormalizedTime() const { return clip.Length() > 0 ? time / clip.Length() : 0; }
  void SetNormalizedTime(float share) { time = share * clip.Length(); }

  AnimationClip clip;
  float time = 0;
  float speed = 1;
  float weight = 1;
  bool enabled = false;
};

class ClipPlayer : public Animated {
 public:
  static void Describe(Type<ClipPlayer>& type);

  std::span<ClipState> States();
  // Null when there is none.
  ClipState* Find(std::string_view clip);

  // Stops the other clips, and plays this one (the first, for no name) on from its time; a stopped clip's is 0.
  void Play(std::string_view clip = {});
  void Stop();
  bool IsPlaying() const;
  // Poses the nodes by the enabled states, as they stand.
  void Sample();
  void Update(float seconds) override;

  bool playOnEnable = true;

 protected:
  void OnEnable() override;

 private:
  void Bind(Reader& reader);

  Written _clips;
  NodePose _pose;
  std::vector<ClipState> _states;
};

}  // namespace engine
