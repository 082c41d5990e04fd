// Helpers for curves, clip players and animators.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "foundation/engine_support/names.h"
#include "foundation/generic/range.h"
#include "foundation/generic/sequence.h"

namespace Vyx::Engine::Extensions {

namespace AnimationCurveExtensions {

// From the first key to the last.
float Duration(const Curve& curve);
// With times and values exchanged, and smooth slopes.
Curve Inverse(const Curve& curve);
Curve Rerange(Curve curve, float v0Min, float v0Max, float v1Min, float v1Max);
// The times at which the curve comes within `e` of the value, or jumps across it. Throws ArgumentError without keys.
Sequence<float> InverseEvaluate(Curve curve, float value, float e);
// The steps of a scan that contain the value. One met exactly between two steps is in both.
Sequence<FloatRange> InverseEvaluateIntervals(Curve curve, float value, FloatRange range, float step);

}  // namespace AnimationCurveExtensions

// These throw KeyNotFoundError for a clip that the player lacks.
namespace AnimationExtensions {

void Sample(ClipPlayer& animation, std::string_view clip, float time);
void SampleNormalized(ClipPlayer& animation, std::string_view clip, float normalizedTime);
// `startTime` is normalized.
void Play(ClipPlayer& animation, std::string_view clip, float speed, float startTime);

}  // namespace AnimationExtensions

namespace AnimatorExtensions {

// Never during a transition.
bool IsInState(Animator& animator, std::string_view stateName, int layerIndex);
Task<> WaitUntilStateIsReached(Ref<Animator> animator, std::string stateName, int layerIndex);

}  // namespace AnimatorExtensions

}  // namespace Vyx::Engine::Extensions
