/*
 * Packs shapes into one run of points and indices, and starts a new call only where a shape's
 * state differs from the last one's. Both ways of drawing a part go through Add: one narrows the
 * clip first, the other cuts the points just appended.
 */
#include "engine/render/batches.h"

namespace engine {

void Batches::Add(const DrawList::Shape& shape) {
  if (calls.empty() || calls.back().state != shape.state) calls.push_back({shape.state, indices.size()});
  calls.back().indexCount += shape.indexCount;
  // Indices count from the shape's own first point, so they are shifted by the points already
  // here, before its own are appended.
  for (const uint16_t index : list.IndicesOf(shape)) indices.push_back(static_cast<uint32_t>(points.size() + index));
  const auto own = list.PointsOf(shape);
  points.insert(points.end(), own.begin(), own.end());
  touched = touched.Joined(shape.bounds);
}

void Batches::AddClipped(const DrawList::Shape& shape, const PixelRect& part) {
  DrawList::Shape clipped = shape;
  clipped.state.clip = shape.state.clip.Within(part);
  if (clipped.state.clip.IsEmpty()) return;
  clipped.bounds = shape.bounds.Within(part);
  Add(clipped);
}

void Batches::AddPart(const DrawList::Shape& shape, const PixelRect& part) {
  const DrawList::Point& first = list.PointsOf(shape)[0];
  const DrawList::Point& opposite = list.PointsOf(shape)[2];
  const Vec2 from = list.ToPixels(first.position);
  const Vec2 span = list.ToPixels(opposite.position) - from;
  if (span.x == 0 || span.y == 0) return;

  Add(shape);
  const Rect box = part.ToRect();
  // Between pixels 0 and 100, a part from 25 on moves the first corner to fraction 0.25 of both
  // position and uv.
  for (DrawList::Point& point : std::span(points).last(shape.pointCount)) {
    const Vec2 pixel = list.ToPixels(point.position);
    const Vec2 inside = glm::clamp(pixel, box.Min(), box.Max());
    const Vec2 fraction = (inside - from) / span;
    // A side that is not cut keeps its exact place, so that it still meets its neighbour.
    for (const int axis : {0, 1}) {
      if (inside[axis] == pixel[axis]) continue;
      point.position[axis] = glm::mix(first.position[axis], opposite.position[axis], fraction[axis]);
      point.uv[axis] = glm::mix(first.uv[axis], opposite.uv[axis], fraction[axis]);
    }
  }
}

}  // namespace engine
