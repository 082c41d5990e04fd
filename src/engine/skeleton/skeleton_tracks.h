// Plays a rig's animations on numbered tracks, each with a queue. A higher track overrides what it keys.
#pragma once

#include <deque>
#include <map>

#include "engine/core/signal.h"
#include "engine/skeleton/rig.h"

namespace engine {

struct TrackEntry {
  float Length() const { return animation ? animation->timing.length : 0; }
  std::string_view Name() const { return animation ? std::string_view(animation->name) : ""; }

  const RigAnimation* animation = nullptr;  // null for the rest pose
  bool loop = false;
  float fade = 0;
  double time = 0;
  // At the end of each loop, or once. Never once the entry is replaced.
  Signal<TrackEntry&> completed;
};

class SkeletonTracks {
 public:
  explicit SkeletonTracks(std::shared_ptr<const Rig> rig) : _rig(std::move(rig)) {}

  // Replaces what the track plays and has queued. An entry that has played out stays current, in its last pose.
  // This and Queue throw std::invalid_argument for an animation that the rig lacks.
  TrackEntry& Set(int track, std::string_view animation, bool loop);
  // The same for the rest pose.
  TrackEntry& SetEmpty(int track, float fade = 0);
  // A positive delay counts from the start of the entry before; otherwise it waits for the end of that one's pass.
  TrackEntry& Queue(int track, std::string_view animation, bool loop, float delay = 0);
  // Leaves the pose as it is.
  void Clear(int track);
  // Null when the track is empty.
  TrackEntry* Current(int track);

  // Raises the signals last, so their handlers may set and queue.
  void Advance(float seconds);
  // Starts from the rest pose, unless every track is empty.
  void Apply(RigPose& pose);

  Signal<TrackEntry&> completed;
  // An event of an animation, as call.h reads it.
  Signal<const Value&> called;

 private:
  using Entry = std::shared_ptr<TrackEntry>;
  struct Queued {
    Entry entry;
    double due;  // on the clock of the entry before
  };
  struct Track {
    Entry current;
    Entry fading;
    std::deque<Queued> queue;
    bool applied = false;
  };
  struct Notice {
    int track;
    Entry entry;
    const Value* call;  // null for a completion
  };

  Entry Make(std::string_view animation, bool loop) const;
  TrackEntry& Replace(int track, Entry entry);
  void Play(int track, const Entry& entry, double until);

  std::shared_ptr<const Rig> _rig;
  std::map<int, Track> _tracks;
  std::deque<Notice> _notices;
  RigPose _below;  // kept for its memory
};

}  // namespace engine
