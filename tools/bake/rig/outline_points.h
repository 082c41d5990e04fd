// Chooses the points by which the painting of a picture is measured.
#pragma once

#include "engine/render/image.h"

namespace bake {

// About `wanted` pixels, spread evenly over the picture's light areas and clear of its lines and edges.
std::vector<engine::Vec2> OutlinePoints(const engine::Image& picture, int wanted);

}  // namespace bake
