// Tracks and events, bound to the nodes around the component that plays them.
#pragma once

#include <span>

#include "engine/animation/node_track.h"
#include "engine/scene/call.h"

namespace engine {

class AnimationClip {
 public:
  // The description's `play`, or else `name`, is also looked up in the `sources`. The longest one found lends its
  // length and looping, and all lend their events. Keys among `otherKeys` are the caller's. Throws ContentError.
  AnimationClip(std::string name, const Value& description, NodePose& pose, Reader& reader,
                std::span<const Ref<ClipSource>> sources = {}, std::span<const std::string_view> otherKeys = {});

  const std::string& Name() const { return _name; }
  float Length() const { return _timing.length; }
  bool IsLooping() const { return _timing.loop; }

  void Sample(NodePose& pose, double seconds, float weight) const;
  // Adds the calls that are due between two times of play.
  void CollectCalls(double from, double to, Calls& due) const;

 private:
  // A timing's events, each with its call.
  struct Cues {
    ClipTiming timing;
    Calls calls;
  };

  bool Borrow(std::span<const Ref<ClipSource>> sources);

  std::string _name;
  ClipTiming _timing;
  std::vector<NodeTrack> _tracks;
  std::vector<Cues> _cues;
};

}  // namespace engine
