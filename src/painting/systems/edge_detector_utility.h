// Finds the rim of a drawing: the first opaque pixel that is seen from each of its four sides.
#pragma once

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "painting/names.h"

namespace Tintwork::EdgeDetectorUtility {

struct Point {
  std::string ToString() const;
  auto operator<=>(const Point&) const = default;

  int X = 0, Y = 0;
};

Image GetPixels(const Sprite& sprite);
// Clear outside the block.
engine::Pixel Pixel(const Image& pixels, Point at);
// Walks from `from` by `step` until it meets an opaque pixel or leaves the block.
std::optional<Point> DetectEdge(const Image& pixels, Point from, IVec2 step);
// Along every row and column that is a multiple of `spacing`. Each point once, in order of X and then Y.
std::vector<Point> GetPoints(const Image& pixels, int spacing = 1);

}  // namespace Tintwork::EdgeDetectorUtility
