// An animation of a rig's bones and slots, and the pose that it changes.
#pragma once

#include <string>

#include "engine/animation/clip_timing.h"
#include "engine/core/curve.h"

namespace engine {

class Rig;

// Relative to the rest pose; x and y are in world units.
struct BonePose {
  float x = 0, y = 0, rotate = 0, scale = 1, scaleX = 1, scaleY = 1, alpha = 1;
};

struct RigPose {
  static constexpr int kNothing = -1;

  std::vector<BonePose> bones;
  std::vector<int> shown;  // for each slot, which of its choices, or kNothing
};

class RigAnimation {
 public:
  // Throws ContentError.
  RigAnimation(std::string name, const Value& description, const Rig& rig);

  // Moves what it keys from where it is towards this moment's values, by `alpha`.
  void Apply(RigPose& pose, double seconds, bool loop, float alpha = 1) const { Mix(pose, pose, seconds, loop, alpha); }
  // The same for one of several animations that share a weight of 1, each measured from the same pose `below`.
  void Mix(RigPose& pose, const RigPose& below, double seconds, bool loop, float weight) const;

  std::string name;
  ClipTiming timing;

 private:
  struct BoneTrack {
    size_t bone;
    float BonePose::* channel;
    Curve curve;
  };
  struct SlotTrack {
    size_t slot;
    Curve choices;
  };

  void ReadBoneTrack(const std::string& bone, const std::string& channel, const Value& keys, const Rig& rig);
  void ReadSlotTrack(const std::string& slot, const Value& keys, const Rig& rig);

  std::vector<BoneTrack> _boneTracks;
  std::vector<SlotTrack> _slotTracks;
};

}  // namespace engine
