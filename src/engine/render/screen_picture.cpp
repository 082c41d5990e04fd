#include "engine/render/screen_picture.h"

#include "engine/render/batches.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

// Cutting up a smaller quad saves less than its extra triangles cost.
constexpr int kSmallestCut = 96 * 96;

}  // namespace

ScreenPicture::ScreenPicture(IVec2 size)
    : _tiles(size),
      _picture(std::make_unique<RenderTexture>(size)),
      _back(std::make_unique<RenderTexture>(size)),
      _kept(std::make_unique<RenderTexture>(size)) {
  for (const auto* texture : {_picture.get(), _back.get(), _kept.get()}) Gpu::Instance().StoreLikeWindow(*texture);
}

bool ScreenPicture::Draw(std::span<const DrawList> views) {
  using enum TileMap::Pass;
  _tiles.Update(views);
  const auto changed = _tiles.Changed();
  if (changed.empty()) return false;

  Gpu& gpu = Gpu::Instance();
  Draw(views, Keep, *_kept);
  for (const PixelRect& part : _tiles.Stacked()) gpu.Copy(*_kept, *_back, part);
  Draw(views, Rest, *_back);
  if (changed.front() == PixelRect::Of(_back->Size())) {
    std::swap(_picture, _back);
  } else {
    for (const PixelRect& part : changed) gpu.Copy(*_back, *_picture, part);
  }
  _changes.insert(_changes.end(), changed.begin(), changed.end());
  return true;
}

void ScreenPicture::Draw(std::span<const DrawList> views, TileMap::Pass pass, RenderTexture& target) {
  Gpu& gpu = Gpu::Instance();
  const DrawList screen = DrawList::InPixels(target.Size());
  Batches black(screen);
  black.backgroundParts = _tiles.Needed(pass, 0, screen.Viewport());
  if (!black.backgroundParts.empty()) black.background = Color::Black();
  gpu.Draw(black, target);

  int number = 0;
  for (const DrawList& view : views) {
    Batches batches(view);
    ++number;
    if (view.background && _tiles.IsNeeded(pass, number, view.Viewport())) {
      batches.background = view.background;
      batches.backgroundParts = _tiles.Needed(pass, number, view.Viewport());
    }
    for (const auto& shape : view.Shapes()) {
      if (!_tiles.IsNeeded(pass, ++number, shape.bounds)) continue;
      const bool cut = shape.upright && shape.bounds.width * shape.bounds.height >= kSmallestCut;
      if (!cut && !_tiles.Spills(pass, number, shape.bounds)) {
        batches.Add(shape);
        continue;
      }
      for (const PixelRect& part : _tiles.Needed(pass, number, shape.bounds)) {
        if (cut) {
          batches.AddPart(shape, part);
        } else {
          batches.AddClipped(shape, part);
        }
      }
    }
    gpu.Draw(batches, target);
  }
}

}  // namespace engine
