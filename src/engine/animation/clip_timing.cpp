/*
 * Reads a clip's length, looping and events, maps play time to key time and finds the events
 * between two times. EventsPassed relies on the sorting at the end of Read.
 */
#include "engine/animation/clip_timing.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ClipTiming::Read(const Value& description) {
  if (const Value* given = description.Find("length")) length = given->AsFloat();
  if (const Value* given = description.Find("loop")) loop = given->AsBool();
  if (length < 0 || (loop && length == 0)) throw ContentError(description, "a \"length\" above 0 is needed");
  for (const auto& [key, calls] : description["events"].Members()) {
    const float time = Value(key).LocateAt(calls).AsFloat();
    if (time < 0 || time > length) throw ContentError(calls, "this event lies outside the clip's length");
    for (const Value& call : calls.IsList() ? calls.Items() : std::vector{calls}) events.push_back({time, call});
  }
  // Stable, so the calls listed for one moment keep their order.
  std::ranges::stable_sort(events, {}, &Event::time);
}

float ClipTiming::KeyTime(double seconds, bool looping) const {
  // floor also wraps times below 0: with a length of 2, -0.5 becomes 1.5 and 5 becomes 1.
  return static_cast<float>(looping && length > 0 ? seconds - std::floor(seconds / length) * length
                                                  : std::clamp<double>(seconds, 0, length));
}

std::vector<const ClipTiming::Event*> ClipTiming::EventsPassed(double from, double to, bool looping) const {
  std::vector<const Event*> passed;
  if (events.empty() || to <= from) return passed;
  const auto lapOf = [&](double seconds) { return looping && length > 0 ? static_cast<int64_t>(seconds / length) : 0; };
  for (int64_t lap = lapOf(from); lap <= lapOf(to); ++lap) {
    for (const Event& event : events) {
      const double moment = static_cast<double>(lap) * length + event.time;
      // The start is left out, since the step that ended there had it, except at 0, where play
      // begins. With a looping length of 2, a step from 1.9 to 2.6 meets an event at 0.5 once, as
      // 2.5 in lap 1.
      if (moment <= to && (moment > from || from == 0)) passed.push_back(&event);
    }
  }
  return passed;
}

}  // namespace engine
