/*
 * Advances tweens frame by frame. A Tween handle shares its TweenState with the list in the Tweens
 * service, and its setters write into that state. A tween ends by completing, by a kill, by an
 * exception or with its target; the Tweens phase notices this, takes the state off the list, drops
 * its callbacks and raises ended. A coroutine waiting on that signal then reads whether the tween
 * completed.
 */
#include "engine/tween/tween.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

struct TweenState {
  bool IsRunning() const { return !over && !target.IsDestroyed(); }

  // Takes effect once: begin is emptied before it is called, so later and nested calls return at
  // once.
  void Begin() {
    if (!begin) return;
    motion = std::exchange(begin, {})();
    // Until now the duration held a speed: a distance of 10 at 5 units a second becomes 2 seconds.
    // A speed of 0 or less gives 0, which completes in the same step.
    if (bySpeed) duration = duration > 0 ? motion.distance / duration : 0;
    if (onStart) onStart();
  }

  void Show(float progress) {
    // A curve with keys wins over the ease, and is stretched to the tween's cycle whatever its own
    // duration.
    motion.apply(curve.keys.empty() ? Eased(ease, progress) : curve.Evaluate(progress * curve.Duration()));
    if (onUpdate) onUpdate();
  }

  void Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) return;
    Begin();
    // onStart may have killed or completed the tween.
    if (over) return;
    // The summed frame times can fall a hair short of the end. With this slack, 0.99995 of a
    // single cycle completes now instead of in another frame.
    constexpr double kSlack = 1e-4;
    const double cycles = duration > 0 ? (elapsed - delay) / duration : 0;
    if (duration <= 0 || (loops != Tween::kForever && cycles >= loops - kSlack)) return Complete();
    const auto progress = static_cast<float>(cycles - std::floor(cycles));
    // Yoyo runs cycles 1, 3 and so on backwards: 1.25 cycles elapsed leave 0.25, shown as 0.75.
    Show(loopKind == LoopKind::Yoyo && static_cast<int64_t>(cycles) % 2 == 1 ? 1 - progress : progress);
  }

  void Complete() {
    // A tween completed during its delay has not begun, so its start is read here first.
    Begin();
    // Raised before the callbacks run, so a Complete called from one of them returns here.
    if (std::exchange(over, true)) return;
    completed = true;
    // An even number of Yoyo loops ends where it started: two show 0, three show 1.
    Show(loopKind == LoopKind::Yoyo && loops % 2 == 0 ? 0 : 1);
    if (onComplete) onComplete();
  }

  Anchor target;
  std::function<Tween::Motion()> begin;
  Tween::Motion motion;
  Ease ease = Ease::OutQuad;
  Curve curve;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  bool bySpeed = false;
  bool over = false;
  bool completed = false;
  std::function<void()> onStart, onUpdate, onComplete;
  Signal<> ended;
};

namespace {

class Tweens : public Service {
 public:
  void OnPhase(Phase phase) override {
    if (phase != Phase::Tweens) return;
    // Walks a copy, because callbacks may add tweens to the list, and the copy keeps each state
    // alive after it is erased. A tween added here takes its first step in the next Tweens phase.
    for (const auto& tween : std::vector(all)) {
      if (tween->IsRunning()) Advance(*tween);
      if (tween->IsRunning()) continue;
      std::erase(all, tween);
      tween->onStart = tween->onUpdate = tween->onComplete = nullptr;  // they may hold the tween's own handle
      tween->ended.Raise();
    }
  }

  std::vector<std::shared_ptr<TweenState>> Of(const Object& target) const {
    auto found = all;
    std::erase_if(found, [&](const auto& tween) { return tween->target.Get() != &target || !tween->IsRunning(); });
    return found;
  }

  std::vector<std::shared_ptr<TweenState>> all;

 private:
  static void Advance(TweenState& tween) {
    try {
      tween.Advance(DeltaTime());
    } catch (...) {
      tween.over = true;  // or it would throw again in every frame
      LogEscaped(tween.target.Get(), std::current_exception());
    }
  }
};

// Marks the tween as over when the coroutine's frame goes, also when a cancelled task is destroyed
// at its wait. After a completion this changes nothing.
struct KillOnExit {
  ~KillOnExit() {
    if (state) state->over = true;
  }
  std::shared_ptr<TweenState> state;
};

Task<bool> Await(std::shared_ptr<TweenState> state) {
  const KillOnExit guard{state};
  // A tween that no longer runs is not waited for, since its signal may already have been raised.
  // An empty handle gives false.
  if (state && state->IsRunning()) co_await state->ended;
  co_return state && state->completed;
}

}  // namespace

Tween::Tween(const Object& target, float seconds, std::function<Motion()> begin)
    : _state(Use<Tweens>().all.emplace_back(std::make_shared<TweenState>())) {
  _state->target = target.GetAnchor();
  _state->duration = seconds;
  _state->begin = std::move(begin);
}

// The returned handle shares the same state, so chained calls all shape one tween. On an empty
// handle they do nothing.
template <class Change>
Tween Tween::Set(Change change) const {
  if (_state) change(*_state);
  return *this;
}

Tween Tween::With(Ease ease) const {
  return Set([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::With(Curve curve) const {
  return Set([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
  return Set([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::BySpeed() const {
  return Set([](TweenState& state) { state.bySpeed = true; });
}

Tween Tween::Loops(int count, LoopKind kind) const {
  return Set([&](TweenState& state) {
    state.loops = count;
    state.loopKind = kind;
  });
}

Tween Tween::OnStart(std::function<void()> action) const {
  return Set([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return Set([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Set([&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsRunning() const { return _state && _state->IsRunning(); }

void Tween::Kill() const {
  // Just marks it; leaving the list and waking those who wait happen in the Tweens phase.
  if (_state) _state->over = true;
}

void Tween::Complete() const {
  if (IsRunning()) std::shared_ptr(_state)->Complete();  // a callback may assign over this handle
}

Task<bool> Tween::operator co_await() const { return Await(_state); }

void KillTweens(const Object& target) {
  for (const auto& tween : Use<Tweens>().Of(target)) tween->over = true;
}

void CompleteTweens(const Object& target) {
  // Of returns a separate list, so callbacks run here may make or end other tweens. One that an
  // earlier callback killed is passed over by its own Complete.
  for (const auto& tween : Use<Tweens>().Of(target)) tween->Complete();
}

bool IsTweening(const Object& target) { return !Use<Tweens>().Of(target).empty(); }

}  // namespace engine
