/*
 * Divides the screen into tiles and finds which of them differ from the frame before, so that only
 * those need drawing. Update numbers the layers of all views from the bottom up, mixes their
 * hashes into the tiles they touch and compares the result with the last frame. With keeping on,
 * Plan also looks for a stack of lower layers that can be kept or reused. Needed, Spills and the
 * other questions read the plan of the latest Update, and must be asked with the numbers it gave
 * out.
 */
#include "engine/render/tile_map.h"

#include <limits>

#include "engine/render/hash.h"

namespace engine {
namespace {

constexpr int kTile = 32;
constexpr int kUnchanged = std::numeric_limits<int>::max();

}  // namespace

// Rounds up, so 100 pixels need 4 tiles, the last one partly outside.
TileMap::TileMap(IVec2 size) : _size(size), _count((size + kTile - 1) / kTile) {}

PixelRect TileMap::TilesOf(const PixelRect& area) const {
  const PixelRect inside = area.Within(PixelRect::Of(_size));
  const IVec2 min = inside.Min() / kTile;
  // The end is rounded up and the start down: 40 pixels from x = 30 touch the tiles 0, 1 and 2.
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
      std::vector<Layer>* layers = _layers.empty() ? nullptr : &_layers[Index(x, y)];
      if (!solid.IsEmpty()) {
        const PixelRect pixels = PixelsOf({x, y, 1, 1});
        // A solid shape over the whole tile hides all below it, so hash and layers start anew and
        // first becomes its number. What changes underneath then no longer counts as a change.
        if (pixels.Within(solid) == pixels) {
          tile = {0, number};
          if (layers) layers->clear();
        }
      }
      tile.hash = Mix(tile.hash, hash);
      if (layers) layers->push_back({number, hash});
    }
  }
}

void TileMap::Update(std::span<const DrawList> views, Keeping keeping) {
  const auto before = std::exchange(_tiles, std::vector<Tile>(Index(0, _count.y)));
  const bool keep = keeping != Keeping::None;
  if (keep) {
    // Last frame's layers become the ones to compare with, and the older lists are emptied for use
    // again.
    std::swap(_layers, _before);
    _layers.resize(_tiles.size());
    _before.resize(_tiles.size());
    _kept.resize(_tiles.size());
    for (auto& layers : _layers) layers.clear();
  } else {
    // Only keeping needs each tile's layers, and on a crowded screen their lists take megabytes.
    _layers = {};
    _before = {};
  }

  int number = 0;
  for (const DrawList& view : views) {
    // Each view takes a number even without a background, so 0 is left for the black below
    // everything. A view with a background and two shapes uses 1, 2 and 3, and the next view
    // starts at 4.
    ++number;
    const PixelRect& viewport = view.Viewport();
    if (view.background) Mark(number, MixBytes(MixBytes(0, viewport), *view.background), viewport, viewport);
    for (const auto& shape : view.Shapes()) Mark(++number, shape.hash, shape.bounds, shape.solid);
  }
  for (size_t i = 0; i < _tiles.size(); ++i) {
    // A tile with no counterpart in the last frame counts as changed.
    if (i < before.size() && _tiles[i].hash == before[i].hash) {
      // No layer's number reaches kUnchanged, so IsNeeded finds nothing to draw here.
      _tiles[i] = {.hash = _tiles[i].hash, .first = kUnchanged, .rest = kUnchanged};
    } else if (keep) {
      Plan(i, _before[i], keeping == Keeping::Build);
    } else {
      // Without keeping, everything from first on is drawn.
      _tiles[i].rest = _tiles[i].first;
    }
  }
}

// Splits a changed tile into a stack to keep and the rest above it. If A B D was followed by A B
// C, the steady stack is A B: it is kept and rest is C's number. When E then replaces C, the hash
// of A B matches the kept one, so it is reused and only E is drawn.
void TileMap::Plan(size_t index, std::span<const Layer> before, bool build) {
  Tile& tile = _tiles[index];
  const std::vector<Layer>& layers = _layers[index];
  Stack& kept = _kept[index];
  // A stack over the black is not the same as one on a solid layer.
  uint64_t hash = tile.first == 0 ? 1 : 2;
  Stack steady;
  size_t reused = 0;
  for (size_t n = 0; n < layers.size(); ++n) {
    hash = Mix(hash, layers[n].hash);
    // The hash now covers the lowest n + 1 layers, so a match means the whole kept stack lies at
    // the bottom of this tile.
    if (n + 1 == kept.count && hash == kept.hash) reused = kept.count;
    // Grows only while every layer below matched too; the first difference ends it.
    if (steady.count == n && n < before.size() && before[n].hash == layers[n].hash) steady = {hash, n + 1};
  }
  // The layers that did not change since the frame before are taken to stay so, and are kept.
  tile.keep = build && steady.count > reused;
  // A stack that is not replaced stays on record even if it did not match, and can serve again
  // when its layers return.
  if (tile.keep) kept = steady;
  const size_t below = tile.keep ? steady.count : reused;
  // When the stack holds every layer, nothing is left to draw above it; first still marks the tile
  // as changed.
  tile.rest = below == 0 ? tile.first : below < layers.size() ? layers[below].number : kUnchanged;
}

std::vector<PixelRect> TileMap::Changed() const {
  return Runs(PixelRect::Of(_size), [](const Tile& tile) { return tile.first != kUnchanged; });
}

std::vector<PixelRect> TileMap::Stacked() const {
  // Unchanged tiles have both numbers equal, so they drop out.
  return Runs(PixelRect::Of(_size), [](const Tile& tile) { return tile.rest > tile.first; });
}

bool TileMap::IsNeeded(Pass pass, const Tile& tile, int number) const {
  // With first = 1 and rest = 4, the layers 1 to 3 go into the kept stack and those from 4 on into
  // the other pass.
  if (pass == Pass::Keep) return tile.keep && tile.first <= number && number < tile.rest;
  return tile.rest <= number;
}

bool TileMap::IsNeeded(Pass pass, int number, const PixelRect& area) const {
  const PixelRect tiles = TilesOf(area);
  for (int y = tiles.y; y < tiles.y + tiles.height; ++y) {
    for (int x = tiles.x; x < tiles.x + tiles.width; ++x) {
      if (IsNeeded(pass, _tiles[Index(x, y)], number)) return true;
    }
  }
  return false;
}

std::vector<PixelRect> TileMap::Needed(Pass pass, int number, const PixelRect& area) const {
  return Runs(area, [&](const Tile& tile) { return IsNeeded(pass, tile, number); });
}

bool TileMap::Spills(Pass pass, int number, const PixelRect& area) const {
  // Beyond where it is needed, a shape is harmless where a layer of the same pass covers it later, and in the second
  // pass also where nothing changed, as that is not copied to the screen.
  const auto wrong = [&](const Tile& tile) {
    if (IsNeeded(pass, tile, number)) return false;
    // On a tile that keeps a stack, a number below first is hidden by the solid layer there; one
    // from rest on would end up in the stack by mistake.
    if (pass == Pass::Keep) return !tile.keep || number >= tile.first;
    // Where rest and first are equal, the solid layer at first covers what came before. Where they
    // differ, the lower part is a kept stack, and this pass draws no solid layer at first to hide
    // the stray pixels.
    return tile.first != kUnchanged && (tile.rest != tile.first || number >= tile.first);
  };
  return !Runs(area, wrong).empty();
}

template <class Test>
std::vector<PixelRect> TileMap::Runs(const PixelRect& area, Test test) const {
  std::vector<PixelRect> parts;
  const PixelRect tiles = TilesOf(area);
  const int end = tiles.x + tiles.width;
  for (int y = tiles.y; y < tiles.y + tiles.height; ++y) {
    // The inner loop stops at a tile that fails the test, and the outer step skips it, so each
    // tile is tested once.
    for (int x = tiles.x; x < end; ++x) {
      const int start = x;
      while (x < end && test(_tiles[Index(x, y)])) ++x;
      if (x > start) AddRun(parts, PixelsOf({start, y, x - start, 1}));
    }
  }
  return parts;
}

}  // namespace engine
