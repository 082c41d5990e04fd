/*
 * Holds the handlers of one animator state and calls those whose normalized time was passed
 * between two updates. Enter and leave handlers share the same Fire: they are stored with time 0
 * and fired over the span 0 to 1, so they run on each occasion. Entries are shared pointers, so a
 * list being walked and the stored list see the same removal mark.
 */
#include "foundation/engine_support/animator_state.h"

namespace Vyx::Engine {

// The hash must come from the member, since the parameter has been moved from; FullPath is
// declared first and so is ready.
AnimatorState::AnimatorState(std::string fullPath, std::optional<Curve> curve)
    : FullPath(std::move(fullPath)), FullPathHash(StringHash(FullPath)), SpeedCurve(std::move(curve)) {}

AnimatorState::AnimatorState(const AnimatorStateInfo& info)
    : FullPath("[UNKNOWN]"), FullPathHash(info.fullPathHash), TagHash(info.tagHash) {}

void AnimatorState::Add(Entries& entries, AnimationHandler handler, float time) {
  entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), time}));
}

void AnimatorState::Remove(Entries& entries, const AnimationHandler& handler) {
  // Marked before erasing, because a Fire in progress walks its own copy of the list and would
  // still call the handler.
  for (const auto& entry : entries) entry->removed = entry->Handler == handler;
  std::erase_if(entries, [](const auto& entry) { return entry->removed; });
}

bool AnimatorState::HasHandler(const AnimationHandler& handler) const {
  return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->Handler == handler; });
}

void AnimatorState::Leave() {
  Fire(_leaveHandlers, 0, 1);
  // The next visit then counts its timed handlers from the start again.
  LastUpdateTime = 0;
}

void AnimatorState::Update() {
  if (Info.loop) {
    FireLooping(LastUpdateTime, Info.normalizedTime);
  } else {
    Fire(_entries, LastUpdateTime, Info.normalizedTime);
  }
  LastUpdateTime = Info.normalizedTime;
}

void AnimatorState::Fire(Entries entries, float start, float end) {
  for (const auto& entry : entries) {
    const float time = entry->NormalizedTime;
    // The end is left out because the next update starts there, so a handler at exactly 0.5 is not
    // called twice.
    if (!entry->removed && (time < 0 || (start <= time && time < end))) entry->Handler();
  }
}

void AnimatorState::FireLooping(float start, float end) const {
  // Finished loops are taken off both ends: 2.75 to 3.25 becomes 0.75 to 1.25, which fires 0.75 to
  // 1 and then 0 to 0.25.
  if (end > 1 && start > 1) {
    const float loops = std::trunc(start);
    start -= loops;
    end -= loops;
  }
  if (end <= 1) return Fire(_entries, start, end);
  Fire(_entries, start, 1);
  Fire(_entries, 0, end - std::trunc(end));
}

}  // namespace Vyx::Engine
