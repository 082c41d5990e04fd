/*
 * Converts world points to positions on a sprite and samples its opaque pixels. Each space is
 * built from the one before: local, then normal, then the world of the brush camera. Points and
 * colours both come from GetPoints, so they describe the same grid cells.
 */
#include "painting/systems/sprite_geometry.h"

#include "painting/systems/edge_detector_utility.h"

namespace Tintwork::BrushUtility {

Vec2 GetSpriteSizeInUnits(const Sprite& sprite) { return sprite.Size(); }

Vec2 GetLocalPosition(const SpriteRenderer& renderer, Vec3 worldPoint) {
  // The node's origin need not be the sprite's corner, so the lower bound is taken off to count
  // from there.
  return Vec2(renderer.GetNode().ToLocal(worldPoint)) - renderer.sprite->Bounds().Min();
}

Vec2 GetNormalPosition(const SpriteRenderer& renderer, Vec3 worldPoint) {
  return GetLocalPosition(renderer, worldPoint) / GetSpriteSizeInUnits(*renderer.sprite);
}

Vec2 FromWorldToBrush(const SpriteRenderer& renderer, const Camera& brushCamera, Vec3 worldPoint) {
  // A normal position serves directly as a viewport point, since both run from 0 to 1.
  return brushCamera.ViewportToWorld(Vec3(GetNormalPosition(renderer, worldPoint), 0));
}

// Scaling comes before measuring: (0, 0) to (0.5, 0) on a size of (200, 100) is 100.
float ScaledDistance(Vec2 a, Vec2 b, Vec2 size) { return glm::length((a - b) * size); }

std::vector<Vec2> GetPoints(const Image& pixels, int spacing) {
  std::vector<Vec2> points;
  for (int y = 0; y < pixels.Height(); y += spacing) {
    for (int x = 0; x < pixels.Width(); x += spacing) {
      // A pixel with alpha 254 is already left out. `spacing` must be above 0, or the loops would
      // not advance.
      if (pixels.At(x, y).a == 255) points.emplace_back(x, y);
    }
  }
  return points;
}

std::vector<Vec2> NormalizePoints(std::vector<Vec2> points, Vec2 size) {
  for (Vec2& point : points) point /= size;
  return points;
}

std::vector<Vec2> AnalyzeSprite(const Sprite& sprite, int spacing) {
  return GetPoints(EdgeDetectorUtility::GetPixels(sprite), spacing);
}

std::vector<Vec2> AnalyzeSpriteNormalized(const Sprite& sprite, int spacing) {
  return NormalizePoints(AnalyzeSprite(sprite, spacing), sprite.layout.rect.Size());
}

std::vector<Color> AnalyzeColors(const Image& pixels, int spacing) {
  std::vector<Color> colors;
  for (const IVec2 point : GetPoints(pixels, spacing)) {
    const Color color = pixels.At(point.x, point.y).ToColor();
    if (std::ranges::count(colors, color) == 0) colors.push_back(color);
  }
  return colors;
}

std::vector<Color> AnalyzeColors(const Sprite& sprite, int spacing) {
  return AnalyzeColors(EdgeDetectorUtility::GetPixels(sprite), spacing);
}

}  // namespace Tintwork::BrushUtility
