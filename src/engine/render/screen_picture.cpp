#include "engine/render/screen_picture.h"

#include "engine/render/batches.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

// Cutting up a smaller quad saves less than its extra triangles cost.
constexpr int kSmallestCut = 96 * 96;
// A clipped shape parts its batch. That costs about as much as filling this many pixels that nobody sees.
constexpr int kLeastWaste = 192 * 192;

// A shape that moves less than this many pixels shifts no more than the shading along its edges.
constexpr float kUnseenMotion = 0.5f;
// Between the scenery's steps, a shape is drawn again once it has moved this far, so that what walks or flies is seen
// to move by little more at a time, and what drifts slowly keeps to the steps.
constexpr float kSlowMotion = 2;

int AreaOf(const PixelRect& area) { return area.width * area.height; }

}  // namespace

ScreenPicture::ScreenPicture(IVec2 size)
    : _tiles(size), _picture(std::make_unique<RenderTexture>(size)), _back(std::make_unique<RenderTexture>(size)) {
  for (const auto* texture : {_picture.get(), _back.get()}) Gpu::Instance().StoreLikeWindow(*texture);
}

bool ScreenPicture::Draw(std::vector<DrawList> views, Pace pace) {
  const bool quiet = pace != Pace::Busy;
  _motion = 0;
  if (quiet && _drawn.size() == views.size()) {
    const float within = pace == Pace::Between ? kSlowMotion : kUnseenMotion;
    for (size_t i = 0; i < views.size(); ++i) _motion = std::max(_motion, views[i].HoldStill(_drawn[i], within));
  }
  const bool changed = Redraw(views, pace);
  _drawn = quiet ? std::move(views) : std::vector<DrawList>{};
  return changed;
}

bool ScreenPicture::Redraw(std::span<const DrawList> views, Pace pace) {
  using enum TileMap::Pass;
  using Keeping = TileMap::Keeping;
  const bool quiet = pace != Pace::Busy;
  if (quiet && !_kept) {
    _kept = std::make_unique<RenderTexture>(_back->Size());
    Gpu::Instance().StoreLikeWindow(*_kept);
  } else if (!quiet && _kept) {
    _kept.reset();
    _tiles.ForgetKept();
  }
  // Between the scenery's steps only what walks is drawn, over few tiles: there keeping the layers under it would take
  // a pass of its own, which costs the software renderer more than drawing them with the rest. The next step keeps
  // them.
  _tiles.Update(views, !quiet ? Keeping::None : pace == Pace::Between ? Keeping::Reuse : Keeping::Build);
  const auto changed = _tiles.Changed();
  if (changed.empty()) return false;

  Gpu& gpu = Gpu::Instance();
  if (_kept) {
    Draw(views, Keep, *_kept);
    for (const PixelRect& part : _tiles.Stacked()) gpu.Copy(*_kept, *_back, part);
  }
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
      const auto parts = _tiles.Needed(pass, number, shape.bounds);
      if (shape.upright && AreaOf(shape.bounds) >= kSmallestCut) {
        for (const PixelRect& part : parts) batches.AddPart(shape, part);
        continue;
      }
      PixelRect box;
      for (const PixelRect& part : parts) box = box.Joined(part);
      box = box.Within(shape.bounds);
      if (AreaOf(shape.bounds) - AreaOf(box) < kLeastWaste && !_tiles.Spills(pass, number, shape.bounds)) {
        batches.Add(shape);
      } else if (!_tiles.Spills(pass, number, box)) {
        batches.AddClipped(shape, box);
      } else {
        for (const PixelRect& part : parts) batches.AddClipped(shape, part);
      }
    }
    gpu.Draw(batches, target);
  }
}

}  // namespace engine
