// The ways in which clips and rig animations write a changing value (docs/content/animation.md).
#pragma once

#include <functional>

#include "engine/animation/clip_timing.h"
#include "engine/core/curve.h"

namespace engine {

using KeyReader = std::function<float(const Value&)>;

// A constant, a list, a map from seconds to value, any of these as the `keys` of an `ease`, or a wave about `neutral`.
Curve ReadSmoothKeys(const Value& keys, const ClipTiming& timing, float neutral,
                     const KeyReader& number = &Value::AsFloat);

// The same for a value that jumps from key to key. The items of a list each last an equal share of the length.
Curve ReadSteppedKeys(const Value& keys, const ClipTiming& timing, const KeyReader& number);

}  // namespace engine
