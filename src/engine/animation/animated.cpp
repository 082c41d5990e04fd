/*
 * Advances the enabled members by the frame's time in the animators' phase. Members not updated
 * since they were enabled then get an update of zero seconds, in that phase and again at layout.
 */
#include "engine/animation/animated.h"

#include "engine/core/clock.h"
#include "engine/core/roster.h"

namespace engine {

class AnimationService : public Service {
 public:
  void OnPhase(Phase phase) override {
    if (phase == Phase::Animators) members.ForEach([](Animated& member) { Update(member, DeltaTime()); });
    // Whatever was switched on since then takes its first pose before it is drawn.
    if (phase != Phase::Animators && phase != Phase::Layout) return;
    members.ForEach([](Animated& member) {
      if (!member._updated) Update(member, 0);
    });
  }

  Roster<Animated> members;

 private:
  static void Update(Animated& member, float seconds) {
    // Set before the call, so that a member re-enabled during its own update keeps the flag that
    // OnEnable cleared.
    member._updated = true;
    member.Update(seconds);
  }
};

void Animated::OnEnable() {
  _updated = false;
  Use<AnimationService>().members.Add(*this);
}

void Animated::OnDisable() {
  if (auto* service = Existing<AnimationService>()) service->members.Remove(*this);
}

}  // namespace engine
