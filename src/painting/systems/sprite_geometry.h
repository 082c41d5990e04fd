// For painting on a sprite rather than on a skeleton: its spaces, and the points that would measure progress on it.
// Normal positions run from (0, 0) at the sprite's bottom left to (1, 1).
#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "painting/names.h"

namespace Tintwork::BrushUtility {

// Before its node's scale.
Vec2 GetSpriteSizeInUnits(const Sprite& sprite);
// From the sprite's bottom left, in its own units.
Vec2 GetLocalPosition(const SpriteRenderer& renderer, Vec3 worldPoint);
Vec2 GetNormalPosition(const SpriteRenderer& renderer, Vec3 worldPoint);
// Where the brush must stand to paint that point, when its camera's view is the whole sprite.
Vec2 FromWorldToBrush(const SpriteRenderer& renderer, const Camera& brushCamera, Vec3 worldPoint);
// Between two normal positions, on something of that size.
float ScaledDistance(Vec2 a, Vec2 b, Vec2 size);

// The opaque pixels of a grid, `spacing` pixels apart, row by row.
std::vector<Vec2> GetPoints(const Image& pixels, int spacing);
std::vector<Vec2> NormalizePoints(std::vector<Vec2> points, Vec2 size);
// The same of a sprite: in its pixels, and as normal positions.
std::vector<Vec2> AnalyzeSprite(const Sprite& sprite, int spacing);
std::vector<Vec2> AnalyzeSpriteNormalized(const Sprite& sprite, int spacing);
// The colours at those points, each once, in the order in which they are met.
std::vector<Color> AnalyzeColors(const Image& pixels, int spacing);
std::vector<Color> AnalyzeColors(const Sprite& sprite, int spacing);

}  // namespace Tintwork::BrushUtility
