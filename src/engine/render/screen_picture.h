// The screen's pixels, kept from frame to frame so that only what changed is drawn again.
#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "engine/render/tile_map.h"

namespace engine {

class ScreenPicture {
 public:
  explicit ScreenPicture(IVec2 size);

  // False when nothing had changed. Still layers are kept only on a quiet screen: while a finger works, the layers
  // change too often for keeping them to pay, and the kept picture is let go.
  bool Draw(std::span<const DrawList> views, bool quiet);
  const RenderTexture& Pixels() const { return *_picture; }
  // The parts that changed since this was last called.
  std::vector<PixelRect> TakeChanges() { return std::exchange(_changes, {}); }

 private:
  // Draws each shape where the pass needs it, and beyond that only where it does no harm.
  void Draw(std::span<const DrawList> views, TileMap::Pass pass, RenderTexture& target);

  TileMap _tiles;
  std::unique_ptr<RenderTexture> _picture;
  // The second pass spills beyond the changed tiles, so it is drawn here and those alone are copied.
  std::unique_ptr<RenderTexture> _back;
  // The lowest layers of the tiles in which something moves over layers that stay. Only while quiet.
  std::unique_ptr<RenderTexture> _kept;
  std::vector<PixelRect> _changes;
};

}  // namespace engine
