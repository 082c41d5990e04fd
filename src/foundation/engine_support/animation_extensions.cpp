/*
 * Inverts and rescales curves, finds the times at which a curve takes a value, and drives clips
 * and animators by name. The search has two stages: a scan in equal steps picks the intervals
 * whose ends enclose the value, and bisection then narrows each of them to one time. Both stages
 * are sequences that hold copies of their arguments, so the caller's curve need not outlive the
 * call. The clip helpers find their state through StateOf, which throws for an unknown name.
 */
#include "foundation/engine_support/animation_extensions.h"

#include "engine/core/waits.h"
#include "foundation/engine_support/scene_node_extensions.h"
#include "foundation/generic/errors.h"
#include "foundation/generic/math_utils.h"

namespace Vyx::Engine::Extensions {

namespace {

// The scan compares only the ends of a step, so a curve that crosses the value and returns within
// a hundredth of its duration can go unnoticed.
constexpr int kScanSteps = 100;

float Bisect(const Curve& curve, float value, float e, float from, float to) {
  // When `from` and `to` are neighbouring floats, the middle equals one of them, and the second
  // test ends the loop even if `e` was not met.
  while (true) {
    const float middle = (from + to) * 0.5f;
    const float reached = curve.Evaluate(middle);
    // A curve that jumps across the value never comes close to it.
    if (std::abs(reached - value) <= e || !(from < middle && middle < to)) return middle;
    // The half kept is the one whose ends still enclose the value: between rising ends a middle
    // that is too low becomes `from`, between falling ends it becomes `to`. The direction is read
    // again in each pass, since the curve may turn inside the interval.
    const bool rises = curve.Evaluate(from) < curve.Evaluate(to);
    ((rises ? reached < value : reached > value) ? from : to) = middle;
  }
}

ClipState& StateOf(ClipPlayer& animation, std::string_view clip) {
  if (ClipState* state = animation.Find(clip)) return *state;
  throw KeyNotFoundError(
      fmt::format("Animation '{}' not found in '{}'", clip, SceneNodeExtensions::GetPath(animation.GetNode())));
}

}  // namespace

float AnimationCurveExtensions::Duration(const Curve& curve) {
  return curve.keys.empty() ? 0 : curve.keys.back().time - curve.keys.front().time;
}

Curve AnimationCurveExtensions::Inverse(const Curve& curve) {
  std::vector<Curve::Key> keys;
  keys.reserve(curve.keys.size());
  for (const Curve::Key& key : curve.keys) keys.push_back({key.value, key.time});
  // A falling curve yields its exchanged keys backwards, so they need sorting. Keys of equal value
  // keep their former order.
  std::ranges::stable_sort(keys, {}, &Curve::Key::time);
  for (size_t i = 0; i < keys.size(); ++i) {
    // The slope runs between the two neighbours, and an end key serves as its own neighbour. Keys
    // (0, 0), (1, 2), (2, 6) become (0, 0), (2, 1), (6, 2), and the middle slope is (2 - 0) / (6 -
    // 0), a third. Where the neighbours share one time, the slope is left alone to avoid dividing
    // by zero.
    const Curve::Key& before = keys[i == 0 ? 0 : i - 1];
    const Curve::Key& after = keys[std::min(i + 1, keys.size() - 1)];
    if (after.time > before.time)
      keys[i].inSlope = keys[i].outSlope = (after.value - before.value) / (after.time - before.time);
  }
  return {std::move(keys)};
}

Curve AnimationCurveExtensions::Rerange(Curve curve, float v0Min, float v0Max, float v1Min, float v1Max) {
  // Times do not change, so slopes scale with the values alone: from 0..1 to 10..30 the factor is
  // 20. `v0Min` and `v0Max` must differ.
  const float factor = (v1Max - v1Min) / (v0Max - v0Min);
  for (Curve::Key& key : curve.keys) {
    key = {key.time, MathUtils::Rerange(key.value, v0Min, v0Max, v1Min, v1Max), key.inSlope * factor,
           key.outSlope * factor};
  }
  return curve;
}

Sequence<float> AnimationCurveExtensions::InverseEvaluate(Curve curve, float value, float e) {
  // Checked outside the lambda, so it throws at the call and not at the first step of the
  // sequence.
  if (curve.keys.empty()) throw ArgumentError("The curve has no keys");
  return Sequence<float>([=]() -> Enumerator<float> {
    const FloatRange range(curve.keys.front().time, curve.keys.back().time);
    for (const FloatRange& interval : InverseEvaluateIntervals(curve, value, range, range.Distance() / kScanSteps)) {
      co_yield Bisect(curve, value, e, interval.Lower(), interval.Upper());
    }
  });
}

Sequence<FloatRange> AnimationCurveExtensions::InverseEvaluateIntervals(Curve curve, float value, FloatRange range,
                                                                        float step) {
  return Sequence<FloatRange>([=]() -> Enumerator<FloatRange> {
    float from = range.Lower();
    do {
      const float to = range.Clamp(from + step);
      // A step of zero, or one too small to change `from`, would repeat the same interval forever.
      // A range of no length is exempt and is tested once.
      if (!(to > from) && range.Distance() > 0) throw ArgumentError("The step does not advance the scan");
      if (FloatRange(curve.Evaluate(from), curve.Evaluate(to)).Contains(value)) co_yield FloatRange(from, to);
      from = to;
    } while (from < range.Upper());
  });
}

void AnimationExtensions::Sample(ClipPlayer& animation, std::string_view clip, float time) {
  ClipState& state = StateOf(animation, clip);
  state.time = time;
  state.enabled = true;
  state.weight = 1;
  animation.Sample();
  // The state was enabled just to take this pose; its time and weight stay as set.
  state.enabled = false;
}

void AnimationExtensions::SampleNormalized(ClipPlayer& animation, std::string_view clip, float normalizedTime) {
  Sample(animation, clip, normalizedTime * StateOf(animation, clip).clip.Length());
}

void AnimationExtensions::Play(ClipPlayer& animation, std::string_view clip, float speed, float startTime) {
  ClipState& state = StateOf(animation, clip);
  state.speed = speed;
  state.weight = 1;
  state.SetNormalizedTime(startTime);
  animation.Play(clip);
}

bool AnimatorExtensions::IsInState(Animator& animator, std::string_view stateName, int layerIndex) {
  return !animator.IsInTransition(layerIndex) && animator.CurrentState(layerIndex).IsName(stateName);
}

// The name is taken by value because the coroutine reads it again after each frame, when the
// caller's argument may be gone.
Task<> AnimatorExtensions::WaitUntilStateIsReached(Ref<Animator> animator, std::string stateName, int layerIndex) {
  while (!IsInState(*animator, stateName, layerIndex)) co_await NextFrame();
}

}  // namespace Vyx::Engine::Extensions
