/*
 * Picks measuring points for a slot by scanning its rectangle on the atlas page. A candidate stays
 * if it is far enough from those already chosen and if it and eight places around it are bare.
 * `BareArea` decides that from pixels read once at the start, mapping page points through the
 * world to the slots in front. The target must have its values cached before the call.
 */
#include "painting/story_engine/outline_points.h"

namespace Tintwork {

namespace {

// In pixels of the page.
constexpr int kSearchStep = 6;
constexpr float kClearance = 15;

// What of one slot the child can see, and would want to paint.
class BareArea {
 public:
  // Keeps a reference, so the target must outlive this object.
  explicit BareArea(const SkeletonTarget& target) : _target(target), _pixels(PixelsOf(target)) {
    Skeleton& skeleton = target.SkeletonAnimator->GetSkeleton();
    const auto& slots = skeleton.GetRig().slots;
    for (size_t slot = skeleton.SlotIndex(target.TargetSlot) + 1; slot < slots.size(); ++slot) {
      // An empty slot has to be skipped here, since `CacheValues` would throw for it.
      if (!skeleton.AttachmentOf(slot) || skeleton.SlotAlpha(slot) == 0) continue;
      SkeletonTarget cover = target;
      cover.TargetSlot = slots[slot].name;
      cover.CacheValues();
      _covers.emplace_back(cover, PixelsOf(cover));
    }
  }

  bool Contains(Vec2 uv) const {
    const Pixel own = At(_target, _pixels, uv);
    // Fully opaque, and light in every channel: (255, 255, 190) fails because of its blue.
    if (own.a < 255 || std::min({own.r, own.g, own.b}) < 200) return false;
    const Vec3 point = _target.WorldPointAt(uv);
    return std::ranges::none_of(_covers, [&](const auto& cover) {
      const SkeletonTarget::Spot spot = cover.first.SpotAt(point);
      // A cover hides the point where its triangles contain it and its picture is more than about
      // half opaque there.
      return spot.inside && At(cover.first, cover.second, spot.uv).a > 128;
    });
  }

 private:
  static Image PixelsOf(const SkeletonTarget& slot) { return slot.CurrentTexture()->Read(slot.CurrentRect()); }

  static Pixel At(const SkeletonTarget& slot, const Image& pixels, Vec2 uv) {
    // The image holds just the slot's rectangle, so its corner is taken off: on a page 1024 wide,
    // u 0.5 is pixel 512, or 12 in a rectangle that starts at 500.
    const Vec2 at = uv * Vec2(slot.CurrentTexture()->Size()) - Vec2(slot.CurrentRect().Min());
    return PixelRect::Of(pixels.Size()).ToRect().Contains(at)
               ? pixels.At(static_cast<int>(at.x), static_cast<int>(at.y))
               : Pixel();
  }

  const SkeletonTarget& _target;
  Image _pixels;
  std::vector<std::pair<SkeletonTarget, Image>> _covers;
};

}  // namespace

std::vector<Vec2> SpreadOutlinePoints(const SkeletonTarget& target) {
  static constexpr Vec2 kProbes[] = {{0, 0},       {1, 0},        {-1, 0},       {0, 1},        {0, -1},
                                     {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
  const BareArea bare(target);
  const PixelRect& rect = target.CurrentRect();
  const Vec2 page = target.CurrentTexture()->Size();
  std::vector<Vec2> points;
  // The first fit is kept, so the result depends on the scan's order. With a spacing of 72 and
  // steps of 6, a row's next point is about 12 steps on.
  for (int y = rect.y + rect.height; y > rect.y; y -= kSearchStep) {
    for (int x = rect.x; x < rect.x + rect.width; x += kSearchStep) {
      const Vec2 pixel(x, y);
      const auto crowds = [&](Vec2 point) { return glm::distance(point * page, pixel) < target.PointSpacing; };
      const auto isBare = [&](Vec2 probe) { return bare.Contains((pixel + probe * kClearance) / page); };
      // The distance test comes first and spares crowded candidates the pixel lookups.
      if (std::ranges::none_of(points, crowds) && std::ranges::all_of(kProbes, isBare)) points.push_back(pixel / page);
    }
  }
  return points;
}

}  // namespace Tintwork
