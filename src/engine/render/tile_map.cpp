#include "engine/render/tile_map.h"

#include <limits>

#include "engine/render/hash.h"

namespace engine {
namespace {

constexpr int kTile = 32;
constexpr int kUnchanged = std::numeric_limits<int>::max();

}  // namespace

TileMap::TileMap(IVec2 size) : _size(size), _count((size + kTile - 1) / kTile) {}

PixelRect TileMap::TilesOf(const PixelRect& area) const {
  const PixelRect inside = area.Within(PixelRect::Of(_size));
  const IVec2 min = inside.Min() / kTile;
  const IVec2 end = (inside.Min() + inside.Size() + kTile - 1) / kTile;
  return {min.x, min.y, end.x - min.x, end.y - min.y};
}

PixelRect TileMap::PixelsOf(const PixelRect& tiles) const {
  return PixelRect{tiles.x * kTile, tiles.y * kTile, tiles.width * kTile, tiles.height * kTile}.Within(
      PixelRect::Of(_size));
}

void TileMap::Mark(int number, uint64_t hash, const PixelRect& bounds, const PixelRect& solid) {
  const PixelRect tiles = TilesOf(bounds);
  for (int y = tiles.y; y < tiles.y + tiles.height; ++y) {
    for (int x = tiles.x; x < tiles.x + tiles.width; ++x) {
      Tile& tile = _tiles[Index(x, y)];
      if (!solid.IsEmpty()) {
        const PixelRect pixels = PixelsOf({x, y, 1, 1});
        if (pixels.Within(solid) == pixels) tile = {0, number};
      }
      tile.hash = Mix(tile.hash, hash);
    }
  }
}

void TileMap::Update(std::span<const DrawList> views) {
  const auto before = std::exchange(_tiles, std::vector<Tile>(Index(0, _count.y)));
  int number = 0;
  for (const DrawList& view : views) {
    ++number;
    const PixelRect& viewport = view.Viewport();
    if (view.background) Mark(number, MixBytes(MixBytes(0, viewport), *view.background), viewport, viewport);
    for (const auto& shape : view.Shapes()) Mark(++number, shape.hash, shape.bounds, shape.solid);
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (_tiles[i].hash == before[i].hash) _tiles[i].first = kUnchanged;
  }
}

std::vector<PixelRect> TileMap::Changed() const { return Needed(kUnchanged - 1, PixelRect::Of(_size)); }

bool TileMap::IsNeeded(int number, const PixelRect& area) const {
  const PixelRect tiles = TilesOf(area);
  for (int y = tiles.y; y < tiles.y + tiles.height; ++y) {
    for (int x = tiles.x; x < tiles.x + tiles.width; ++x) {
      if (_tiles[Index(x, y)].first <= number) return true;
    }
  }
  return false;
}

std::vector<PixelRect> TileMap::Needed(int number, const PixelRect& area) const {
  std::vector<PixelRect> parts;
  const PixelRect tiles = TilesOf(area);
  const int end = tiles.x + tiles.width;
  for (int y = tiles.y; y < tiles.y + tiles.height; ++y) {
    for (int x = tiles.x; x < end; ++x) {
      const int start = x;
      while (x < end && _tiles[Index(x, y)].first <= number) ++x;
      if (x > start) AddRun(parts, PixelsOf({start, y, x - start, 1}));
    }
  }
  return parts;
}

}  // namespace engine
