// Carries its node forwards along a spline at a steady speed.
#pragma once

#include "engine/core/signal.h"
#include "engine/physics/spline.h"

namespace engine {

class SplineFollower : public Component {
 public:
  static void Describe(Type<SplineFollower>& type);

  // Puts the node on the path, that far along it. The points behind it are not reported.
  void SetSpline(Ref<Spline> spline, float distance = 0);
  Ref<Spline> GetSpline() const { return _spline; }
  float Distance() const { return _distance; }

  // Once for each control point, however long the frame, with the node standing on it. A handler that changes the speed
  // does so from that very point.
  Signal<Node&> reachedPoint;
  Signal<> reachedEnd;

  float speed = 0;  // world units a second

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void MoveTo(float distance);

  Ref<Spline> _spline;
  float _distance = 0;
  size_t _nextPoint = 0;
};

}  // namespace engine
