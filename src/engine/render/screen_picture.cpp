#include "engine/render/screen_picture.h"

#include "engine/render/batches.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

// Cutting up a smaller quad saves less than its extra triangles cost.
constexpr int kSmallestCut = 96 * 96;

}  // namespace

ScreenPicture::ScreenPicture(IVec2 size)
    : _tiles(size), _front(std::make_unique<RenderTexture>(size)), _back(std::make_unique<RenderTexture>(size)) {
  Gpu::Instance().StoreLikeWindow(*_front);
  Gpu::Instance().StoreLikeWindow(*_back);
}

bool ScreenPicture::Draw(std::span<const DrawList> views) {
  _tiles.Update(views);
  const auto changed = _tiles.Changed();
  if (changed.empty()) return false;

  Gpu& gpu = Gpu::Instance();
  const PixelRect screen = PixelRect::Of(_back->Size());
  int number = 0;
  if (_tiles.IsNeeded(number, screen)) _back->Clear(Color::Black());
  for (const DrawList& view : views) {
    Batches batches(view);
    if (_tiles.IsNeeded(++number, view.Viewport())) batches.background = view.background;
    for (const auto& shape : view.Shapes()) {
      if (!_tiles.IsNeeded(++number, shape.bounds)) continue;
      if (shape.upright && shape.bounds.width * shape.bounds.height >= kSmallestCut) {
        for (const PixelRect& part : _tiles.Needed(number, shape.bounds)) batches.AddPart(shape, part);
      } else {
        batches.Add(shape);
      }
    }
    gpu.Draw(batches, *_back);
  }

  if (changed.front() == screen) {
    std::swap(_front, _back);
  } else {
    for (const PixelRect& part : changed) gpu.Copy(*_back, *_front, part);
  }
  _changes.insert(_changes.end(), changed.begin(), changed.end());
  return true;
}

}  // namespace engine
