// Works out, for each small square of the screen, whether it differs from the frame before, and which shape is the
// first that shows there. Without a graphics card, not filling the other pixels is what keeps the frame rate.
//
// Where something moves over a stack of layers that stay as they are, the stack is drawn once and kept in a picture of
// its own; later frames copy it and draw only the layers from the moving one up.
#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class TileMap {
 public:
  // A frame is drawn in two passes: first, into the kept picture, the lowest layers of the squares whose stack is to be
  // kept; then, once the stacks are copied in, everything else that changed.
  enum class Pass { Keep, Rest };

  explicit TileMap(IVec2 size);

  enum class Keeping {
    None,   // every changed tile is drawn whole in the second pass
    Reuse,  // a stack kept before is used where it still lies under the rest, and no new one is kept
    Build,  // and the layers that did not change since the frame before are kept anew
  };
  // Takes in a frame's views. Their backgrounds and shapes are numbered in drawing order, each view starting with its
  // background whether it has one or not. 0 stands for the black that lies under everything.
  void Update(std::span<const DrawList> views, Keeping keeping);
  // The kept picture is gone: no stack in it can be used again.
  void ForgetKept() { _kept.assign(_kept.size(), {}); }

  // The changed parts of the screen.
  std::vector<PixelRect> Changed() const;
  // The changed parts whose lowest layers come from the kept picture, whether kept now or before.
  std::vector<PixelRect> Stacked() const;

  // The parts of `area` in which the shape of that number has to be drawn in that pass.
  std::vector<PixelRect> Needed(Pass pass, int number, const PixelRect& area) const;
  bool IsNeeded(Pass pass, int number, const PixelRect& area) const;
  // Whether drawing the shape over all of `area` in that pass, and not only where it is needed, would leave a wrong
  // pixel.
  bool Spills(Pass pass, int number, const PixelRect& area) const;

 private:
  struct Layer {
    int number = 0;
    uint64_t hash = 0;
  };
  struct Tile {
    uint64_t hash = 0;
    int first = 0;  // beyond every number when the tile has not changed
    int rest = 0;   // the first number of the second pass
    bool keep = false;
  };
  // What the kept picture holds in a square: the composite of its lowest layers.
  struct Stack {
    uint64_t hash = 0;
    size_t count = 0;
  };

  // The columns and rows that the area touches.
  PixelRect TilesOf(const PixelRect& area) const;
  PixelRect PixelsOf(const PixelRect& tiles) const;
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * _count.x + x; }
  void Mark(int number, uint64_t hash, const PixelRect& bounds, const PixelRect& solid);
  // Decides how a changed tile is drawn, from its layers now and a frame ago.
  void Plan(size_t index, std::span<const Layer> before, bool build);
  bool IsNeeded(Pass pass, const Tile& tile, int number) const;
  template <class Test>
  std::vector<PixelRect> Runs(const PixelRect& area, Test test) const;

  IVec2 _size;
  IVec2 _count;
  std::vector<Tile> _tiles;
  std::vector<std::vector<Layer>> _layers;  // for each tile, from its first on
  std::vector<std::vector<Layer>> _before;  // the same a frame ago
  std::vector<Stack> _kept;
};

}  // namespace engine
