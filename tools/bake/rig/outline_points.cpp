#include "bake/rig/outline_points.h"

namespace bake {
using namespace engine;
namespace {

constexpr int kWidestMargin = 8;
constexpr int kStride = 2;
// Points nearer than this share of the picture's longer side would show as one blot.
constexpr float kClosest = 0.07f;

bool IsOpen(const Image& picture, IVec2 at, int lightest) {
  if (at.x < 0 || at.y < 0 || at.x >= picture.Width() || at.y >= picture.Height()) return false;
  const Pixel pixel = picture.At(at.x, at.y);
  return pixel.a > 200 && std::max({pixel.r, pixel.g, pixel.b}) >= lightest;
}

std::vector<Vec2> OpenPixels(const Image& picture, int margin, int lightest) {
  std::vector<Vec2> open;
  for (int y = 0; y < picture.Height(); y += kStride) {
    for (int x = 0; x < picture.Width(); x += kStride) {
      bool clear = true;
      for (int step = -margin; clear && step <= margin; ++step) {
        for (const IVec2 way : {IVec2(1, 0), IVec2(0, 1), IVec2(1, 1), IVec2(1, -1)}) {
          clear = clear && IsOpen(picture, IVec2(x, y) + way * step, lightest);
        }
      }
      if (clear) open.emplace_back(Vec2(x, y) + 0.5f);
    }
  }
  return open;
}

}  // namespace

std::vector<Vec2> OutlinePoints(const Image& picture, int wanted) {
  if (wanted <= 0) return {};
  // A thin or dark part makes do with less: a slot without points could never be finished.
  std::vector<Vec2> open;
  for (int margin = kWidestMargin; open.empty() && margin > 0; margin /= 2) open = OpenPixels(picture, margin, 160);
  if (open.empty()) open = OpenPixels(picture, 0, 0);

  // Each point is the one furthest from those before it.
  const float closest = kClosest * static_cast<float>(std::max(picture.Width(), picture.Height()));
  std::vector<Vec2> points;
  std::vector<float> room(open.size(), std::numeric_limits<float>::max());
  for (size_t next = open.size() / 2; !open.empty() && std::ssize(points) < wanted && room[next] >= closest;) {
    points.push_back(open[next]);
    for (size_t i = 0; i < open.size(); ++i) room[i] = std::min(room[i], glm::distance(open[i], points.back()));
    next = std::ranges::max_element(room) - room.begin();
  }
  return points;
}

}  // namespace bake
