/*
 * Lays a smooth curve through the child nodes and measures it by walking short straight steps.
 * Samples keeps the running distance at each step, and the public queries are lookups in that
 * table. The table is kept between calls, but each call still gathers the children's positions to
 * see whether it is out of date.
 */
#include "engine/physics/spline.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kSamplesPerSpan = 24;

// A cubic from one point to the next. Its tangents follow the neighbours but are as long as the span itself, so
// unevenly spaced points never make the path double back.
Vec3 Between(const std::vector<Vec3>& points, size_t span, float t) {
  const Vec3 from = points[span];
  const Vec3 to = points[span + 1];
  const float third = glm::distance(from, to) / 3;
  // At either end of the path the missing neighbour is replaced by the span's own point. Two
  // points alone, at 0 and 3, get handles at 1 and 2, which is a straight line at even speed.
  const Vec3 leaving = from + Normalized(to - points[span == 0 ? 0 : span - 1]) * third;
  const Vec3 arriving = to - Normalized(points[std::min(span + 2, points.size() - 1)] - from) * third;
  const float s = 1 - t;
  return s * s * s * from + 3 * s * s * t * leaving + 3 * s * t * t * arriving + t * t * t * to;
}

}  // namespace

Node& Spline::AddPoint(Vec3 worldPosition) {
  Node& point = Node::Create("Point", &GetNode());
  point.SetPosition(worldPosition);
  return point;
}

float Spline::Length() const { return Samples().back().distance; }

// The table holds the first point and then 24 samples for each span, so point 2 is sample 48. An
// index past the last point throws std::out_of_range.
float Spline::DistanceOfPoint(size_t index) const { return Samples().at(index * kSamplesPerSpan).distance; }

Vec3 Spline::PositionAt(float distance) const {
  const auto& samples = Samples();
  const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
  // Distances below 0 give the start and those past the end give the last point. In between, the
  // next sample lies strictly farther, so the interpolation never divides by zero.
  if (next == samples.begin()) return next->position;
  const Sample& last = *(next - 1);
  if (next == samples.end()) return last.position;
  return Lerp(last.position, next->position, InverseLerp(last.distance, next->distance, distance));
}

const std::vector<Spline::Sample>& Spline::Samples() const {
  std::vector<Vec3> points;
  for (const auto& child : GetNode().Children()) points.push_back(child->Position());
  // Without children the node itself is the only point. The table is therefore never empty, and
  // the length is 0.
  if (points.empty()) points.push_back(GetNode().Position());
  if (points == _points) return _samples;

  _points = std::move(points);
  _samples = {{0, _points[0]}};
  for (size_t span = 0; span + 1 < _points.size(); ++span) {
    for (size_t step = 1; step <= kSamplesPerSpan; ++step) {
      const Vec3 position = Between(_points, span, static_cast<float>(step) / kSamplesPerSpan);
      _samples.push_back({_samples.back().distance + glm::distance(_samples.back().position, position), position});
    }
  }
  return _samples;
}

}  // namespace engine
