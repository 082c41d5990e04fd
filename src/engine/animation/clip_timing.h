// What clips and rig animations have in common: a length, looping, and calls made at set moments.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace engine {

struct ClipTiming {
  struct Event {
    float time = 0;
    Value call;  // as call.h reads it
  };

  // Takes `length`, `loop` and `events` from the description, where it has them.
  void Read(const Value& description);
  static bool IsOwnKey(std::string_view key) { return key == "length" || key == "loop" || key == "events"; }

  // The moment of the keys that shows after so many seconds of play.
  float KeyTime(double seconds, bool looping) const;
  // The events met between two times of play, in order and once for each loop.
  std::vector<const Event*> EventsPassed(double from, double to, bool looping) const;

  float length = 0;
  bool loop = false;
  std::vector<Event> events;
};

// A component with animations of its own, such as a skeleton, which the nearest animator plays by name.
class ClipSource {
 public:
  virtual ~ClipSource() = default;
  // Null when it has none of that name.
  virtual const ClipTiming* FindClip(std::string_view name) const = 0;
};

}  // namespace engine
