/*
 * Scans a block of pixels inward from its four sides and collects the first fully opaque pixel on
 * each line of sight. GetPoints starts the scans, DetectEdge walks one of them, and IsWithin keeps
 * the reads inside the block.
 */
#include "painting/systems/edge_detector_utility.h"

#include <fmt/format.h>

#include <set>

namespace Tintwork::EdgeDetectorUtility {

namespace {

bool IsWithin(const Image& pixels, Point at) {
  return at.X >= 0 && at.Y >= 0 && at.X < pixels.Width() && at.Y < pixels.Height();
}

}  // namespace

std::string Point::ToString() const { return fmt::format("({},{})", X, Y); }

Image GetPixels(const Sprite& sprite) { return sprite.texture->Read(sprite.layout.rect); }

engine::Pixel Pixel(const Image& pixels, Point at) {
  return IsWithin(pixels, at) ? pixels.At(at.X, at.Y) : engine::Pixel();
}

std::optional<Point> DetectEdge(const Image& pixels, Point from, IVec2 step) {
  for (Point at = from; IsWithin(pixels, at); at = {at.X + step.x, at.Y + step.y}) {
    // Only full alpha counts, so a soft rim at 254 is walked over.
    if (Pixel(pixels, at).a == 255) return at;
  }
  return std::nullopt;
}

std::vector<Point> GetPoints(const Image& pixels, int spacing) {
  // A set, because one pixel can be the first seen from several sides: with a spacing of 1, a lone
  // opaque pixel is found four times but returned once.
  std::set<Point> points;
  const auto look = [&](Point from, IVec2 step) {
    if (const auto edge = DetectEdge(pixels, from, step)) points.insert(*edge);
  };
  for (int y = 0; y < pixels.Height(); y += spacing) {
    look({0, y}, {1, 0});
    look({pixels.Width() - 1, y}, {-1, 0});
  }
  for (int x = 0; x < pixels.Width(); x += spacing) {
    look({x, 0}, {0, 1});
    look({x, pixels.Height() - 1}, {0, -1});
  }
  return {points.begin(), points.end()};
}

}  // namespace Tintwork::EdgeDetectorUtility
