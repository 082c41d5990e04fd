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
      _front(std::make_unique<RenderTexture>(size)),
      _back(std::make_unique<RenderTexture>(size)),
      _kept(std::make_unique<RenderTexture>(size)) {
  for (const auto& texture : {_front.get(), _back.get(), _kept.get()}) Gpu::Instance().StoreLikeWindow(*texture);
}

bool ScreenPicture::Draw(std::span<const DrawList> views) {
  using enum TileMap::Pass;
  _tiles.Update(views);
  const auto changed = _tiles.Changed();
  if (changed.empty()) return false;

  Gpu& gpu = Gpu::Instance();
  const PixelRect screen = PixelRect::Of(_back->Size());
  if (_tiles.IsNeeded(Keep, 0, screen) || _tiles.IsNeeded(Rest, 0, screen)) _back->Clear(Color::Black());
  Draw(views, Keep);
  for (const PixelRect& part : _tiles.ToKeep()) gpu.Copy(*_back, *_kept, part);
  for (const PixelRect& part : _tiles.Kept()) gpu.Copy(*_kept, *_back, part);
  Draw(views, Rest);

  if (changed.front() == screen) {
    std::swap(_front, _back);
  } else {
    for (const PixelRect& part : changed) gpu.Copy(*_back, *_front, part);
  }
  _changes.insert(_changes.end(), changed.begin(), changed.end());
  return true;
}

void ScreenPicture::Draw(std::span<const DrawList> views, TileMap::Pass pass) {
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
    Gpu::Instance().Draw(batches, *_back);
  }
}

}  // namespace engine
