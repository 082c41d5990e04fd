// Works out, for each small square of the screen, whether it differs from the frame before, and which shape is the
// first that shows there. Without a graphics card, not filling the other pixels is what keeps the frame rate.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class TileMap {
 public:
  explicit TileMap(IVec2 size);

  // Takes in a frame's views. Their backgrounds and shapes are numbered in drawing order, each view starting with its
  // background whether it has one or not. 0 stands for the black that lies under everything.
  void Update(std::span<const DrawList> views);

  // The changed parts of the screen.
  std::vector<PixelRect> Changed() const;
  // The parts of `area` in which the shape of that number has to be drawn.
  std::vector<PixelRect> Needed(int number, const PixelRect& area) const;
  bool IsNeeded(int number, const PixelRect& area) const;

 private:
  struct Tile {
    uint64_t hash = 0;
    int first = 0;  // beyond every number when the tile has not changed
  };

  // The columns and rows that the area touches.
  PixelRect TilesOf(const PixelRect& area) const;
  PixelRect PixelsOf(const PixelRect& tiles) const;
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * _count.x + x; }
  void Mark(int number, uint64_t hash, const PixelRect& bounds, const PixelRect& solid);

  IVec2 _size;
  IVec2 _count;
  std::vector<Tile> _tiles;
};

}  // namespace engine
