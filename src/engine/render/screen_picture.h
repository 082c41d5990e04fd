// The screen's pixels, kept from frame to frame so that only what changed is drawn again.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/frame_pacer.h"
#include "engine/render/render_texture.h"
#include "engine/render/tile_map.h"

namespace engine {

class ScreenPicture {
 public:
  explicit ScreenPicture(IVec2 size);

  // False when nothing had changed. Only on a quiet screen are still layers kept, and shapes that moved too little to
  // be seen held where they were drawn: while a finger works, the layers change too often for keeping them to pay, and
  // whatever answers it has to be exactly where it is. Between the scenery's steps, whatever moves slowly is held too.
  bool Draw(std::vector<DrawList> views, Pace pace);
  // On a quiet screen, the farthest that a shape drawn in the last frame had moved since it was last drawn, in pixels.
  float Motion() const { return _motion; }
  const RenderTexture& Pixels() const { return *_picture; }
  // The parts that changed since this was last called.
  std::vector<PixelRect> TakeChanges() { return std::exchange(_changes, {}); }

 private:
  bool Redraw(std::span<const DrawList> views, Pace pace);
  // Draws each shape where the pass needs it, and beyond that only where it does no harm.
  void Draw(std::span<const DrawList> views, TileMap::Pass pass, RenderTexture& target);

  TileMap _tiles;
  std::unique_ptr<RenderTexture> _picture;
  // The second pass spills beyond the changed tiles, so it is drawn here and those alone are copied.
  std::unique_ptr<RenderTexture> _back;
  // The lowest layers of the tiles in which something moves over layers that stay. Only while quiet.
  std::unique_ptr<RenderTexture> _kept;
  // The views as last drawn. Only while quiet.
  std::vector<DrawList> _drawn;
  std::vector<PixelRect> _changes;
  float _motion = 0;
};

}  // namespace engine
