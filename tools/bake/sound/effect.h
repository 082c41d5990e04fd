// A sound effect: layers of notes, synthesized sounds and other effects, laid out in time (docs/content/sound.md).
#pragma once

#include <functional>

#include "bake/sound/wave.h"
#include "engine/core/value.h"

namespace bake {

// The recipe with each effect that a `layers` names put in its place, so that it alone decides the result.
engine::Value ResolveEffect(const engine::Value& recipe,
                            const std::function<const engine::Value*(const std::string&)>& find, int depth = 0);

// Of a resolved recipe.
Wave PlayEffect(const engine::Value& recipe);

}  // namespace bake
