// A smooth path through its control points, which are its node's children, in order.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Spline : public Component {
 public:
  Node& AddPoint(Vec3 worldPosition);

  // Distances run along the path from its first point, in world units.
  float Length() const;
  float DistanceOfPoint(size_t index) const;
  Vec3 PositionAt(float distance) const;

 private:
  struct Sample {
    float distance;
    Vec3 position;
  };

  // Sampled anew when a point has moved.
  const std::vector<Sample>& Samples() const;

  mutable std::vector<Vec3> _points;
  mutable std::vector<Sample> _samples;
};

}  // namespace engine
